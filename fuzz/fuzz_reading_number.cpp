// Properties of the reading number that hold for any text, whatever the letter table says:
// code units other than the capitals A to Z change nothing, the number lies in 1..360 when the
// text holds a capital and is 0 when it holds none, and one more "I" (worth 9) moves it on by 9
// round the circle of 360. Input: UTF-16LE code units.

#include "FuzzSupport.h"
#include "engine/LetterNumerology.h"

#include <algorithm>
#include <iterator>

namespace {

bool IsCapital(char16_t c)
{
    return c >= u'A' && c <= u'Z';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::u16string text = Utf16FromBytes(data, size);
    std::u16string capitals;
    std::copy_if(text.begin(), text.end(), std::back_inserter(capitals), IsCapital);

    const int number = ComputeReadingNumber(text);
    Require(number == ComputeReadingNumber(capitals),
            "a code unit that is not a capital changes nothing");
    if (capitals.empty()) {
        Require(number == 0, "a text without a capital gives 0");
    } else {
        Require(number >= 1 && number <= 360, "a text with a capital gives 1..360");
    }
    Require(ComputeReadingNumber(text + u'I') == (number + 8) % 360 + 1,
            "appending I adds 9, modulo 360");
    return 0;
}
