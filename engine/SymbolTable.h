#pragma once

#include <string_view>

// One degree of the zodiac: its sign, its Sabian symbol sentence and an interpretation
// paragraph for the user (empty for a few degrees). Texts are UTF-8.
struct SymbolRecord {
    std::string_view Sign;
    std::string_view Symbol;
    std::string_view Interpretation;
};

namespace SymbolTable {

constexpr int kFirstRecord = 1;
constexpr int kLastRecord = 360;
constexpr int kDegreesPerSign = 30;

// The record of a degree, counted from 1 (Aries 1) to 360 (Pisces 30). Any other number is
// a programming error and throws std::out_of_range rather than reading outside the table.
SymbolRecord Record(int number);

} // namespace SymbolTable
