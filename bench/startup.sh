#!/bin/bash
# Start-up benchmark: time from process start until the main window is mapped, and the memory
# in use then, for Zodara and for a bare Qt window of the same size, on the private desktop of
# the end-to-end journeys (Xvfb with openbox, a private home); then the CPU time Zodara uses
# during its three-second "Please Wait".
# Usage: bench/startup.sh BUILD_DIR [RUNS]   (BUILD_DIR configured with -DZODARA_BUILD_BENCH=ON)
build="${1:?usage: $0 BUILD_DIR [RUNS]}"
runs="${2:-15}"
. "$(dirname "$0")/../tests/e2e/lib.sh" "$build/zodara"

# Appends "milliseconds rss_kib" to the file $1 for one start of the program $2 whose window is
# titled $3 (further arguments go to the program).
measure() {
    local results="$1" program="$2" title="$3" start end pid rss
    shift 3
    start=$(date +%s%N)
    "$program" "$@" >/dev/null 2>&1 &
    pid=$!
    # Polled in a tight loop: xdotool's own --sync looks only every half second.
    until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do :; done
    end=$(date +%s%N)
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null
    echo "$(( (end - start) / 1000000 )) $rss" >>"$results"
}

# The median of one column (1 time, 2 memory) of a results file.
median() { cut -d' ' -f"$2" "$1" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
ratio() { awk "BEGIN {printf \"%.2f\", $1 / $2}"; }

zodara="$E2E_DIR/zodara.txt" bare="$E2E_DIR/bare.txt" text="$E2E_DIR/text.txt"
for _ in $(seq "$runs"); do
    measure "$zodara" "$ZODARA" "$CAPTION"
    measure "$bare" "$build/bench/minimal_window" "Minimal window"
    measure "$text" "$build/bench/minimal_window" "Minimal window" --with-text
done
zt=$(median "$zodara" 1) zm=$(median "$zodara" 2)
bt=$(median "$bare" 1) bm=$(median "$bare" 2)
tt=$(median "$text" 1) tm=$(median "$text" 2)
echo "start-up to main window (median of $runs): zodara $zt ms, bare Qt window $bt ms, ratio $(ratio "$zt" "$bt")"
echo "memory then (VmRSS median):              zodara $zm KiB, bare Qt window $bm KiB, ratio $(ratio "$zm" "$bm")"
echo "against a bare window with a menu bar and one label: time $tt ms (ratio $(ratio "$zt" "$tt")), memory $tm KiB (ratio $(ratio "$zm" "$tm"))"

# CPU time used during the pause: ask for a reading and read the process's CPU ticks over
# the three seconds that follow.
start_zodara
wait_window "$ZPID" "$CAPTION" 438
xdotool windowactivate --sync "$WIN" type "JOHN"
ticks() { awk '{print $14 + $15}' "/proc/$ZPID/stat"; }
press alt+z
sleep 0.2
before=$(ticks)
sleep 2.5
after=$(ticks)
hz=$(getconf CLK_TCK)
echo "CPU during 2.5 s of the pause: $(awk "BEGIN {printf \"%.2f\", 100 * ($after - $before) / $hz / 2.5}") % of one core"
