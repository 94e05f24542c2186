#pragma once

#include <functional>

// The program's one source of random draws: uniform single-precision numbers from 0
// inclusive to 1 exclusive. Every random choice (the footer banner, the reading's picture,
// the exit screen's support text) draws from it.
namespace SharedRandom {

// Seeds the generator from the clock, so that the draws differ from run to run.
void SeedFromClock();

// The next draw, never 1.0.
float Next();

// Tests hand the generator their own draws; an empty function restores the real generator.
void SetDrawsForTesting(std::function<float()> draws);

} // namespace SharedRandom
