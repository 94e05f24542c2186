#pragma once

#include <QString>

#include <memory>
#include <vector>

// The rule that only one copy of the program runs per user, held by lock files for as long as
// the process lives. A lock left by a crashed or killed copy is recognised as stale and taken
// over; of two copies starting at once exactly one gets it.
class SingleInstance final {
public:
    enum class Outcome {
        First,          // this copy holds the lock
        AlreadyRunning, // another live copy holds it
        Unguarded,      // no place could hold a lock: run without the rule
    };

    SingleInstance();
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Claims a lock in every place where one can live: the user's runtime folder when it is
    // the user's own and closed to others, and a folder of the same kind in the temporary
    // folder, named after the user's id (made when missing). Two copies started with different
    // runtime folders, or none, still meet in the second place; a place that cannot hold a lock
    // (read-only, not the user's) is passed over.
    Outcome Claim();

private:
    class HeldLock;
    std::vector<std::unique_ptr<HeldLock>> locks_;
};
