# Shared by the end-to-end journeys, which drive the built zodara program on a real X server.
# Source it with the journey's arguments:  . lib.sh /path/to/zodara [product-folder-address]
#
# It gives each journey a private X server (Xvfb) with a window manager (openbox), a private
# home with its own settings, runtime and temporary folders, and a stand-in `xdg-open` first on
# PATH that records every address the program hands to the browser, one line per call. Everything it
# starts is ended, and everything it makes is removed, when the journey exits.
#
# Needs: Xvfb (with xkbcomp), openbox, xdotool, xprop and xwininfo (x11-utils), xclip.

# The variables set here are read by the journeys that source this file.
# shellcheck disable=SC2034

set -u

ZODARA="${1:?usage: $0 /path/to/zodara [product-folder-address]}"
FOLDER="${2:-https://www.example.com/software/zodara/}"

# E2E_DESKTOP=none: the journey brings its own display server, and no Xvfb or window manager
# is started.
E2E_DESKTOP="${E2E_DESKTOP:-xvfb}"

# What a journey needs that it cannot do without: without it the journey is skipped, not failed.
tools="xdotool xprop xwininfo xclip"
[ "$E2E_DESKTOP" = none ] || tools="Xvfb xkbcomp openbox $tools"
for tool in $tools; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (scripts/ensure-tools installs it)" >&2
        exit 77
    fi
done
[ -x "$ZODARA" ] || { echo "FAIL: $ZODARA is not an executable program" >&2; exit 1; }

E2E_DIR="$(mktemp -d "${TMPDIR:-/tmp}/zodara-e2e.XXXXXX")"
BROWSER_LOG="$E2E_DIR/browser.log"
# The settings file as it stood at each call of the browser, one copy after another.
BROWSER_SETTINGS_LOG="$E2E_DIR/browser-settings.log"
XVFB_PID=""
OPENBOX_PID=""
ZODARA_PIDS=""
# Further programs that a journey starts for the desktop (a session bus, a screen reader), ended
# after the program and before the desktop, the last started first.
DESKTOP_PIDS=""

# ---------------------------------------------------------------------------------------------
# Reporting

E2E_STARTED=$(date +%s%N)
# Progress, with the seconds since the journey began.
step() { printf -- "-- %6.2fs %s\n" "$(( ($(date +%s%N) - E2E_STARTED) / 10000000 ))e-2" "$*"; }

# Ends the journey as failed, with what the screen and the browser showed at that moment.
fail() {
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ] && [ -n "$XVFB_PID" ]; then
        echo "Windows on the screen:" >&2
        xwininfo -root -tree 2>/dev/null | grep -E '"Zodara' >&2
    fi
    echo "Addresses sent to the browser:" >&2
    cat "$BROWSER_LOG" >&2 2>/dev/null
    local log
    for log in "$E2E_DIR"/xvfb.log "$E2E_DIR"/openbox.log "$E2E_DIR"/zodara-*.log; do
        [ -s "$log" ] && { echo "Output of ${log##*/}:" >&2; cat "$log" >&2; }
    done
    exit 1
}

pass() { echo "PASS: ${0##*/}"; exit 0; }

# Runs a command every tenth of a second until it succeeds; false when it has not succeeded
# after the given number of seconds.  poll_until SECONDS command [arguments...]
poll_until() {
    local deadline=$(( $(date +%s%N) + $1 * 1000000000 ))
    shift
    until "$@"; do
        [ "$(date +%s%N)" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# The same, but fails the journey when the time runs out.
# wait_for SECONDS "what is awaited" command [arguments...]
wait_for() {
    local seconds="$1" what="$2"
    shift 2
    poll_until "$seconds" "$@" || fail "waited ${seconds}s in vain for: $what"
}

# Seconds since the epoch, with fractions.
now() { date +%s.%N; }

# True while the process runs (a process that has ended but was not yet waited for counts as ended).
running() {
    local state
    [ -n "$1" ] || return 1
    state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1) || return 1
    [ -n "$state" ] && [ "$state" != Z ] && [ "$state" != X ]
}
ended() { ! running "$1"; }

# ---------------------------------------------------------------------------------------------
# The private desktop

cleanup() {
    local pid
    for pid in $ZODARA_PIDS; do
        kill -TERM "$pid" 2>/dev/null
    done
    for pid in $ZODARA_PIDS; do
        poll_until 5 ended "$pid" || kill -KILL "$pid" 2>/dev/null
    done
    for pid in $DESKTOP_PIDS; do
        kill -TERM "$pid" 2>/dev/null
        poll_until 5 ended "$pid" || kill -KILL "$pid" 2>/dev/null
    done
    [ -n "$OPENBOX_PID" ] && kill "$OPENBOX_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$E2E_DIR"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

export HOME="$E2E_DIR/home"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_RUNTIME_DIR="$E2E_DIR/runtime"
export TMPDIR="$E2E_DIR/tmp"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$TMPDIR" "$E2E_DIR/bin"
chmod 0700 "$XDG_RUNTIME_DIR"
SETTINGS_FILE="$XDG_CONFIG_HOME/zodara.conf"

# The stand-in browser. Qt starts it with the address as its one argument, without a shell.
cat >"$E2E_DIR/bin/xdg-open" <<EOF
#!/bin/sh
{ cat "$SETTINGS_FILE" 2>/dev/null; echo "--"; } >>"$BROWSER_SETTINGS_LOG"
printf '%s\n' "\$1" >>"$BROWSER_LOG"
EOF
chmod +x "$E2E_DIR/bin/xdg-open"
: >"$BROWSER_LOG"
export PATH="$E2E_DIR/bin:$PATH"
# Nothing of the real desktop session may take part: no other browser, no session manager.
unset BROWSER DEFAULT_BROWSER SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI
export QT_QPA_PLATFORM=xcb
# xdotool reads the text it types in the locale's encoding, and Qt wants a UTF-8 locale.
export LC_ALL=C.UTF-8

# Xvfb picks a free display number itself and writes it to the file once it takes clients.
# E2E_SCREEN (width x height) gives a larger screen, for windows drawn at a higher scale.
start_x_server() {
    : >"$E2E_DIR/display"
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1280x1024}x24" -nolisten tcp 3>"$E2E_DIR/display" \
        >>"$E2E_DIR/xvfb.log" 2>&1 &
    XVFB_PID=$!
    wait_for 20 "the X server" display_ready
    DISPLAY=":$(head -n1 "$E2E_DIR/display")"
    export DISPLAY
}
display_ready() { grep -q '^[0-9]' "$E2E_DIR/display" 2>/dev/null; }

# The window manager announces itself on the root window once it manages the screen. An X
# server that takes the question but never answers counts as no answer.
window_manager_ready() {
    timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
window_manager_settled() { window_manager_ready || ended "$OPENBOX_PID"; }

# A desktop whose window manager ends, or does not manage the screen within ten seconds, is
# started afresh, X server and all, on whichever display is free then: three times in all. (Seen
# under load: the window manager could not reach a fresh X server, and the journey then waited
# on that server until its time ran out.) What each attempt printed stays in xvfb.log and
# openbox.log for the report.
start_desktop() {
    local attempt
    for attempt in 1 2 3; do
        echo "== attempt $attempt" | tee -a "$E2E_DIR/xvfb.log" >>"$E2E_DIR/openbox.log"
        start_x_server
        openbox --sm-disable >>"$E2E_DIR/openbox.log" 2>&1 &
        OPENBOX_PID=$!
        poll_until 10 window_manager_settled
        window_manager_ready && return 0
        step "the desktop did not come up on $DISPLAY (attempt $attempt)"
        kill "$OPENBOX_PID" "$XVFB_PID" 2>/dev/null
        wait "$OPENBOX_PID" "$XVFB_PID" 2>/dev/null
    done
    fail "the window manager did not come up"
}
[ "$E2E_DESKTOP" = none ] || start_desktop

# Puts é and É on a spare key of the X server's keyboard, for the program started afterwards.
# Without it xdotool binds a spare key for each such letter and unbinds it right after the
# keystroke; a busy program that reads the keyboard map only then finds nothing on the key.
# (xkbcomp comes with Xvfb.)
add_eacute_key() {
    local keymap="$E2E_DIR/keymap.xkb"
    xkbcomp -xkb "$DISPLAY" "$keymap" 2>/dev/null || fail "could not read the keyboard map"
    grep -q '^ *key <I255> ' "$keymap" || fail "the keyboard map has no spare key <I255>"
    sed -i 's/^\( *key <I255> *{\).*$/\1 [ eacute, Eacute ] };/' "$keymap"
    xkbcomp "$keymap" "$DISPLAY" 2>/dev/null || fail "could not load the keyboard map"
}

# ---------------------------------------------------------------------------------------------
# The program

ZODARA_COUNT=0

# Starts the program in the background, as a desktop starts it; its process id is left in ZPID.
# A script's background job would start with SIGINT ignored, which the program keeps ignored.
start_zodara() {
    ZODARA_COUNT=$((ZODARA_COUNT + 1))
    env --default-signal=INT "$ZODARA" >"$E2E_DIR/zodara-$ZODARA_COUNT.log" 2>&1 &
    ZPID=$!
    ZODARA_PIDS="$ZODARA_PIDS $ZPID"
}

# Waits for the process to end and leaves its exit status in EXIT_STATUS.
wait_ended() {
    wait_for "${2:-10}" "process $1 to end" ended "$1"
    wait "$1" 2>/dev/null
    EXIT_STATUS=$?
}

# Waits for the process to end and fails the journey unless it ended with status 0.
# wait_ended_cleanly PID [SECONDS] ["what the process is"]
wait_ended_cleanly() {
    wait_ended "$1" "${2:-10}"
    [ "$EXIT_STATUS" -eq 0 ] || fail "${3:-the program} ended with status $EXIT_STATUS"
}

# ---------------------------------------------------------------------------------------------
# Windows

CAPTION='Zodara v1.15'
BOX_TITLE='Zodara'

# The visible windows of a process, whatever their title (menus and message boxes included).
windows_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null; }

# The visible windows of a process with exactly this title.
titled_windows_of() {
    local pattern
    pattern="^$(printf '%s' "$2" | sed 's/[].[^$*+?(){}|\\]/\\&/g')\$"
    xdotool search --all --onlyvisible --pid "$1" --name "$pattern" 2>/dev/null
}

# Reads a window's place and size into GX, GY (top left of its own area, below any frame the
# window manager adds) and GW, GH.
geometry() {
    local info
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    GX=$(printf '%s\n' "$info" | awk '/Absolute upper-left X:/ {print $4}')
    GY=$(printf '%s\n' "$info" | awk '/Absolute upper-left Y:/ {print $4}')
    GW=$(printf '%s\n' "$info" | awk '/^  Width:/ {print $2}')
    GH=$(printf '%s\n' "$info" | awk '/^  Height:/ {print $2}')
    [ -n "$GW" ]
}

# Prints the visible window of the process with this title and width, if there is one.
# The program's windows share their caption and differ in width.
find_window() {
    local id
    for id in $(titled_windows_of "$1" "$2"); do
        geometry "$id" && [ "$GW" = "$3" ] && { echo "$id"; return 0; }
    done
    return 1
}

# Waits for that window and leaves its id in WIN.  wait_window PID TITLE WIDTH [SECONDS]
wait_window() {
    wait_for "${4:-15}" "a window \"$2\" $3 px wide" find_window "$1" "$2" "$3" >/dev/null
    WIN=$(find_window "$1" "$2" "$3")
}

no_window() { ! find_window "$1" "$2" "$3" >/dev/null; }
wait_window_gone() {
    wait_for "${4:-10}" "the window \"$2\" $3 px wide to go" no_window "$1" "$2" "$3"
}

window_count() { windows_of "$1" | wc -l; }

# Waits until the message box "Zodara" of the process is up; its id is left in BOX.
wait_message_box() {
    wait_for "${2:-10}" "a message box titled \"$BOX_TITLE\"" has_message_box "$1"
    BOX=$(titled_windows_of "$1" "$BOX_TITLE" | head -n1)
}
has_message_box() { [ -n "$(titled_windows_of "$1" "$BOX_TITLE")" ]; }
no_message_box() { ! has_message_box "$1"; }

is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# Keys go to the window with the keyboard focus: wait until the window manager gave it to this one.
wait_active() { wait_for "${2:-10}" "window $1 to take the keyboard focus" is_active "$1"; }

# Presses keys (xdotool key names) in the active window.
press() { xdotool key "$@"; }

# Opens a menu of the active window by its access key, and waits for its popup.
open_menu() {
    local pid="$1" letter="$2" before
    before=$(window_count "$pid")
    press "alt+$letter"
    wait_for 5 "the menu alt+$letter to open" more_windows_than "$pid" "$before"
}
more_windows_than() { [ "$(window_count "$1")" -gt "$2" ]; }

# Chooses an item of a menu by the menu's and the item's access keys.
choose_menu_item() {
    local pid="$1" before
    before=$(window_count "$pid")
    open_menu "$pid" "$2"
    press "$3"
    wait_for 5 "the menu alt+$2 to close" windows_at_most "$pid" "$before"
}
windows_at_most() { [ "$(window_count "$1")" -le "$2" ]; }

# Clicks at a place given in twips (15 to a pixel) relative to the client area of a window.
# The client area lies at the bottom of the window, below the menu bar if there is one, and is
# CLIENT_HEIGHT_TWIPS high.  click_twips WINDOW CLIENT_HEIGHT_TWIPS LEFT TOP
click_twips() {
    point_twips "$@"
    xdotool click 1
}
# Moves the pointer there without clicking.  point_twips WINDOW CLIENT_HEIGHT_TWIPS LEFT TOP
point_twips() {
    geometry "$1" || fail "window $1 is gone"
    local x=$((GX + $3 / 15)) y=$((GY + GH - $2 / 15 + $4 / 15))
    # Not `mousemove --sync`: it waits for a motion that never comes when the pointer is
    # already there.
    xdotool mousemove "$x" "$y"
    wait_for 5 "the pointer to reach $x,$y" pointer_at "$x" "$y"
}
pointer_at() { xdotool getmouselocation 2>/dev/null | grep -q "^x:$1 y:$2 "; }

# Puts TEXT on the clipboard, held by another program, and waits until it is served: xclip takes
# the clipboard only once it has gone to the background, and a paste before that finds the
# clipboard empty.  fill_clipboard TEXT
fill_clipboard() {
    printf '%s' "$1" | xclip -selection clipboard -i
    wait_for 5 "xclip to hold the clipboard" clipboard_holds "$1"
}
clipboard_holds() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }

# ---------------------------------------------------------------------------------------------
# The browser's record

address_count() { grep -c '' "$BROWSER_LOG"; }
page_address() { printf '%s' "${FOLDER}ssd.php?page=$1"; }
addresses_at_least() { [ "$(address_count)" -ge "$1" ]; }

# Waits for the next address and checks that it is exactly the expected one.
# expect_next_address EXPECTED DESCRIPTION
EXPECTED_ADDRESSES=0
expect_next_address() {
    EXPECTED_ADDRESSES=$((EXPECTED_ADDRESSES + 1))
    wait_for 10 "the browser to be asked for $2" addresses_at_least "$EXPECTED_ADDRESSES"
    local got
    got=$(sed -n "${EXPECTED_ADDRESSES}p" "$BROWSER_LOG")
    [ "$got" = "$1" ] || fail "$2 sent \"$got\", expected \"$1\""
    step "$2 -> $got"
}
expect_next_page() { expect_next_address "$(page_address "$1")" "$2"; }

# Each click sends its address once: no address beyond those expected so far.
expect_no_further_address() {
    [ "$(address_count)" -eq "$EXPECTED_ADDRESSES" ] \
        || fail "the browser got $(address_count) addresses, expected $EXPECTED_ADDRESSES"
}

# ---------------------------------------------------------------------------------------------
# The settings store: an INI file; keys and values are kept with each character code raised by 5.

shift_text() {
    local text="$1" by="$2" out="" i code char
    for ((i = 0; i < ${#text}; i++)); do
        printf -v code '%d' "'${text:i:1}"
        printf -v code '\\0%03o' $((code + by))
        printf -v char '%b' "$code"
        out+="$char"
    done
    printf '%s' "$out"
}
encode_setting() { shift_text "$1" 5; }
decode_setting() { shift_text "$1" -5; }

REMINDER_KEY="$(encode_setting Duration)"

# Writes the reminder's date as the program itself writes it: Qt puts a value in quotes when it
# holds a ';' (an encoded 6), and reads any quoted value back as it stands.
write_reminder_date() {
    printf '[Settings]\n%s="%s"\n' "$REMINDER_KEY" "$(encode_setting "$1")" >"$SETTINGS_FILE"
}

# Prints the decoded reminder date of a settings file.
reminder_date_in() {
    local value
    value=$(sed -n "s/^$REMINDER_KEY=//p" "$1" 2>/dev/null | head -n1)
    value="${value#\"}"
    value="${value%\"}"
    decode_setting "$value"
}
stored_reminder_date() { reminder_date_in "$SETTINGS_FILE"; }

# ---------------------------------------------------------------------------------------------
# The table of the 360 readings, one a line: /* NNN Sign D */ {"symbol", "interpretation"},
SYMBOL_TABLE="$(dirname "${BASH_SOURCE[0]}")/../../engine/SymbolTableData.inc"

# Prints the number of the record whose symbol sentence (field 1) or interpretation (field 2) is
# the longest, or the shortest, in characters.  record_by_length 1|2 longest|shortest
record_by_length() {
    local field="$1" want="$2" best="" best_length=0 line number text
    while IFS= read -r line; do
        number=$(printf '%s' "$line" | sed -n 's/^\/\* \([0-9]*\) .*/\1/p')
        [ -n "$number" ] || continue
        if [ "$field" = 1 ]; then
            text=$(printf '%s' "$line" | sed 's/^[^{]*{"\([^"]*\)", .*/\1/')
        else
            text=$(printf '%s' "$line" | sed 's/^[^{]*{"[^"]*", "\(.*\)"},$/\1/')
        fi
        # Characters, not bytes: the locale is UTF-8 (set above).
        if [ -z "$best" ] || { [ "$want" = longest ] && [ "${#text}" -gt "$best_length" ]; } \
            || { [ "$want" = shortest ] && [ "${#text}" -lt "$best_length" ]; }; then
            best=$((10#$number))
            best_length=${#text}
        fi
    done <"$SYMBOL_TABLE"
    echo "$best"
}

# A text whose capitals add up to the reading number (1 to 360): as many I (worth 9) as fit,
# then the letter worth the rest (A = 1 to H = 8).
text_for_reading() {
    local nines=$(($1 / 9)) rest=$(($1 % 9)) text=""
    [ "$nines" -eq 0 ] || text=$(printf 'I%.0s' $(seq "$nines"))
    [ "$rest" -eq 0 ] || text="$text$(printf '%s' ABCDEFGH | cut -c"$rest")"
    printf '%s' "$text"
}
