#!/bin/bash
# The update reminder: a stored date more than fourteen days away brings the question before
# the main window. Yes opens the download page, with today already stored; No opens nothing;
# either way the store then holds today's date. A request to stop while the question is open
# ends the program with nothing stored.
. "$(dirname "$0")/lib.sh" "$@"

today=$(date +%F)

# Starts the program on a store that holds the given date, and waits for the question, which
# must come alone, before the main window.
start_on_stored_date() {
    write_reminder_date "$1"
    [ "$(stored_reminder_date)" = "$1" ] || fail "the test could not write the date $1"
    start_zodara
    wait_message_box "$ZPID"
    [ "$(window_count "$ZPID")" -eq 1 ] \
        || fail "$(window_count "$ZPID") windows are up with the question, expected only the question"
    no_window "$ZPID" "$CAPTION" 438 || fail "the main window came up before the question was answered"
    wait_active "$BOX"
}

# Ends the program through its own road: the main window's File, Exit, then Exit.
end_program() {
    wait_window "$ZPID" "$CAPTION" 438
    wait_active "$WIN"
    choose_menu_item "$ZPID" f x
    wait_window "$ZPID" "$CAPTION" 741
    wait_active "$WIN"
    press alt+x
    wait_ended "$ZPID"
}

step "stored 15 days ago: the question; Return answers Yes"
start_on_stored_date "$(date -d '15 days ago' +%F)"
press Return
expect_next_page download-web-page "the answer Yes"
# The browser's stand-in copied the settings file when it was called.
snapshot="$E2E_DIR/settings-at-browser"
awk 'BEGIN {RS = "--\n"} END {printf "%s", last} {last = $0}' "$BROWSER_SETTINGS_LOG" >"$snapshot"
[ "$(reminder_date_in "$snapshot")" = "$today" ] \
    || fail "when the download page opened the store held \"$(reminder_date_in "$snapshot")\", expected $today"
wait_window "$ZPID" "$CAPTION" 438
no_message_box "$ZPID" || fail "the question is still up with the main window"
[ "$(stored_reminder_date)" = "$today" ] || fail "the store holds \"$(stored_reminder_date)\", expected $today"
end_program

step "stored 15 days ahead (a clock set back): the question; 'n' answers No"
start_on_stored_date "$(date -d '15 days' +%F)"
press n
wait_window "$ZPID" "$CAPTION" 438
no_message_box "$ZPID" || fail "the question is still up with the main window"
[ "$(stored_reminder_date)" = "$today" ] || fail "the store holds \"$(stored_reminder_date)\", expected $today"
end_program

step "stored 15 days ago: SIGTERM while the question is open stores nothing"
stored=$(date -d '15 days ago' +%F)
start_on_stored_date "$stored"
kill -TERM "$ZPID"
wait_ended_cleanly "$ZPID" 10 "the program asked to stop"
[ "$(stored_reminder_date)" = "$stored" ] || fail "the store holds \"$(stored_reminder_date)\", expected $stored"
expect_no_further_address
pass
