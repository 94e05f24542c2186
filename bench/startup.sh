#!/bin/bash
# Start-up benchmark: time from process start until the main window is mapped, and the memory
# in use then, for Zodara and for a bare Qt window of the same size, under one Xvfb with a
# window manager; then the CPU time Zodara uses during its three-second "Please Wait".
# Usage: bench/startup.sh BUILD_DIR [RUNS]   (BUILD_DIR configured with -DZODARA_BUILD_BENCH=ON)
set -eu
build="$1"
runs="${2:-15}"
work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=":$((90 + RANDOM % 100))"
Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 &
sleep 1
openbox >/dev/null 2>&1 &
sleep 1
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" HOME="$work"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# Prints "milliseconds rss_kib" for one start of the program named by $1 with window title $2
# (further arguments go to the program).
measure() {
    local start end pid program="$1" title="$2"
    shift 2
    start=$(date +%s%N)
    "$program" "$@" >/dev/null 2>&1 &
    pid=$!
    # Polled in a tight loop: xdotool's own --sync looks only every half second.
    until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do :; done
    end=$(date +%s%N)
    local rss
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
    kill "$pid"; wait "$pid" 2>/dev/null || true
    echo "$(( (end - start) / 1000000 )) $rss"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

for _ in $(seq "$runs"); do
    measure "$build/zodara" "Zodara v1.15" >>"$work/zodara"
    measure "$build/bench/minimal_window" "Minimal window" >>"$work/minimal"
    measure "$build/bench/minimal_window" "Minimal window" --with-text >>"$work/text"
done
zt=$(cut -d' ' -f1 "$work/zodara" | median); zm=$(cut -d' ' -f2 "$work/zodara" | median)
mt=$(cut -d' ' -f1 "$work/minimal" | median); mm=$(cut -d' ' -f2 "$work/minimal" | median)
echo "start-up to main window (median of $runs): zodara ${zt} ms, bare Qt window ${mt} ms, ratio $(awk "BEGIN {printf \"%.2f\", $zt/$mt}")"
echo "memory then (VmRSS median):              zodara ${zm} KiB, bare Qt window ${mm} KiB, ratio $(awk "BEGIN {printf \"%.2f\", $zm/$mm}")"
tt=$(cut -d' ' -f1 "$work/text" | median); tm=$(cut -d' ' -f2 "$work/text" | median)
echo "against a bare window with a menu bar and one label: time ${tt} ms (ratio $(awk "BEGIN {printf \"%.2f\", $zt/$tt}")), memory ${tm} KiB (ratio $(awk "BEGIN {printf \"%.2f\", $zm/$tm}"))"

# CPU time used during the pause: ask for a reading and read the process's CPU ticks over
# the three seconds that follow.
"$build/zodara" >/dev/null 2>&1 &
pid=$!
window=$(xdotool search --sync --onlyvisible --name "^Zodara v1.15\$" | head -1)
xdotool windowactivate --sync "$window" type "JOHN"
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
xdotool key alt+z
sleep 0.2
before=$(ticks)
sleep 2.5
after=$(ticks)
hz=$(getconf CLK_TCK)
echo "CPU during 2.5 s of the pause: $(awk "BEGIN {printf \"%.2f\", 100 * ($after - $before) / $hz / 2.5}") % of one core"
kill "$pid"
