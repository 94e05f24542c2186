#include "engine/Reading.h"

#include "engine/SymbolTable.h"

namespace {

constexpr int kPictureCount = 8;

int DegreeWithinSign(int number)
{
    const int remainder = number % SymbolTable::kDegreesPerSign;
    return remainder == 0 ? SymbolTable::kDegreesPerSign : remainder;
}

} // namespace

Reading MakeReading(std::int16_t number, const RandomSource& random)
{
    const SymbolRecord record = SymbolTable::Record(number);
    Reading reading;
    reading.Number = number;
    reading.Degree = DegreeWithinSign(number);
    reading.Sign = std::string(record.Sign);
    reading.Symbol = std::string(record.Symbol);
    reading.Interpretation = std::string(record.Interpretation);
    reading.PictureIndex = DrawIndex(random(), kPictureCount) + 1;
    return reading;
}

std::string HeadingText(const Reading& reading)
{
    return std::to_string(reading.Degree) + "\u00BA " + reading.Sign;
}

std::string NumberText(const Reading& reading)
{
    return std::to_string(reading.Number);
}
