#!/bin/bash
# A reading with the real screen reader, Orca (see orca.sh). The user hears the main window's
# welcome as it opens, finds its links in flat review, reaches every link of the main and the
# about window by Tab, hears it as a link and opens it with Enter or Space; hears the "Please
# Wait" notice, then the reading itself (degree and sign in words, symbol and number) once,
# without a Tab, and Back as just Back; reads the interpretation line by line with the arrows,
# hears what the picture shows, reviews the whole reading window with Orca's flat review, asks
# Orca "Where Am I" with keypad Enter without losing the reading, goes Back, types on in the name
# box and asks again with Enter on the button, the focus staying in the box, where a second Enter
# opens nothing; on the exit screen hears its appeal, the "already running" message of a second
# start above it, the stops in the order the screen reads, every referral box's name as the focus
# comes to it, an e-mail address whole when the focus comes back to its box, the message that
# refuses an over-long name with the focus back in that box, and opens the last link by Tab.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/orca.sh"

# The reading of JOHN, number 20, as the program's table gives it.
DATA="$(dirname "$0")/../../engine/SymbolTableData.inc"
record=$(grep '^/\* 020 Aries 20 \*/' "$DATA") || fail "no record 20 in $DATA"
SYMBOL=$(printf '%s' "$record" | sed 's/^[^{]*{"\([^"]*\)", .*/\1/')
INTERPRETATION=$(printf '%s' "$record" | sed 's/^[^{]*{"[^"]*", "\(.*\)"},$/\1/')

# ---------------------------------------------------------------------------------------------
# The journey

listen
start_zodara
wait_window "$ZPID" "$CAPTION" 438
wait_active "$WIN"
hear "Welcome to the Zodara ! Sabian Symbols are 360 symbolic images"
hear "Enter Your Problem Or Name Here text"
main=$WIN

step "Orca's flat review finds the main window's links, above and below the box"
listen
for _ in $(seq 6); do
    press KP_Home
    sleep 0.4
done
hear "Visit Veilmoor Now"
for _ in $(seq 10); do
    press KP_Page_Up
    sleep 0.4
done
hear "Find My Zodara Reading"
footer_text() { heard_since "$HEARD_FROM" "Co-brand this software" || heard_since "$HEARD_FROM" "Home Business Opportunity"; }
wait_for 5 "flat review to reach the footer banner" footer_text
press KP_Subtract
sleep 0.4

# Tabs to the next link and hears it announced as one, by its text.  tab_to_link TEXT
tab_to_link() {
    listen
    press Tab
    hear "$1"
    heard_since "$HEARD_FROM" "link" || fail "\"$1\" was not announced as a link"
}

step "the main window's links, after the box and the button, by Tab, Space and Enter"
press Tab
sleep 0.4
tab_to_link "Visit Veilmoor Now"
press Return
expect_next_page home-page "Enter on the header banner"
# The footer banner in front is drawn at random at start-up.
listen
press Tab
wait_for 10 "Orca to read the footer banner as a link" heard_since "$HEARD_FROM" "link"
if heard_since "$HEARD_FROM" "Co-brand this software"; then footer=co-brand; else footer=fully-branded; fi
press space
expect_next_page "$footer" "Space on the footer banner"
listen
press Tab
hear "Enter Your Problem Or Name Here text"

step "the about window's links by Tab, Enter and Space; Esc closes it"
# Alt held a moment, as a user holds it: at once, Orca can take the menu's opening and closing
# for one key.
windows_before=$(window_count "$ZPID")
xdotool keydown alt
sleep 0.3
press h
sleep 0.3
xdotool keyup alt
wait_for 5 "the Help menu to open" more_windows_than "$ZPID" "$windows_before"
sleep 0.4
press a
wait_window "$ZPID" "$CAPTION" 401
about=$WIN
wait_active "$about"
tab_to_link "Click here to visit Veilmoor"
press Return
expect_next_page home-page "Enter on the about window's home page link"
tab_to_link "Click here for more details"
press space
expect_next_page fully-branded "Space on the about window's details link"
press Escape
wait_window_gone "$ZPID" "$CAPTION" 401
wait_active "$main"

step "a reading: the pause is announced, then the reading is spoken without a Tab"
xdotool type --delay 150 john
sleep 0.5
listen
press alt+z
hear "notification Please Wait"
wait_window "$ZPID" "$CAPTION" 680 20
display=$WIN
hear "Back push button"
hear "20 degrees Aries"
hear "$SYMBOL"
hear "Number 20"
if utterances | tail -n +"$((HEARD_FROM + 1))" | grep -qF "20º"; then
    fail "the degree sign was read out as a letter"
fi
[ "$(utterances | tail -n +"$((HEARD_FROM + 1))" | grep -cF "$SYMBOL")" -eq 1 ] \
    || fail "the reading was read more than once as the window opened"

step "the interpretation, line by line with the arrows"
press Tab
sleep 0.5
listen
press Tab
hear "Interpretation read only text"
# Orca ends each utterance with a full stop of its own.
first_line=$(utterances | tail -n +"$((HEARD_FROM + 1))" | tail -n1 | sed 's/\.$//')
case "$INTERPRETATION" in *"$first_line"*) ;; *) fail "the first line \"$first_line\" is not the interpretation's" ;; esac
press_and_hear_something Down
second_line=$(printf '%s\n' "$SAID" | tail -n1 | sed 's/\.$//')
[ -n "$second_line" ] && [ "$second_line" != "$first_line" ] \
    || fail "Down said \"$second_line\", not the next line"
case "$INTERPRETATION" in *"$second_line"*) ;; *) fail "Down said \"$second_line\", which is not in the interpretation" ;; esac
step "heard the second line: $second_line"
press_and_hear_something Up
[ "$(printf '%s\n' "$SAID" | tail -n1 | sed 's/\.$//')" = "$first_line" ] || fail "Up said \"$SAID\", not the first line again"

step "the picture is named by what it shows, and the reading window's links come after it"
listen
press Tab
hear "Picture of"
tab_to_link "Visit Veilmoor Now"
press Return
expect_next_page home-page "Enter on the reading window's header banner"
tab_to_link "Co-brand this software"
press Return
expect_next_page co-brand "Enter on the reading window's footer banner"
listen
press Tab
hear "Back push button"
# Back is just Back: the reading is not read again.
sleep 0.5
! heard_since "$HEARD_FROM" "${SYMBOL%% *}" || fail "the reading was read again with Back"

step "Orca's flat review reads the reading window: heading, symbol and number"
# Keypad 7 (previous line) from the Back button up to the heading, however many lines the
# interpretation takes.
listen
for _ in $(seq 40); do
    heard_since "$HEARD_FROM" "20 degrees Aries" && break
    press KP_Home
    sleep 0.4
done
hear "20 degrees Aries"
hear "${SYMBOL%% *}"
hear "Number"
! heard_since "$HEARD_FROM" "Number 20" || fail "flat review read the number twice"
# Leaves flat review where it began.
press KP_Subtract
sleep 0.4

step "keypad Enter is Orca's Where Am I, and the reading stays"
listen
press KP_Enter
wait_for 10 "Orca's Where Am I" grep -q "Handler is Perform the basic Where Am I" "$ORCA_LOG"
# The program takes its keys in order: once Orca reads the line that Down moves to, whatever
# keypad Enter could have done to the program is done.
press_and_hear_something Down
find_window "$ZPID" "$CAPTION" 680 >/dev/null || fail "keypad Enter closed the reading window"
no_window "$ZPID" "$CAPTION" 741 || fail "keypad Enter brought up the exit screen"

step "Back, then typing: the focus is in the name box, which Orca names, and takes the keys"
listen
press alt+b
wait_window "$ZPID" "$CAPTION" 438
wait_active "$main"
hear "Enter Your Problem Or Name Here"
xdotool type --delay 150 x
sleep 0.5
xdotool key --delay 300 ctrl+a ctrl+c
wait_for 5 "the name box to hold JOHNX" clipboard_holds JOHNX
press BackSpace
xdotool type --delay 150 john
sleep 0.5

step "Enter on the button: the focus stays in the name box, and a second Enter opens nothing"
listen
press Tab
hear "Find My Zodara Reading push button"
listen
press Return
hear "notification Please Wait"
hear "Enter Your Problem Or Name Here text"
press Return
wait_window "$ZPID" "$CAPTION" 680 20
hear "Back push button"
expect_no_further_address

step "the exit screen: its title, its appeal, and the referral boxes' names"
listen
press Escape
wait_window "$ZPID" "$CAPTION" 741
exit_screen=$WIN
wait_active "$exit_screen"
hear "Zodara v1.15 frame"
hear "Exit push button"
hear "Veilmoor"

step "a second start during the exit screen: its message comes up above it, and is heard"
first=$ZPID
listen
start_zodara
second=$ZPID
ZPID=$first
hear "Application is already running"
wait_message_box "$second"
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | awk '{ for (i = 5; i <= NF; i++) print $i }')
box_place=$(printf '%s\n' "$stacking" | grep -n "$(printf '0x%x' "$BOX")" | cut -d: -f1)
exit_place=$(printf '%s\n' "$stacking" | grep -n "$(printf '0x%x' "$exit_screen")" | cut -d: -f1)
[ -n "$box_place" ] && [ -n "$exit_place" ] && [ "$box_place" -gt "$exit_place" ] \
    || fail "the message box is not above the exit screen: $stacking"
wait_active "$BOX"
press Return
wait_ended_cleanly "$second" 10 "the second start"
wait_active "$exit_screen"

step "the visit button is a push button, opened by Enter"
# From Exit the focus goes to the visit button and then through the referral box as it reads.
listen
press Tab
hear "Click Here To Visit Veilmoor Now push button"
if heard_since "$HEARD_FROM" "check box" || heard_since "$HEARD_FROM" "not checked"; then
    fail "the visit button was announced as a check box"
fi
press Return
expect_next_page home-page "Enter on the visit button"
# Each box is named as the focus comes to it, and takes what the user types or pastes.
enter_box() {
    listen
    press Tab
    hear "$1"
    [ -z "${2:-}" ] || xdotool type --delay 50 -- "$2"
}
enter_box "Your Name text" Ann
enter_box "Your Email Address text" ann@example.org
# A space is refused with a message; the focus comes back to the box, its address read whole.
listen
press space
wait_message_box "$ZPID"
hear "Email Address Cannot Contain Space"
press Return
hear "ann@example.org"
enter_box "Friend's Name text"
long_name=$(printf 'N%.0s' $(seq 10000))
fill_clipboard "$long_name"
press ctrl+v
enter_box "Friend's Email Address text" bob@example.org
enter_box "Refer A Friend Now push button"

step "the over-long friend's name is refused with a message, kept, and the focus is back in its box"
listen
press Return
hear "Please Shorten Friend's Name to 50 Characters or Fewer"
wait_message_box "$ZPID"
listen
press Return
wait_for 10 "the message box to close" no_message_box "$ZPID"
expect_no_further_address
wait_active "$exit_screen"
hear "Friend's Name text"
# Keys a little apart, as a user presses them: each goes to Orca first and then to the program.
xdotool key --delay 300 ctrl+a ctrl+c
wait_for 5 "the friend's name box to hold all 10,000 characters pasted" \
    clipboard_holds "$long_name"
enter_box "Friend's Email Address text"
enter_box "Refer A Friend Now push button"

step "the exit screen's link comes last; Enter opens it"
tab_to_link "Click Here To Visit Quellora"
press Return
expect_next_page quellora "Enter on the Quellora link"

# The message box out of sight below the form was never reached.
! utterances | grep -qF "Your Message" || fail "the hidden message box was read out"

step "Exit ends the program"
press alt+x
wait_ended_cleanly "$ZPID"
pass
