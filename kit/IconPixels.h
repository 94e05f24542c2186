#pragma once

#include <cstdint>

// One size of the program's icon as 32-bit ARGB pixels, line after line, made at build time from
// resources/icons (see resources/IconPixels.cpp). A large size has no pixels here: it is the PNG
// file :/icons/zodara-SIZE.png among the artwork (RegisterArtwork).
struct IconPixels {
    int size;
    const std::uint32_t* pixels;
};

// From the smallest size to the largest.
extern const IconPixels kIconSizes[];
extern const int kIconSizeCount;
