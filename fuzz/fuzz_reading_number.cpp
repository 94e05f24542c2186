// The reading number of any text lies in 0..360 and is the fold of the plain sum of its
// letter values. Input: UTF-16LE code units.

#include "FuzzSupport.h"
#include "engine/LetterNumerology.h"

namespace {

// The letter table written out directly: A..I are 1..9, J..R 1..9, S..Z 1..8.
int ReferenceLetterValue(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? (c - u'A') % 9 + 1 : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::u16string text = Utf16FromBytes(data, size);

    long long sum = 0;
    for (const char16_t c : text) {
        const int value = LetterValue(c);
        Require(value == ReferenceLetterValue(c), "LetterValue matches the letter table");
        sum += value;
    }
    const int expected = sum == 0 ? 0 : static_cast<int>((sum - 1) % 360 + 1);

    const int number = ComputeReadingNumber(text);
    Require(number >= 0 && number <= 360, "the reading number lies in 0..360");
    Require(number == expected, "the reading number is the folded sum of the letter values");
    return 0;
}
