#include "engine/RandomGenerator.h"

#include <chrono>
#include <random>
#include <utility>

namespace {

std::mt19937& Engine()
{
    static std::mt19937 engine;
    return engine;
}

std::function<float()>& TestDraws()
{
    static std::function<float()> draws;
    return draws;
}

} // namespace

namespace SharedRandom {

void SeedFromClock()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    Engine().seed(seed);
}

float Next()
{
    if (TestDraws()) {
        return TestDraws()();
    }
    // 24 random bits fill a float's mantissa exactly; the largest result is 1 - 2^-24.
    // (std::uniform_real_distribution<float> may round up to 1.0.)
    return static_cast<float>(Engine()() >> 8) * 0x1.0p-24f;
}

void SetDrawsForTesting(std::function<float()> draws)
{
    TestDraws() = std::move(draws);
}

} // namespace SharedRandom
