#include "engine/SymbolTable.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {

struct SymbolTexts {
    std::string_view symbol;
    std::string_view interpretation;
};

// One line per degree, reviewed and edited as data: see SymbolTableData.inc.
constexpr SymbolTexts kTexts[] = {
#include "engine/SymbolTableData.inc"
};
static_assert(std::size(kTexts) == SymbolTable::kLastRecord, "one record for every degree");

constexpr std::array<std::string_view, 12> kSigns = {
    "Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

} // namespace

namespace SymbolTable {

SymbolRecord Record(int number)
{
    if (number < kFirstRecord || number > kLastRecord) {
        throw std::out_of_range("no symbol record " + std::to_string(number));
    }
    const SymbolTexts& texts = kTexts[number - 1];
    return {kSigns[(number - 1) / kDegreesPerSign], texts.symbol, texts.interpretation};
}

} // namespace SymbolTable
