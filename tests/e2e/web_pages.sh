#!/bin/bash
# Every menu item, banner and link of every window sends exactly its page's address to the
# browser, once for each click, and leaves its window as it was.
. "$(dirname "$0")/lib.sh" "$@"

# Client-area heights in twips, for placing clicks: main window, reading window, about
# window, exit screen.
MAIN_H=4635
DISPLAY_H=6615
ABOUT_H=4095
EXIT_H=4725

# Chooses "&About Software" from the Help menu, checks that the about window stays out of the
# taskbar, checks its two links and closes it with Esc.  about_links PID OWNER_WIDTH
about_links() {
    open_menu "$1" h
    press a
    wait_window "$1" "$CAPTION" 401
    local about=$WIN
    geometry "$about"
    [ "$GH" -eq 273 ] || fail "the about window is $GH px high, expected 273"
    local states
    states=$(xprop -id "$about" _NET_WM_STATE)
    [[ "$states" == *_NET_WM_STATE_SKIP_TASKBAR* ]] \
        || fail "the about window asks for a place in the taskbar: $states"
    click_twips "$about" $ABOUT_H 1620 2130
    expect_next_page home-page "about window, \"Click here to visit Veilmoor\""
    click_twips "$about" $ABOUT_H 3660 3330
    expect_next_page fully-branded "about window, \"Click here for more details\""
    find_window "$1" "$CAPTION" 401 >/dev/null || fail "a link closed the about window"
    wait_active "$about"
    press Escape
    wait_window_gone "$1" "$CAPTION" 401
    find_window "$1" "$CAPTION" "$2" >/dev/null || fail "the window that opened the about window is gone"
}

# Goes through the Help and Donate menus that both windows carry (their update item differs
# only in its access key), then the about window they open.
# help_and_donate_menus PID "window" UPDATE_KEY WINDOW_WIDTH
help_and_donate_menus() {
    choose_menu_item "$1" h o
    expect_next_page help-web-page "$2, Help, Online Help"
    choose_menu_item "$1" h v
    expect_next_page home-page "$2, Help, Visit Us Online"
    choose_menu_item "$1" h "$3"
    expect_next_page download-web-page "$2, Help, Check for Software Update"
    press alt+d
    expect_next_page donate "$2, Donate"
    about_links "$1" "$4"
}

start_zodara
wait_window "$ZPID" "$CAPTION" 438
main=$WIN
wait_active "$main"

step "main window: banners and the introduction"
click_twips "$main" $MAIN_H 3320 352
expect_next_page home-page "main window, header banner"
click_twips "$main" $MAIN_H 3327 1387
expect_next_page fully-branded "main window, introduction text"
# Which footer banner lies on top is drawn at random once per run; it stays for the run.
click_twips "$main" $MAIN_H 3305 4267
wait_for 10 "the footer banner's page" addresses_at_least $((EXPECTED_ADDRESSES + 1))
footer_key=$(sed -n "$((EXPECTED_ADDRESSES + 1))s/.*ssd\.php?page=//p" "$BROWSER_LOG")
case "$footer_key" in
    co-brand | fully-branded) ;;
    *) fail "the main window's footer banner sent \"$(sed -n "$((EXPECTED_ADDRESSES + 1))p" "$BROWSER_LOG")\"" ;;
esac
expect_next_page "$footer_key" "main window, footer banner"
click_twips "$main" $MAIN_H 3305 4267
expect_next_page "$footer_key" "main window, footer banner clicked again"

step "main window: menus"
help_and_donate_menus "$ZPID" "main window" u 438
find_window "$ZPID" "$CAPTION" 438 >/dev/null || fail "the main window is gone"
expect_no_further_address

step "reading window: banners and the Interpretation heading"
wait_active "$main"
xdotool type "veilmoor"
press alt+z
wait_window "$ZPID" "$CAPTION" 680 20
display=$WIN
wait_active "$display"
click_twips "$display" $DISPLAY_H 5100 412
expect_next_page home-page "reading window, header banner"
click_twips "$display" $DISPLAY_H 3390 3690
expect_next_page fully-branded "reading window, \"Interpretation\""
# The reading window always shows the co-brand banner, whatever the main window shows.
click_twips "$display" $DISPLAY_H 3412 6187
expect_next_page co-brand "reading window, footer banner"

step "reading window: menus"
help_and_donate_menus "$ZPID" "reading window" c 680
expect_no_further_address

step "exit screen (reached with Esc): the visit button and the Quellora link"
wait_active "$display"
press Escape
wait_window "$ZPID" "$CAPTION" 741
exit_screen=$WIN
wait_active "$exit_screen"
click_twips "$exit_screen" $EXIT_H 3622 2317
expect_next_page home-page "exit screen, \"Click Here To Visit Veilmoor Now\""
click_twips "$exit_screen" $EXIT_H 3622 2317
expect_next_page home-page "exit screen, \"Click Here To Visit Veilmoor Now\" clicked again"
click_twips "$exit_screen" $EXIT_H 7695 4460
expect_next_page quellora "exit screen, \"Click Here To Visit Quellora\""
find_window "$ZPID" "$CAPTION" 741 >/dev/null || fail "a link closed the exit screen"

step "the exit screen's close button ends the program"
wait_active "$exit_screen"
press alt+F4
wait_ended_cleanly "$ZPID"
expect_no_further_address
pass
