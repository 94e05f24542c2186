#pragma once

#include "engine/RandomSource.h"

#include <cstdint>
#include <string>

// One reading as the reading window shows it.
struct Reading {
    std::int16_t Number = 0; // 1..360, the reading number
    int Degree = 0;          // 1..30 within the sign
    std::string Sign;        // UTF-8 texts of the number's record
    std::string Symbol;
    std::string Interpretation; // may be empty
    int PictureIndex = 0;       // 1..8
};

// Builds the reading of a number from 1 to 360 with a picture chosen by one draw from the
// random source. Other numbers throw std::out_of_range: callers refuse them before asking.
Reading MakeReading(std::int16_t number, const RandomSource& random);

// "14º Taurus": the degree, the masculine ordinal indicator U+00BA, one space, the sign.
std::string HeadingText(const Reading& reading);

// The reading number in plain decimal digits, "44".
std::string NumberText(const Reading& reading);
