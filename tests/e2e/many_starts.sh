#!/bin/bash
# Twenty starts at the same moment: exactly one copy runs, the nineteen others each say
# "Application is already running" and end when it is answered. The starts have no runtime folder
# and each its own temporary folder, every third one missing: the rule holds all the same, and
# nothing is left in any of them.
. "$(dirname "$0")/lib.sh" "$@"

starts=20
step "$starts copies started at once, without a runtime folder and each with its own TMPDIR"
unset XDG_RUNTIME_DIR
pids=""
for start in $(seq "$starts"); do
    temp="$E2E_DIR/tmp-$start"
    [ $((start % 3)) -eq 0 ] || mkdir "$temp"
    TMPDIR="$temp" start_zodara
    pids="$pids $ZPID"
done

# One X request a round for every copy at once: the process and title of each visible window
# titled as the main window or as the message box, one "PID TITLE" line each.
decided_windows() {
    local listing count titles
    titles=$(printf '%s|%s' "$CAPTION" "$BOX_TITLE" | sed 's/[].[^$*+?(){}\\]/\\&/g')
    listing=$(xdotool search --all --onlyvisible --name "^($titles)\$" \
        getwindowpid %@ getwindowname %@ 2>/dev/null) || return 0
    count=$(( $(printf '%s\n' "$listing" | wc -l) / 2 ))
    paste -d' ' <(printf '%s\n' "$listing" | head -n "$count") \
                <(printf '%s\n' "$listing" | tail -n "$count")
}
with_main_window() { decided_windows | awk -v t="$CAPTION" '{p=$1; $1=""} substr($0,2)==t {print p}'; }
with_message_box() { decided_windows | awk -v t="$BOX_TITLE" '{p=$1; $1=""} substr($0,2)==t {print p}'; }
all_decided() { [ "$(decided_windows | awk '{print $1}' | sort -u | wc -l)" -eq "$starts" ]; }
wait_for 60 "every copy to show its main window or its message box" all_decided

winners=$(with_main_window)
[ "$(echo "$winners" | wc -w)" -eq 1 ] || fail "$(echo "$winners" | wc -w) copies show a main window"
find_window "$winners" "$CAPTION" 438 >/dev/null || fail "the running copy's window is not the main window"
[ "$(with_message_box | wc -l)" -eq $((starts - 1)) ] || fail "not every other copy shows the message"
for pid in $(with_message_box); do
    find_window "$pid" "$CAPTION" 438 >/dev/null && fail "copy $pid shows a main window beside its message"
done

step "each message answered ends its copy with status 0"
for pid in $(with_message_box); do
    box=$(titled_windows_of "$pid" "$BOX_TITLE" | head -n1)
    xdotool windowactivate "$box" 2>/dev/null
    wait_active "$box"
    press Return
    wait_ended_cleanly "$pid" 15 "copy $pid"
done

step "the one running copy is untouched and ends cleanly on SIGTERM"
running "$winners" || fail "the running copy ended"
kill -TERM "$winners"
wait_ended_cleanly "$winners" 10 "the running copy"
left=$(find "$E2E_DIR"/tmp-* -mindepth 1 -name '*zodara*' 2>/dev/null | head -n3)
[ -z "$left" ] || fail "the copies left in their temporary folders: $left"
pass
