#!/bin/bash
# One copy at a time: a second start while one runs says so and ends, leaving the first alone;
# a copy that was killed does not block the next start, and neither does a browser that a copy
# started and that runs on after it, which holds none of the program's descriptors.
. "$(dirname "$0")/lib.sh" "$@"

step "the first copy"
start_zodara
first=$ZPID
wait_window "$first" "$CAPTION" 438
first_main=$WIN
geometry "$first_main"
first_place="$GX $GY $GW $GH"
# Gone, the store would be written afresh by any start that got as far as the update reminder.
[ -s "$SETTINGS_FILE" ] || fail "the first copy wrote no settings"
rm "$SETTINGS_FILE"

step "a second start shows \"Application is already running\" and nothing else"
start_zodara
second=$ZPID
wait_message_box "$second"
[ "$(window_count "$second")" -eq 1 ] || fail "the second copy shows $(window_count "$second") windows"
find_window "$second" "$CAPTION" 438 >/dev/null && fail "the second copy showed a main window"
wait_active "$BOX"

step "Return closes the box and the second copy ends"
press Return
wait_ended "$second"
step "the second copy ended with status $EXIT_STATUS"

step "the first copy is unchanged"
running "$first" || fail "the first copy ended"
find_window "$first" "$CAPTION" 438 >/dev/null || fail "the first copy's main window is gone"
[ "$(find_window "$first" "$CAPTION" 438)" = "$first_main" ] || fail "the first copy has a new main window"
geometry "$first_main"
[ "$GX $GY $GW $GH" = "$first_place" ] || fail "the first copy's main window moved: $GX $GY $GW $GH, was $first_place"
[ "$(window_count "$first")" -eq 1 ] || fail "the first copy shows $(window_count "$first") windows"
[ -e "$SETTINGS_FILE" ] && fail "the second copy wrote to the settings store"

step "a copy killed with SIGKILL does not block the next start"
kill -KILL "$first"
wait_ended "$first"
start_zodara
third=$ZPID
wait_window "$third" "$CAPTION" 438
no_message_box "$third" || fail "the start after the killed copy said the program is already running"
[ "$(window_count "$third")" -eq 1 ] || fail "the start after the killed copy shows $(window_count "$third") windows"
[ "$(stored_reminder_date)" = "$(date +%F)" ] || fail "the start after the killed copy did not record today for the update reminder"

step "a browser that the program starts runs on, as a real one does"
cat >"$E2E_DIR/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$1" >>"$BROWSER_LOG"
echo \$\$ >"$E2E_DIR/browser.pid"
exec sleep 600
EOF
wait_active "$WIN"
choose_menu_item "$third" h o
expect_next_page help-web-page "main window, Help, Online Help"
browser_started() { [ -s "$E2E_DIR/browser.pid" ]; }
wait_for 10 "the browser to start" browser_started
browser=$(cat "$E2E_DIR/browser.pid")
DESKTOP_PIDS="$DESKTOP_PIDS $browser"

step "the browser holds nothing that the program made"
# What a process's descriptors above the standard three lead to, one a line. The journey's own
# reach the browser through the program; anything more is the program's.
descriptor_targets() {
    local fd
    for fd in /proc/"$1"/fd/*; do
        [ "${fd##*/}" -gt 2 ] && readlink "$fd"
    done | sort -u
}
leaked=$(comm -23 <(descriptor_targets "$browser") <(descriptor_targets $$))
[ -z "$leaked" ] || fail "the browser holds descriptors of the program: $leaked"

step "once the program has ended, the next start runs beside the browser"
kill -TERM "$third"
wait_ended_cleanly "$third"
running "$browser" || fail "the browser ended with the program"
start_zodara
fourth=$ZPID
wait_window "$fourth" "$CAPTION" 438
no_message_box "$fourth" || fail "the start beside the browser said the program is already running"
expect_no_further_address
pass
