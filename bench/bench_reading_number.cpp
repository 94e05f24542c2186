// The reading number over texts of 1 KB, 1 MB and 64 MB, beside a plain sum of the same code
// units: the floor that any pass over the text has to pay.
#include "engine/LetterNumerology.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

std::u16string MixedText(std::size_t bytes)
{
    const std::u16string pattern = u"JOHN SMITH, Should I change my job now? \u00C9COLE 123\n";
    std::u16string text;
    text.reserve(bytes / 2 + pattern.size());
    while (text.size() * 2 < bytes) {
        text += pattern;
    }
    text.resize(bytes / 2);
    return text;
}

void ReadingNumber(benchmark::State& state)
{
    const std::u16string text = MixedText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeReadingNumber(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void PlainSumFloor(benchmark::State& state)
{
    const std::u16string text = MixedText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::uint64_t sum = 0;
        for (const char16_t c : text) {
            sum += c;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

} // namespace

BENCHMARK(ReadingNumber)->Arg(1 << 10)->Arg(1 << 20)->Arg(64 << 20);
BENCHMARK(PlainSumFloor)->Arg(1 << 10)->Arg(1 << 20)->Arg(64 << 20);
BENCHMARK_MAIN();
