// The stored forms of the game's pictures, written from pixels 0..15:
// planar pictures of 3 or 4 planes (the width rounded up to whole 8-pixel
// groups, the pixels past the picture's width colour 0), one-bit masks and
// 16 x 16 tiles stored plane after plane.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/pixel_art.h"

// Bytes of a planar picture of w x h in 'planes' planes, w rounded up to 8.
constexpr size_t PlanarSize(int w, int h, int planes) {
    return static_cast<size_t>((w + 7) / 8) * static_cast<size_t>(planes * h);
}

std::vector<uint8_t> ToPlanar(const Picture& picture, int planes);
// Three-plane pictures (faces, stills) are shown brightened: a stored value v
// appears as colour 8 + v. True when every pixel is one of those colours
// 8..15, so that storing the low three bits keeps the picture.
bool IsBrightened(const Picture& picture);
// Rows of ceil(w / 8) bytes, bit 7 leftmost; a pixel is set when its colour
// is not 0.
std::vector<uint8_t> ToMask(const Picture& picture);
