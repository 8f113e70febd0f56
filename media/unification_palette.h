// The fixed colours of the unification picture "A:PRE_END.Q7": 255 entries
// of (blue, red, green) with 8-bit components, as the palette fades take
// them; dusk over the land, from deep blue at 0 through crimson about 128 to
// gold at 254.
//
// Declared here:
//   kUnificationColours, UnificationPalette
#pragma once

#include <array>
#include <cstdint>

constexpr int kUnificationColours = 255;

std::array<uint8_t, kUnificationColours * 3> UnificationPalette();
