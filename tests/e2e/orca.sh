# shellcheck shell=bash
# Shared by the journeys with the real screen reader, Orca (Debian's, started for the journey with
# its speech sent nowhere): what it would say is read from its debug log. Source it after lib.sh;
# it starts a session bus, the accessibility bus and Orca, and leaves Orca's process id in
# ORCA_PID.

# The variables set here are read by the journeys that source this file.
# shellcheck disable=SC2034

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
    ORCA_PID=$!
    DESKTOP_PIDS="$ORCA_PID $DESKTOP_PIDS"
    wait_for 30 "Orca to start" heard_since 0 "Screen reader on."
}

# What Orca has said, one utterance a line. Orca writes some with their voice settings in a list.
utterances() { sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' *\[\?{.*$/\1/p" "$ORCA_LOG" 2>/dev/null; }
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
