#!/bin/bash
# On a Wayland session, with no platform chosen by the user, the program starts through XWayland:
# its windows are X11 windows, and the exit screen comes up above the windows already open.
# Without an X display it falls back to Wayland itself, and there it ends on SIGTERM, SIGINT and
# SIGHUP every time, on a busy machine too. The session is a headless weston with XWayland.
#
# Weston gives X clients no keyboard (it has no input devices here), and its X window manager knows
# nothing of "keep above" and places new windows itself: so windows are closed as weston's own
# close button closes them (a WM_DELETE_WINDOW message), "above" is checked as the X server's
# stacking order at the moment the exit screen comes up, and where windows stand is not checked.
# Usage: wayland_session.sh ZODARA PRODUCT_FOLDER CLOSE_WINDOW_HELPER
for tool in weston Xwayland taskset; do
    command -v "$tool" >/dev/null 2>&1 \
        || { echo "SKIP: $tool is not installed (scripts/ensure-tools installs it)" >&2; exit 77; }
done
CLOSE_WINDOW="${3:?usage: $0 ZODARA PRODUCT_FOLDER CLOSE_WINDOW_HELPER}"
E2E_DESKTOP=none . "$(dirname "$0")/lib.sh" "$@"

WESTON_PID=""
WESTON_LOG="$E2E_DIR/weston.log"
trap 'stop_weston; cleanup' EXIT
stop_weston() {
    [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null
}

# The X display that weston's XWayland listens on, once weston has set it up.
xwayland_display() { sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$WESTON_LOG"; }
xwayland_ready() { [ -n "$(xwayland_display)" ] || ended "$WESTON_PID"; }

step "a headless weston with XWayland"
export WAYLAND_DISPLAY="zodara-wayland-$$"
weston --backend=headless-backend.so --xwayland --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    --width=1600 --height=1200 >"$WESTON_LOG" 2>&1 &
WESTON_PID=$!
wait_for 20 "weston to start XWayland" xwayland_ready
if ended "$WESTON_PID"; then
    echo "SKIP: weston cannot run on this machine:" >&2
    cat "$WESTON_LOG" >&2
    exit 77
fi
X_DISPLAY="$(xwayland_display)"

# The session as a Wayland desktop presents it to its programs; the platform is left to Zodara.
export XDG_SESSION_TYPE=wayland DISPLAY="$X_DISPLAY"
unset QT_QPA_PLATFORM

close_window() { "$CLOSE_WINDOW" "$1" || fail "could not ask window $1 to close"; }

# The windows on the X server from the top down, as frames of weston's window manager: the X id of
# the program's window inside each frame, one a line.
stacking_top_down() { xwininfo -root -tree | awk '/^        0x/ {print $1}'; }
above() {
    local order
    order=$(stacking_top_down)
    [ "$(printf '%s\n' "$order" | grep -nix "$(printf '0x%x' "$1")" | cut -d: -f1)" \
        -lt "$(printf '%s\n' "$order" | grep -nix "$(printf '0x%x' "$2")" | cut -d: -f1)" ]
}

step "the main window comes up through XWayland"
start_zodara
first=$ZPID
wait_window "$first" "$CAPTION" 438 20
main=$WIN

step "a second copy's message box comes up over the main window"
start_zodara
second=$ZPID
wait_message_box "$second" 20
box=$BOX

step "closing the main window brings the exit screen up above the windows open"
close_window "$main"
wait_window "$first" "$CAPTION" 741
exit_screen=$WIN
wait_window_gone "$first" "$CAPTION" 438
above "$exit_screen" "$box" \
    || fail "the exit screen came up beneath the message box: $(xwininfo -root -tree)"

step "the message box and the exit screen end their programs"
close_window "$box"
wait_ended_cleanly "$second" 10 "the second copy"
close_window "$exit_screen"
wait_ended_cleanly "$first"

step "without an X display the program runs on Wayland itself, and ends on every request"
unset DISPLAY
export WAYLAND_DEBUG=client
shows_its_window() { grep -qF "set_title(\"$CAPTION\")" "$E2E_DIR/zodara-$ZODARA_COUNT.log"; }
# Taking Qt's Wayland platform apart could hang when its threads were slow to get a processor:
# the program shares one processor with two busy loops, which showed the hang in about two ends
# out of five, so that nine ends would all but surely meet it.
cpu=$(taskset -pc $$ | sed 's/.*: *//; s/[^0-9].*//')
taskset -pc "$cpu" $$ >/dev/null || fail "could not keep the journey on processor $cpu"
for _ in 1 2; do
    sh -c 'while :; do :; done' &
    DESKTOP_PIDS="$DESKTOP_PIDS $!"
done
rm -f "$SETTINGS_FILE"
step "nine starts on Wayland, stopped by SIGTERM, SIGINT and SIGHUP in turn"
for signal in TERM INT HUP TERM INT HUP TERM INT HUP; do
    start_zodara
    wait_for 30 "the main window on Wayland" shows_its_window
    kill -"$signal" "$ZPID"
    wait_ended_cleanly "$ZPID" 10 "the program stopped by SIG$signal"
done
[ "$(stored_reminder_date)" = "$(date +%F)" ] \
    || fail "the first start on Wayland did not record today for the update reminder"
pass
