#!/bin/bash
# Keypad Enter, Orca's "Where Am I", while Orca cannot answer (see orca.sh): Orca is stopped for a
# moment, as on a busy machine, so that Qt gives the key back to the program. It must not type a
# line break into the name box, nor close the reading; Orca answers once it runs again. The
# program takes its keys in order: what a key pressed afterwards does shows that whatever keypad
# Enter could have done is done.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/orca.sh"

# Presses keypad Enter while Orca is stopped, long enough for Qt to stop waiting for its answer,
# and waits until Orca, running again, has answered it as Where Am I.
keypad_enter_unanswered() {
    local answered
    answered=$(grep -c "Handler is Perform the basic Where Am I" "$ORCA_LOG")
    kill -STOP "$ORCA_PID"
    press KP_Enter
    sleep 2
    kill -CONT "$ORCA_PID"
    wait_for 10 "Orca's Where Am I" where_am_i_answered_more_than "$answered"
}
where_am_i_answered_more_than() {
    [ "$(grep -c "Handler is Perform the basic Where Am I" "$ORCA_LOG")" -gt "$1" ]
}

clipboard_holds_exactly() { [ "$(xclip -o -selection clipboard 2>/dev/null | tr '\n' '|')" = "$1" ]; }

listen
start_zodara
wait_window "$ZPID" "$CAPTION" 438
main=$WIN
wait_active "$main"
hear "Enter Your Problem Or Name Here text"
xdotool type --delay 150 john
sleep 0.5

step "keypad Enter unanswered in the name box types nothing"
keypad_enter_unanswered
xdotool key --delay 300 ctrl+a ctrl+c
# Line breaks shown as "|": a command substitution would drop a trailing one.
wait_for 5 "the name box to hold JOHN alone, without a line break" clipboard_holds_exactly "JOHN"
press End

step "keypad Enter unanswered in the reading window keeps the reading"
press alt+z
wait_window "$ZPID" "$CAPTION" 680 20
display=$WIN
wait_active "$display"
keypad_enter_unanswered
# Two Tabs, pressed after keypad Enter, move the focus from Back to the interpretation, which
# only the reading window has.
listen
xdotool key --delay 300 Tab Tab
hear "Interpretation read only text"
find_window "$ZPID" "$CAPTION" 680 >/dev/null || fail "keypad Enter closed the reading window"
no_window "$ZPID" "$CAPTION" 741 || fail "keypad Enter brought up the exit screen"
no_window "$ZPID" "$CAPTION" 438 || fail "keypad Enter went Back to the main window"

step "Exit ends the program"
press Escape
wait_window "$ZPID" "$CAPTION" 741
wait_active "$WIN"
press alt+x
wait_ended_cleanly "$ZPID"
pass
