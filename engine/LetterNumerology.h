#pragma once

#include <cstdint>
#include <string_view>

// The Pythagorean letter table: A = 1 ... I = 9, J = 1 again. Only the 26 capitals A to Z
// (codes 65 to 90) count; every other code unit, lower-case letters included, is worth 0.
int LetterValue(char16_t c);

// The reading number of a text (UTF-16 code units, as the text box holds them): the letter
// values summed, then folded into 1..360 as ((sum - 1) mod 360) + 1, so 360 stays 360 and
// 361 becomes 1. A text without any capital A to Z gives 0. Texts of any length are summed
// without overflow. The whole text is summed: spaces are worth 0, so trimming them from its
// ends first would change nothing.
std::int16_t ComputeReadingNumber(std::u16string_view text);
