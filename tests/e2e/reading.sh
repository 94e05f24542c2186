#!/bin/bash
# A reading, whose interpretation box leaves the X11 primary selection to the program that
# holds it, and back; a second reading of the same text, then leaving by the reading window's
# File menu: the exit screen comes up on top of everything and its Exit ends the process.
. "$(dirname "$0")/lib.sh" "$@"

# Asks for a reading from the main window and waits for the reading window. Between the key
# and the window lie the button's click animation and the program's own pause of at least
# three seconds, so anything under 3.0 s means the pause was cut short.
request_reading() {
    local started elapsed
    started=$(now)
    press alt+z
    wait_window "$ZPID" "$CAPTION" 680 20
    elapsed=$(awk -v a="$started" -v b="$(now)" 'BEGIN {printf "%.2f", b - a}')
    step "the reading window came up after $elapsed s"
    awk -v e="$elapsed" 'BEGIN {exit !(e >= 3.0)}' \
        || fail "the reading window came up after $elapsed s, before the three-second pause ended"
    display=$WIN
    no_window "$ZPID" "$CAPTION" 438 || fail "the main window is still shown beside the reading"
    geometry "$display"
    [ $((GX + GW / 2)) -ge 636 ] && [ $((GX + GW / 2)) -le 644 ] \
        || fail "the reading window is not centred across the screen (left edge at $GX)"
    wait_active "$display"
}

start_zodara
wait_window "$ZPID" "$CAPTION" 438
main=$WIN
wait_active "$main"

step "a first reading"
xdotool type "john"
request_reading
geometry "$display"
# Client area 680 x 441 px below the menu bar.
[ "$GH" -ge 453 ] && [ "$GH" -le 467 ] || fail "the reading window is $GH px high, expected about 459"

step "selecting in the interpretation box leaves the primary selection to another program"
# xclip holds text chosen in another program until some program takes the selection over.
printf 'chosen elsewhere' | xclip -quiet -selection primary -i >/dev/null 2>&1 &
holder=$!
primary_holds() { [ "$(xclip -o -selection primary 2>/dev/null)" = "chosen elsewhere" ]; }
wait_for 5 "xclip to hold the primary selection" primary_holds
# The interpretation box, txtDesc, in twips of the client area: 480, 3840, 6615 x 1215.
point_twips "$display" 6615 1000 3990
# A click, a double click and a triple click, apart by more than the double-click time.
xdotool click 1 sleep 0.6 click --repeat 2 --delay 80 1 sleep 0.6 click --repeat 3 --delay 80 1 sleep 0.6
xdotool mousedown 1
point_twips "$display" 6615 6000 4800
xdotool mouseup 1
press ctrl+a shift+Up ctrl+shift+Home shift+End ctrl+c ctrl+Insert

step "Back returns to the main window"
# Moved away: the next reading window must come up centred again all the same.
xdotool windowmove "$display" 10 10
press alt+b
wait_window_gone "$ZPID" "$CAPTION" 680
wait_window "$ZPID" "$CAPTION" 438
[ "$WIN" = "$main" ] || fail "Back showed a new main window ($WIN), not the one hidden ($main)"
no_window "$ZPID" "$CAPTION" 741 || fail "Back brought up the exit screen"
wait_active "$main"
# The program has handled every key and click in the box before Back.
running "$holder" && primary_holds \
    || fail "the interpretation box took the primary selection: \"$(xclip -o -selection primary 2>&1)\""
kill "$holder"

step "a second reading of the same text, kept in the box"
request_reading

step "File, Exit in the reading window brings up the exit screen"
open_menu "$ZPID" f
press x
wait_window "$ZPID" "$CAPTION" 741
exit_screen=$WIN
wait_window_gone "$ZPID" "$CAPTION" 680
no_window "$ZPID" "$CAPTION" 438 || fail "the main window came back with the exit screen"
[ "$(window_count "$ZPID")" -eq 1 ] || fail "$(window_count "$ZPID") windows are up beside the exit screen"
geometry "$exit_screen"
[ "$GH" -eq 315 ] || fail "the exit screen is $GH px high, expected 315"
xprop -id "$exit_screen" _NET_WM_STATE | grep -q '_NET_WM_STATE_ABOVE' \
    || fail "the exit screen is not kept above other windows: $(xprop -id "$exit_screen" _NET_WM_STATE)"
running "$ZPID" || fail "the program ended with the exit screen"

step "a second start's box comes above the exit screen, with the keyboard focus"
first=$ZPID
start_zodara
other=$ZPID
wait_message_box "$other"
wait_active "$BOX"
xprop -id "$BOX" _NET_WM_STATE | grep -q '_NET_WM_STATE_ABOVE' \
    || fail "the box is not kept above other windows: $(xprop -id "$BOX" _NET_WM_STATE)"
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | awk '{for (i = 5; i <= NF; i++) print $i}')
box_at=$(printf '%s\n' "$stacking" | grep -nix "$(printf '0x%x' "$BOX")" | cut -d: -f1)
exit_at=$(printf '%s\n' "$stacking" | grep -nix "$(printf '0x%x' "$exit_screen")" | cut -d: -f1)
[ -n "$box_at" ] && [ -n "$exit_at" ] || fail "the two windows are not in the stacking list: $stacking"
[ "$box_at" -gt "$exit_at" ] || fail "the box opened beneath the exit screen"
press Return
wait_ended "$other"
ZPID=$first
xdotool windowactivate "$exit_screen" 2>/dev/null

step "Exit on the exit screen ends the program"
wait_active "$exit_screen"
press alt+x
wait_ended_cleanly "$ZPID"
expect_no_further_address
pass
