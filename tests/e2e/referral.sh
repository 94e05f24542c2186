#!/bin/bash
# The exit screen's refer-a-friend box: a submit with the boxes untouched is refused with a
# message; a filled-in submit sends one address that carries every value percent-encoded
# (RFC 3986: UTF-8, upper-case hex), hostile characters included; a value longer than its box
# allows is refused with a message and stays in the box, whole.
. "$(dirname "$0")/lib.sh" "$@"

EXIT_H=4725
# The middle of the submit button, in twips relative to the exit screen's client area (the
# referral box lies at 120, 3240).
SUBMIT_AT="3727 4462"

# Percent-encodes a text as RFC 3986 asks: unreserved characters stay, every other UTF-8 octet
# becomes %XX in upper-case hex.
percent_encode() {
    local LC_ALL=C text="$1" out="" i c
    for ((i = 0; i < ${#text}; i++)); do
        c="${text:i:1}"
        case "$c" in
            [A-Za-z0-9._~-]) out+="$c" ;;
            *) out+=$(printf '%%%02X' "'$c") ;;
        esac
    done
    printf '%s' "$out"
}

add_eacute_key
start_zodara
wait_window "$ZPID" "$CAPTION" 438
main=$WIN
wait_active "$main"
step "File, Exit in the main window brings up the exit screen"
choose_menu_item "$ZPID" f x
wait_window "$ZPID" "$CAPTION" 741
exit_screen=$WIN
wait_window_gone "$ZPID" "$CAPTION" 438
wait_active "$exit_screen"

step "a submit with the boxes untouched is refused with a message"
# shellcheck disable=SC2086
click_twips "$exit_screen" $EXIT_H $SUBMIT_AT
wait_message_box "$ZPID"
wait_active "$BOX"
press Return
wait_for 10 "the message box to close" no_message_box "$ZPID"
running "$ZPID" || fail "the program ended after the refusal"
find_window "$ZPID" "$CAPTION" 741 >/dev/null || fail "the exit screen is gone after the refusal"
expect_no_further_address

step "fill in the boxes, moving with Tab (entering a box clears its placeholder)"
# The refusal put the focus in the e-mail box, the one at fault; the form's focus order is
# name, e-mail, friend's name, friend's e-mail, submit. Keys, not clicks, move the focus: the
# window manager holds a click back for a moment, and keys typed meanwhile would land in the box
# before.
wait_active "$exit_screen"
# Spaces around the name are trimmed; the ones inside are sent.
name='  Ann & Bob = #1? 100%;  '
email='a+b%c@x.y;z'
friend_name='Zoé = Éa friend?'
friend_email='friend#1@example.org'
press shift+Tab
xdotool type -- "$name"
press Tab
xdotool type -- "$email"
press Tab
xdotool type -- "$friend_name"
press Tab
xdotool type -- "$friend_email"

step "a full submit sends every value, encoded"
# The message box is never focused here, so it still holds its first text: "Your Message",
# a line break, sent as CR LF.
expected="$(page_address xqvz-refer-a-friend)"
expected+="&taf1=Ann%20%26%20Bob%20%3D%20%231%3F%20100%25%3B"
expected+="&taf2=a%2Bb%25c%40x.y%3Bz"
expected+="&taf3=Your%20Message%0D%0A"
expected+="&taf4=Zo%C3%A9%20%3D%20%C3%89a%20friend%3F"
expected+="&taf5=friend%231%40example.org"
expected+="&taf6=$(percent_encode "$FOLDER")"
# The same, from this script's own encoder: the two must agree.
[ "$(percent_encode 'Ann & Bob = #1? 100%;')" = "Ann%20%26%20Bob%20%3D%20%231%3F%20100%25%3B" ] \
    || fail "the script's own percent-encoding is wrong"
press alt+n
expect_next_address "$expected" "the referral"
no_message_box "$ZPID" || fail "a message box came up after a full submit"

step "a click on the submit button sends the same referral again"
# shellcheck disable=SC2086
click_twips "$exit_screen" $EXIT_H $SUBMIT_AT
expect_next_address "$expected" "the referral sent again"

step "an over-long friend's name is refused with a message and stays in its box"
# From the submit button, which the click left with the focus, Shift+Tab goes back to the
# friend's e-mail and then the friend's name.
long_name=$(printf 'N%.0s' $(seq 10000))
fill_clipboard "$long_name"
press shift+Tab shift+Tab ctrl+a ctrl+v
press alt+n
wait_message_box "$ZPID"
wait_active "$BOX"
# What the message says is checked where a screen reader reads it out (screen_reader.sh).
press Return
wait_for 10 "the message box to close" no_message_box "$ZPID"
expect_no_further_address
wait_active "$exit_screen"
# The refusal put the focus back in the friend's name box, the one at fault.
press ctrl+a ctrl+c
wait_for 5 "the friend's name box to hold all 10,000 characters pasted" \
    clipboard_holds "$long_name"

step "Exit ends the program"
press alt+x
wait_ended_cleanly "$ZPID"
expect_no_further_address
pass
