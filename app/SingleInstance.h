#pragma once

#include <memory>

class QSocketNotifier;

// The rule that only one copy of the program runs per user, held for as long as the process
// lives by a listening socket in Linux's abstract namespace, named after the program and the
// user's id. No environment variable moves the name and nothing is written to disk; the kernel
// frees the name however the holder ends, so no lock is ever stale; and binding it is atomic, so
// of two copies starting at once exactly one gets it.
//
// The name belongs to the network namespace: copies of one user meet across every display and
// session of the machine, but a copy inside another network namespace (a sandbox without the
// host's network, `unshare -n`) runs beside them unseen.
class SingleInstance final {
public:
    enum class Outcome {
        First,          // this copy holds the name
        AlreadyRunning, // another live copy of this user holds it
        Unguarded,      // the name is held by another user, or cannot be had: run without the rule
    };

    SingleInstance();
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the name when it is free. When it is taken, asks the holder who it is: any user can
    // bind a name in the abstract namespace, and someone else's copy (or someone squatting the
    // name) never keeps this user from the program.
    Outcome Claim();

private:
    int socket_ = -1;
    // Accepts and closes at once the connections of later copies asking who holds the name.
    std::unique_ptr<QSocketNotifier> askers_;
};
