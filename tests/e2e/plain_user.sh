#!/bin/bash
# A newcomer with an ordinary account, no root and nothing of the developers' set-up (no compiler
# cache, no environment of theirs), on a machine where the packages are present: in a fresh clone
# of the sources, `scripts/run` builds the program and starts it, and its main window comes up;
# then the install and package commands of README.md run as written there, in their order, and
# leave the program under a prefix in the user's home and a package in the build folder.
#
# The account's commands run as a login runs them, with a session bus of their own: without one,
# a desktop library may start a bus for the account by itself (libdbus does, through dbus-launch,
# where Debian's dbus-x11 is installed), which outlives the program and leaves files behind.
#
# Makes a user account for the purpose, so it runs only as root; it clones the sources' last
# commit (a change not yet committed is not in it). It builds the program from nothing, which
# takes minutes, so it runs in continuous integration (CI set) or when asked for.
# Usage: plain_user.sh ZODARA PRODUCT_FOLDER SOURCE_DIR
SOURCE_DIR="${3:?usage: $0 ZODARA PRODUCT_FOLDER SOURCE_DIR}"
skip() { echo "SKIP: $*" >&2; exit 77; }
[ -n "${CI:-}" ] || [ -n "${ZODARA_PLAIN_USER:-}" ] \
    || skip "a newcomer's build from a fresh clone takes minutes, so it runs only in CI (CI set) or when asked: ZODARA_PLAIN_USER=1 ctest --preset default -R e2e_plain_user"
[ "$(id -u)" -eq 0 ] || skip "the journey makes a user account, so it runs as root"
for tool in useradd userdel runuser git dbus-run-session; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
git -C "$SOURCE_DIR" rev-parse --verify -q HEAD >/dev/null || skip "$SOURCE_DIR is no git clone"
. "$(dirname "$0")/lib.sh" "$@"

ACCOUNT="zodara-e2e-$$"
ACCOUNT_HOME="/home/$ACCOUNT"
CLONE="$ACCOUNT_HOME/zodara"

# The account goes with the journey, with every process it still runs and every file it made.
end_journey() {
    cleanup
    if id "$ACCOUNT" >/dev/null 2>&1; then
        pkill -KILL -u "$ACCOUNT" 2>/dev/null
        poll_until 10 account_idle
        userdel --remove "$ACCOUNT" 2>/dev/null
    fi
}
account_idle() { ! pgrep -u "$ACCOUNT" >/dev/null; }
trap end_journey EXIT

# Runs a command line as the account, in the clone, with only what a login gives: its own
# session bus among it. Its runtime and temporary folders lie in its home, so that what is left
# in them can be seen and goes with the account.
ACCOUNT_RUNTIME="$ACCOUNT_HOME/runtime"
ACCOUNT_TMP="$ACCOUNT_HOME/tmp"
as_account() {
    runuser -u "$ACCOUNT" -- env -i HOME="$ACCOUNT_HOME" USER="$ACCOUNT" LOGNAME="$ACCOUNT" \
        SHELL=/bin/sh PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 DISPLAY="$DISPLAY" \
        XDG_RUNTIME_DIR="$ACCOUNT_RUNTIME" TMPDIR="$ACCOUNT_TMP" \
        dbus-run-session -- sh -c "cd \"\$HOME/zodara\" && $1"
}

step "a plain account with a fresh clone of the sources"
useradd --create-home --home-dir "$ACCOUNT_HOME" --shell /bin/sh "$ACCOUNT" \
    || fail "could not make the account $ACCOUNT"
git clone -q --no-hardlinks "$SOURCE_DIR" "$CLONE" || fail "could not clone $SOURCE_DIR"
mkdir -m 0700 "$ACCOUNT_RUNTIME" "$ACCOUNT_TMP"
chown -R "$ACCOUNT:" "$CLONE" "$ACCOUNT_RUNTIME" "$ACCOUNT_TMP"

step "a session of the account's that runs nothing, for what a login leaves by itself"
# A session bus makes its folder for services in the runtime folder.
as_account true || fail "the account's session did not start"
in_temporary_folders() { find "$ACCOUNT_TMP" "$ACCOUNT_RUNTIME" -mindepth 1 | sort; }
left_by_a_login=$(in_temporary_folders)

step "scripts/run builds the program and starts it"
as_account scripts/run >"$E2E_DIR/run.log" 2>&1 &
RUN_PID=$!
program_started() { pgrep -u "$ACCOUNT" -x zodara >/dev/null || ended "$RUN_PID"; }
# The whole build of the program from nothing, on whatever the machine has to spare.
poll_until 1200 program_started
ZPID=$(pgrep -u "$ACCOUNT" -x zodara) || fail "scripts/run ended without starting the program:
$(tail -n 40 "$E2E_DIR/run.log")"
wait_window "$ZPID" "$CAPTION" 438 30

step "the program ends on request, and scripts/run with it"
kill -TERM "$ZPID"
wait_for 15 "scripts/run to end" ended "$RUN_PID"
wait "$RUN_PID"
status=$?
[ "$status" -eq 0 ] || fail "scripts/run ended with status $status:
$(tail -n 40 "$E2E_DIR/run.log")"
poll_until 10 account_idle \
    || fail "the account still runs processes after the program ended: $(pgrep -a -u "$ACCOUNT")"
left=$(comm -13 <(printf '%s\n' "$left_by_a_login") <(in_temporary_folders))
[ -z "$left" ] || fail "the build or the program left this behind in the temporary folders:
$left"

step "the install and package commands of README.md, in their order"
commands=$(sed -n '/^```sh$/,/^```$/p' "$CLONE/README.md" | grep -E '^(cmake --install|cpack) ')
[ "$(printf '%s\n' "$commands" | grep -c '^cmake --install')" -eq 1 ] \
    || fail "README.md has no one install command: $commands"
[ "$(printf '%s\n' "$commands" | grep -c '^cpack')" -eq 1 ] \
    || fail "README.md has no one package command: $commands"
while IFS= read -r command; do
    step "  $command"
    as_account "$command" >>"$E2E_DIR/readme.log" 2>&1 \
        || fail "\"$command\" failed:
$(tail -n 40 "$E2E_DIR/readme.log")"
done <<<"$commands"

step "the program under the prefix in the home, and the package in the build folder"
prefix=$(printf '%s\n' "$commands" | sed -n 's/^cmake --install .*--prefix \([^ ]*\).*/\1/p')
# The README writes the home as ~, which the account's shell expanded.
# shellcheck disable=SC2088
case "$prefix" in
"~/"*) prefix="$ACCOUNT_HOME/${prefix#"~/"}" ;;
*) fail "the install command's prefix \"$prefix\" is not in the home" ;;
esac
for file in bin/zodara share/man/man1/zodara.1.gz share/doc/zodara/changelog.gz; do
    [ -f "$prefix/$file" ] || fail "$prefix/$file was not installed"
done
[ "$(stat -c %U "$prefix/bin/zodara")" = "$ACCOUNT" ] || fail "the installed program is not the user's"
ls "$CLONE"/build/zodara_*.deb >/dev/null 2>&1 || fail "no package in $CLONE/build:
$(tail -n 40 "$E2E_DIR/readme.log")"
pass
