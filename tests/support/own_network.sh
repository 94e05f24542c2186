#!/bin/sh
# Runs a test in a network namespace of its own. The program's single-instance name lives in the
# network namespace, so a test that starts the program meets neither a copy that the user runs
# nor one that another test starts. A user without the right to make one gets it inside a user
# namespace of their own. Where neither is allowed the test is skipped (status 77): in the shared
# namespace it would meet those copies, and fail or pass for reasons of theirs.
#   own_network.sh command [arguments...]
if ! command -v unshare >/dev/null 2>&1; then
    echo "SKIP: unshare is not installed (scripts/ensure-tools installs it), and the test needs a network namespace of its own" >&2
    exit 77
fi
if unshare --net true 2>/dev/null; then
    exec unshare --net "$@"
fi
if unshare --net --map-current-user true 2>/dev/null; then
    exec unshare --net --map-current-user "$@"
fi
echo "SKIP: this user may make no network namespace (unshare --net, also inside a user namespace, was refused), and the test needs one of its own" >&2
exit 77
