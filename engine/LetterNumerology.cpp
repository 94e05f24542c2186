#include "engine/LetterNumerology.h"

namespace {

constexpr int kDegreesInZodiac = 360;

} // namespace

int LetterValue(char16_t c)
{
    if (c < u'A' || c > u'Z') {
        return 0;
    }
    return (c - u'A') % 9 + 1;
}

std::int16_t ComputeReadingNumber(std::u16string_view text)
{
    // Even 2^32 code units of letter I, more than any text box holds, sum far below 2^64.
    std::uint64_t sum = 0;
    for (const char16_t c : text) {
        sum += static_cast<std::uint64_t>(LetterValue(c));
    }
    if (sum == 0) {
        return 0;
    }
    return static_cast<std::int16_t>((sum - 1) % kDegreesInZodiac + 1);
}
