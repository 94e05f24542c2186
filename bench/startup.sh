#!/bin/bash
# Start-up and memory benchmark, on the private desktop of the end-to-end journeys (Xvfb with
# openbox, a private home). Alternating runs of Zodara and of two floors (bench/minimal_window):
# the fair floor, a Qt Widgets window with a menu bar, three labels, a text box and a button,
# and a bare window of the same size. It reports
#   - wall time from exec to the main window mapped (the window manager mapping its frame, as
#     xev reports it), and the memory in use then (VmRSS);
#   - the instructions counted by valgrind's callgrind up to the mapped window plus two idle
#     seconds: unlike the timings, they hardly move on a busy machine;
#   - the time from the end of the three-second pause to the reading window on the screen;
#   - the memory after one reading and after 300 (bench/reading_memory, pause cut short).
# Figures are medians of RUNS runs.
# Needs what the journeys need, xev (x11-utils) and, for the instruction counts, valgrind.
# Usage: bench/startup.sh BUILD_DIR [RUNS]   (BUILD_DIR configured with -DZODARA_BUILD_BENCH=ON)
# It runs in a network namespace of its own, where the program's single-instance name meets
# neither a copy that the user runs nor another benchmark's.
[ -n "${ZODARA_OWN_NETWORK:-}" ] \
    || ZODARA_OWN_NETWORK=1 exec sh "$(dirname "$0")/../tests/support/own_network.sh" bash "$0" "$@"
build="${1:?usage: $0 BUILD_DIR [RUNS]}"
runs="${2:-15}"
floor="$build/bench/minimal_window"
. "$(dirname "$0")/../tests/e2e/lib.sh" "$build/zodara"

# Writes to the file $1, one line for every window the window manager maps on the desktop, the
# microsecond this shell read of it, as xev reports it on the root window. Waiting on the X
# server, rather than asking it again and again, takes no processor time from the program being
# timed. Sets MAP_WATCHER; stop_watching_maps ends it.
watch_maps() {
    : >"$1"
    (trap - TERM; stdbuf -oL xev -root -event substructure | while IFS= read -r line; do
        [[ $line == MapNotify* ]] && echo "${EPOCHREALTIME/./}" >>"$1"
    done) &
    MAP_WATCHER=$!
    # xev selects the events before it prints anything; it is given time to start.
    sleep 0.3
}
stop_watching_maps() {
    pkill -P "$MAP_WATCHER"
    wait "$MAP_WATCHER" 2>/dev/null
}

# The first time in the file $1 after the microsecond $2, once there is one.
first_map_after() {
    local mapped
    until mapped=$(awk -v start="$2" '$1 > start {print $1; exit}' "$1") && [ -n "$mapped" ]; do
        sleep 0.002
    done
    echo "$mapped"
}

# Appends "milliseconds rss_kib" to the file $1 for one start of the program $2 (further
# arguments go to it): from exec to its window mapped, and the memory in use then. The maps are
# watched in $STARTUP_MAPS.
measure() {
    local results="$1" program="$2" start mapped pid rss
    shift 2
    start=${EPOCHREALTIME/./}
    "$program" "$@" >/dev/null 2>&1 &
    pid=$!
    mapped=$(first_map_after "$STARTUP_MAPS" "$start")
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null
    echo "$(( (mapped - start) / 1000 )) $rss" >>"$results"
}

# Instructions (millions) that a program runs until its window titled $1 is mapped, and for two
# idle seconds after.
instructions() {
    local title="$1" out="$E2E_DIR/callgrind.out" pid
    shift
    valgrind --tool=callgrind --callgrind-out-file="$out" "$@" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do sleep 0.05; done
    sleep 2
    # Counting stops here: how the program ends is no part of its start.
    callgrind_control --instr=off "$pid" >/dev/null 2>&1
    kill "$pid"
    wait "$pid" 2>/dev/null
    awk '/^totals:/ {printf "%.1f", $2 / 1e6}' "$out"
    rm -f "$out"
}

# Appends to the file $1 the milliseconds from the end of the pause to the reading window on the
# screen. The click on the button starts a pause of exactly three seconds; the click is sent by
# an xdotool already running, and the window's coming up is the window manager mapping its frame,
# as xev reports it on the root window, both timed by this shell's clock.
pause_to_reading() {
    local results="$1" main start end maps="$E2E_DIR/maps.txt" clicker
    start_zodara
    wait_window "$ZPID" "$CAPTION" 438
    main=$WIN
    wait_active "$main"
    xdotool type JOHN
    point_twips "$main" 4635 3337 3487
    watch_maps "$maps"
    coproc CLICKER { xdotool -; }
    clicker=$CLICKER_PID
    sleep 0.3
    start=${EPOCHREALTIME/./}
    echo "click 1" >&"${CLICKER[1]}"
    wait_for 10 "the reading window" find_window "$ZPID" "$CAPTION" 680 >/dev/null
    exec {CLICKER[1]}>&-
    stop_watching_maps
    wait "$clicker" 2>/dev/null
    end=$(first_map_after "$maps" $((start + 2000000)))
    echo "$(( (end - start) / 1000 - 3000 ))" >>"$results"
    kill -TERM "$ZPID"
    wait_ended "$ZPID"
}

# The median of the ratios, run by run, of one column of two results files: a ratio of two runs
# next to each other holds better than a ratio of medians when the machine's speed drifts.
median_ratio() {
    paste -d' ' <(cut -d' ' -f"$3" "$1") <(cut -d' ' -f"$3" "$2") | awk '{print $1 / $2}' | sort -g \
        | awk '{a[NR] = $1} END {printf "%.2f", a[int((NR + 1) / 2)]}'
}

# The median of one column of a results file.
median() { cut -d' ' -f"$2" "$1" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
ratio() { awk "BEGIN {printf \"%.2f\", $1 / $2}"; }

zodara="$E2E_DIR/zodara.txt" fair="$E2E_DIR/fair.txt" bare="$E2E_DIR/bare.txt"
# One start of each of the three; each round starts with the next one, so that no program always
# runs first, straight after the previous round's last.
measure_one() {
    case "$1" in
    0) measure "$zodara" "$ZODARA" ;;
    1) measure "$fair" "$floor" --fair ;;
    2) measure "$bare" "$floor" ;;
    esac
}
STARTUP_MAPS="$E2E_DIR/startup-maps.txt"
watch_maps "$STARTUP_MAPS"
for round in $(seq 0 $((runs - 1))); do
    for step in 0 1 2; do
        measure_one $(((round + step) % 3))
    done
done
stop_watching_maps
zt=$(median "$zodara" 1) zm=$(median "$zodara" 2)
ft=$(median "$fair" 1) fm=$(median "$fair" 2)
bt=$(median "$bare" 1) bm=$(median "$bare" 2)
echo "exec to main window mapped (median of $runs alternating runs):"
echo "  zodara $zt ms, $zm KiB"
echo "  fair floor $ft ms, $fm KiB: time $(ratio "$zt" "$ft")x (run by run $(median_ratio "$zodara" "$fair" 1)x)," \
    "memory $(ratio "$zm" "$fm")x"
echo "  bare window $bt ms, $bm KiB: time $(ratio "$zt" "$bt")x (run by run $(median_ratio "$zodara" "$bare" 1)x)," \
    "memory $(ratio "$zm" "$bm")x"

if command -v valgrind >/dev/null 2>&1; then
    zi=$(instructions "$CAPTION" "$ZODARA")
    fi=$(instructions "Minimal window" "$floor" --fair)
    bi=$(instructions "Minimal window" "$floor")
    echo "instructions to the mapped window plus 2 idle seconds:"
    echo "  zodara $zi M, fair floor $fi M ($(ratio "$zi" "$fi")x), bare window $bi M ($(ratio "$zi" "$bi")x)"
else
    echo "instructions: not counted, valgrind is not installed (Debian: valgrind)"
fi

latency="$E2E_DIR/latency.txt"
for _ in $(seq "$runs"); do
    pause_to_reading "$latency"
done
echo "end of the pause to the reading window (median of $runs): $(median "$latency" 1) ms"

memory="$E2E_DIR/memory.txt"
for _ in $(seq "$runs"); do
    "$build/bench/reading_memory" 300 | awk '{printf "%s ", $3} END {print ""}' >>"$memory"
done
m1=$(median "$memory" 1) m300=$(median "$memory" 2)
echo "memory after 1 reading $m1 KiB, after 300 $m300 KiB (median of $runs):" \
    "$(awk "BEGIN {printf \"%.1f\", ($m300 - $m1) / 1024}") MiB more"
