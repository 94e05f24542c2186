#include "engine/RandomSource.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <random>

RandomSource ClockSeededRandomSource()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return DrawOfBits(static_cast<std::uint32_t>((*engine)())); };
}

float DrawOfBits(std::uint32_t bits)
{
    return static_cast<float>(bits >> 8) * 0x1.0p-24f;
}

double ScaledDraw(float draw, int factor)
{
    return static_cast<double>(draw) * factor;
}

int DrawIndex(float draw, int count)
{
    return static_cast<int>(ScaledDraw(draw, count));
}
