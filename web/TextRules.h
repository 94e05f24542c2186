#pragma once

#include <QString>

// Trimming throughout the program removes the space character (code 32) at both ends and
// nothing else: tabs and line breaks stay.
inline QString TrimSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' ')) {
        ++first;
    }
    while (last > first && text.at(last - 1) == QLatin1Char(' ')) {
        --last;
    }
    return text.mid(first, last - first);
}
