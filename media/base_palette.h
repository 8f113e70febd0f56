// The game's base palettes, as (blue, red, green) triplets for the palette
// calls: the 16 colours of the 16-colour pictures (4-bit components), and
// the 255 entries of the 256-colour display (8-bit components) whose first
// 16 are the same colours times 16, followed by the colours of the 8-bit
// pictures. The data-file writers in tools/ use the same table, so the
// pictures and the palette agree.
//
//   BasePalette16, BasePalette256, kBasePalette256Count
#pragma once

#include <array>
#include <cstdint>

constexpr int kBasePalette256Count = 255;

extern const std::array<uint8_t, 16 * 3> BasePalette16;
extern const std::array<uint8_t, kBasePalette256Count * 3> BasePalette256;
