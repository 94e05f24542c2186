#!/bin/sh
# Runs a command in a network namespace of its own. The program's single-instance name lives in
# the network namespace, so a test that starts the program meets neither a copy that the user
# runs nor one that another test starts. A user without the right to make one gets it inside a
# user namespace of their own; where neither is allowed, the command runs as it is.
#   own_network.sh command [arguments...]
if unshare --net true 2>/dev/null; then
    exec unshare --net "$@"
fi
if unshare --net --map-current-user true 2>/dev/null; then
    exec unshare --net --map-current-user "$@"
fi
echo "own_network.sh: no network namespace of its own; other copies of the program may meet this one" >&2
exec "$@"
