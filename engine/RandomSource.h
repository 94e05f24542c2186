#pragma once

#include <functional>

// A source of random draws: uniform single-precision numbers from 0 inclusive to 1 exclusive,
// never 1.0. The program's start-up makes one and hands it to whatever draws (the footer banner,
// the reading's picture, the exit screen's appeal); tests hand in draws of their own.
using RandomSource = std::function<float()>;

// Draws from a generator seeded from the clock, so that they differ from run to run. Copies
// share the generator and so go on with one sequence.
RandomSource ClockSeededRandomSource();
