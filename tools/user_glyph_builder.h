// The user glyph file FONT: 92 glyphs of 16 x 16, one bit a pixel, 32 bytes
// each (2 bytes a row, left half first, bit 7 leftmost), from a pixel-art
// sheet of pictures glyph00..glyph91.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/data_kinds.h"

constexpr int UserGlyphFileGlyphs = 92;
constexpr int UserGlyphFileSize = UserGlyphFileGlyphs * 32;
static_assert(UserGlyphFileSize == 2944);

bool BuildUserGlyphFile(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
