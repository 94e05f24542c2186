#pragma once

#include <QLockFile>

#include <memory>

// The rule that only one copy of the program runs per user, held by a lock file in the user's
// runtime folder for as long as the process lives. A lock left by a crashed or killed copy is
// recognised as stale and taken over; of two copies starting at once exactly one gets it.
class SingleInstance final {
public:
    enum class Outcome {
        First,          // this copy holds the lock
        AlreadyRunning, // another live copy holds it
        Unguarded,      // no lock could be made (folder not writable): run without the rule
    };

    Outcome Claim();

    // Where the lock lives: the per-user runtime folder, else the temporary folder with the
    // user's name in the file name.
    static QString LockPath();

private:
    std::unique_ptr<QLockFile> lock_;
};
