#pragma once

#include <QString>

// The program's one trimming rule, which the referral form applies to what the user typed:
// the space character (code 32) goes at both ends and nothing else; tabs and line breaks stay.
// (The reading number needs none: spaces are worth nothing there.)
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
