#pragma once

#include <optional>

// Zodara takes no arguments of its own; it answers the two options that every Linux program
// answers without opening a window, --help and --version, and refuses anything else.
//
// Returns the exit status when the command line has been answered and the program should end
// without starting, nothing when it should start. Opens no display: call it before the
// application object is made.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);
