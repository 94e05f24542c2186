#!/bin/bash
# A reading with the real screen reader, Orca (Debian's, started for the journey with its speech
# sent nowhere): what it would say is read from its debug log. The user hears the "Please Wait"
# notice, then the reading itself (degree and sign in words, symbol and number) without a Tab,
# reads the interpretation line by line with the arrows, asks Orca "Where Am I" with keypad Enter
# without losing the reading, and on the exit screen hears its appeal and every referral box's
# name as the focus comes to it, and the message that refuses an over-long name.
. "$(dirname "$0")/lib.sh" "$@"

ATSPI_LAUNCHER=/usr/libexec/at-spi-bus-launcher
for tool in orca dbus-daemon "$ATSPI_LAUNCHER"; do
    command -v "$tool" >/dev/null 2>&1 \
        || { echo "SKIP: $tool is not installed (scripts/ensure-tools installs it)" >&2; exit 77; }
done
# Orca and its AT-SPI bindings belong to Debian's own Python, whatever python3 comes first on PATH.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null \
    || { echo "SKIP: pyatspi is not installed (scripts/ensure-tools installs it)" >&2; exit 77; }
# Orca refuses to start beside another Orca of the same user, and the journey does not end the
# user's own screen reader.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "SKIP: another Orca of this user is running" >&2
    exit 77
fi

# Under AddressSanitizer, allocations keep their whole stack: Qt's AT-SPI bridge, which runs only
# here, keeps key events that a program ending before Orca answers leaves unfreed, and only a
# whole stack names the Qt function the leak suppressions list for it.
[ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"

# The reading of JOHN, number 20, as the program's table gives it.
DATA="$(dirname "$0")/../../engine/SymbolTableData.inc"
record=$(grep '^/\* 020 Aries 20 \*/' "$DATA") || fail "no record 20 in $DATA"
SYMBOL=$(printf '%s' "$record" | sed 's/^[^{]*{"\([^"]*\)", .*/\1/')
INTERPRETATION=$(printf '%s' "$record" | sed 's/^[^{]*{"[^"]*", "\(.*\)"},$/\1/')

# ---------------------------------------------------------------------------------------------
# The screen reader

ORCA_LOG="$E2E_DIR/orca-debug.log"

start_session_bus() {
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$E2E_DIR/bus" \
        >>"$E2E_DIR/dbus.log" 2>&1 &
    DESKTOP_PIDS="$! $DESKTOP_PIDS"
    wait_for 10 "the session bus" test -s "$E2E_DIR/bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$E2E_DIR/bus")
    export DBUS_SESSION_BUS_ADDRESS
    # The accessibility bus, on which the program and Orca meet.
    "$ATSPI_LAUNCHER" --launch-immediately >>"$E2E_DIR/dbus.log" 2>&1 &
    DESKTOP_PIDS="$! $DESKTOP_PIDS"
}

start_orca() {
    local settings="$HOME/.local/share/orca"
    mkdir -p "$settings"
    # No speech server: Orca logs every utterance and sends it nowhere. The log is written line
    # by line, so that each utterance can be read as soon as it is said.
    cat >"$settings/orca-customizations.py" <<'EOF'
import orca.debug
import orca.settings
orca.settings.speechServerFactory = None
orca.debug.debugFile.reconfigure(line_buffering=True)
EOF
    /usr/bin/python3 /usr/bin/orca --debug-file="$ORCA_LOG" >>"$E2E_DIR/orca.log" 2>&1 &
    DESKTOP_PIDS="$! $DESKTOP_PIDS"
    wait_for 30 "Orca to start" heard_since 0 "Screen reader on."
}

# What Orca has said, one utterance a line.
utterances() { sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' *{.*$/\1/p" "$ORCA_LOG" 2>/dev/null; }
utterance_count() { utterances | wc -l; }

# True when one of the utterances after the first N holds the text.  heard_since N TEXT
heard_since() { utterances | tail -n +"$(($1 + 1))" | grep -qF -- "$2"; }

# Starts listening: what is heard from now on counts for `hear`.
listen() { HEARD_FROM=$(utterance_count); }

# Waits until Orca has said the text since `listen`.  hear TEXT [SECONDS]
hear() {
    wait_for "${2:-20}" "Orca to say \"$1\"; it said: $(utterances | tail -n +"$((HEARD_FROM + 1))" | tr '\n' '|')" \
        heard_since "$HEARD_FROM" "$1"
    step "heard: $1"
}

# Presses a key and waits until Orca has said something since, leaving that in SAID.
press_and_hear_something() {
    listen
    press "$1"
    wait_for 10 "Orca to say anything after $1" said_something
    sleep 0.3
    SAID=$(utterances | tail -n +"$((HEARD_FROM + 1))")
}
said_something() { [ "$(utterance_count)" -gt "$HEARD_FROM" ]; }

# The program's windows are exposed to assistive technology only when asked.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_session_bus
start_orca
step "Orca is running"

# ---------------------------------------------------------------------------------------------
# The journey

listen
start_zodara
wait_window "$ZPID" "$CAPTION" 438
wait_active "$WIN"
hear "Enter Your Problem Or Name Here text"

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

step "keypad Enter is Orca's Where Am I, and the reading stays"
listen
press KP_Enter
wait_for 10 "Orca's Where Am I" grep -q "Handler is Perform the basic Where Am I" "$ORCA_LOG"
# The program takes its keys in order: once Orca reads the line that Down moves to, whatever
# keypad Enter could have done to the program is done.
press_and_hear_something Down
find_window "$ZPID" "$CAPTION" 680 >/dev/null || fail "keypad Enter closed the reading window"
no_window "$ZPID" "$CAPTION" 741 || fail "keypad Enter brought up the exit screen"

step "the exit screen: its title, its appeal, and the referral boxes' names"
listen
press Escape
wait_window "$ZPID" "$CAPTION" 741
exit_screen=$WIN
wait_active "$exit_screen"
hear "Zodara v1.15 frame"
hear "Exit push button"
hear "Veilmoor"
# From Exit the focus goes to the visit button, the icon and then through the referral box.
press Tab
sleep 0.4
press Tab
sleep 0.4
# Each box is named as the focus comes to it, and takes what the user types or pastes.
enter_box() {
    listen
    press Tab
    hear "$1"
    [ -z "${2:-}" ] || xdotool type --delay 50 -- "$2"
}
enter_box "Your Name text" Ann
enter_box "Refer A Friend Now push button"
enter_box "Your Email Address text" ann@example.org
enter_box "Friend's Email Address text" bob@example.org
enter_box "Friend's Name text"
long_name=$(printf 'N%.0s' $(seq 10000))
fill_clipboard "$long_name"
press ctrl+v

step "the over-long friend's name is refused with a message, and kept"
listen
press alt+n
hear "Please Shorten Friend's Name to 50 Characters or Fewer"
wait_message_box "$ZPID"
press Return
wait_for 10 "the message box to close" no_message_box "$ZPID"
expect_no_further_address
wait_active "$exit_screen"
# Keys a little apart, as a user presses them: each goes to Orca first and then to the program.
xdotool key --delay 300 Tab Tab Tab ctrl+a ctrl+c
wait_for 5 "the friend's name box to hold all 10,000 characters pasted" \
    clipboard_holds "$long_name"
listen
press Tab
hear "Your Message text"

step "Exit ends the program"
press alt+x
wait_ended_cleanly "$ZPID"
pass
