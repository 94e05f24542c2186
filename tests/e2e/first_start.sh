#!/bin/bash
# The first start on a fresh account: the main window comes up at once with the keyboard focus
# in its text box, asks nothing, and the settings store now holds today's date for the update
# reminder.
. "$(dirname "$0")/lib.sh" "$@"

step "start with an empty settings store"
[ -e "$SETTINGS_FILE" ] && fail "the settings file exists before the first start"
start_zodara
wait_window "$ZPID" "$CAPTION" 438
main=$WIN

step "the main window: client area 438 x 309 px below a menu bar"
geometry "$main"
[ "$GW" -eq 438 ] || fail "the main window is $GW px wide, expected 438"
# The menu bar's height depends on the font; about 18 px with DejaVu Sans.
[ "$GH" -ge 321 ] && [ "$GH" -le 335 ] || fail "the main window is $GH px high, expected about 327"
# Centred on the 1280 px wide screen.
[ $((GX + GW / 2)) -ge 636 ] && [ $((GX + GW / 2)) -le 644 ] \
    || fail "the main window is not centred across the screen (left edge at $GX)"

step "no question came up: the main window is the only window"
[ "$(window_count "$ZPID")" -eq 1 ] || fail "$(window_count "$ZPID") windows are up, expected 1"
no_message_box "$ZPID" || fail "a message box came up at the first start"

step "the store holds today's date, encoded"
[ "$REMINDER_KEY" = "Izwfynts" ] || fail "the test's own encoding of Duration is $REMINDER_KEY"
grep -qx '\[Settings\]' "$SETTINGS_FILE" || fail "no [Settings] section in $SETTINGS_FILE"
today=$(date +%F)
[ "$(stored_reminder_date)" = "$today" ] \
    || fail "the store holds \"$(stored_reminder_date)\", expected $today; file: $(cat "$SETTINGS_FILE")"

step "the keyboard focus is in the text box: typed text makes a reading"
wait_active "$main"
xdotool type "sun"
press alt+z
wait_window "$ZPID" "$CAPTION" 680
no_message_box "$ZPID" || fail "the request was refused: the typed text did not reach the box"
expect_no_further_address
pass
