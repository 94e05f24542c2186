#include "LetterNumerology.h"

#include <algorithm>

namespace {

constexpr int kDegreesInZodiac = 360;

// Branch-free form of ((k mod 9) + 1) for k = letter - 'A' in 0..25, 0 outside: the compiler
// turns the loop below into vector code, so a long paste costs little more than reading it.
inline std::uint32_t ValueOfOffset(std::uint16_t k)
{
    const std::uint32_t isLetter = k < 26;
    const std::uint32_t value = k + 1u - 9u * (k >= 9) - 9u * (k >= 18);
    return value * isLetter;
}

std::u16string_view TrimSpaces(std::u16string_view text)
{
    const auto first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(u' ');
    return text.substr(first, last - first + 1);
}

} // namespace

int LetterValue(char16_t c)
{
    return static_cast<int>(ValueOfOffset(static_cast<std::uint16_t>(c - u'A')));
}

std::int16_t ComputeReadingNumber(std::u16string_view text)
{
    const std::u16string_view letters = TrimSpaces(text);

    // A block of at most 2^24 code units sums to at most 9 * 2^24 and fits the 32-bit
    // accumulator; blocks add into 64 bits, which no text can overflow.
    constexpr std::size_t kBlock = std::size_t{1} << 24;
    std::uint64_t sum = 0;
    for (std::size_t start = 0; start < letters.size(); start += kBlock) {
        const std::size_t end = std::min(letters.size(), start + kBlock);
        std::uint32_t blockSum = 0;
        for (std::size_t i = start; i < end; ++i) {
            blockSum += ValueOfOffset(static_cast<std::uint16_t>(letters[i] - u'A'));
        }
        sum += blockSum;
    }

    if (sum == 0) {
        return 0;
    }
    return static_cast<std::int16_t>((sum - 1) % kDegreesInZodiac + 1);
}
