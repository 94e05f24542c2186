#pragma once

#include <cstdint>
#include <functional>

// A source of random draws: uniform single-precision numbers from 0 inclusive to 1 exclusive,
// never 1.0. The program's start-up makes one and hands it to whatever draws (the footer banner,
// the reading's picture, the exit screen's appeal); tests hand in draws of their own.
using RandomSource = std::function<float()>;

// Draws from a generator seeded from the clock, so that they differ from run to run. Copies
// share the generator and so go on with one sequence.
RandomSource ClockSeededRandomSource();

// The draw that 32 random bits give: their top 24 bits as a fraction of 2^24, so 0 for none
// and 1 - 2^-24 for all ones, the largest draw. 24 bits fill a float's mantissa exactly; a
// std::uniform_real_distribution<float> may round up to 1.0.
float DrawOfBits(std::uint32_t bits);

// A draw times a whole number from 1 to 64, worked out exactly: in double the product of a
// single-precision draw and so small a number needs no rounding, where in single precision a
// draw just below 1 times 8 could round up to 8, or a product round onto a half.
double ScaledDraw(float draw, int factor);

// Which of count equal parts of [0, 1) a draw falls in: 0 to count - 1, each as likely.
int DrawIndex(float draw, int count);
