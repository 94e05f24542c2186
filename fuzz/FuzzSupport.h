#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// Ends the run with a message when a property of the code under test fails; libFuzzer takes
// the abort as a crash and keeps the input that caused it.
inline void Require(bool holds, const char* property)
{
    if (!holds) {
        std::fprintf(stderr, "property failed: %s\n", property);
        std::abort();
    }
}

// The input as UTF-16 code units, two bytes each, little-endian; an odd last byte is left
// out. Every code unit is possible, lone surrogates included, as a text box may hold them.
inline std::u16string Utf16FromBytes(const std::uint8_t* data, std::size_t size)
{
    std::u16string text(size / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    }
    return text;
}
