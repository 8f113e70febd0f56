// The fixed colours of the unification picture "A:PRE_END.Q7": 255 entries
// of (blue, red, green) with 8-bit components, as the palette fades take
// them. The entries the dialogs draw with (the 16 colours at 0..15 and
// 16..31, the buttons' 135 and 136) keep their base colours, so the message
// over the picture reads as everywhere else; the others from 32 to 245,
// below the display's own colours, hold a ramp of dusk over the land from
// deep blue through crimson to gold.
//
// Declared here:
//   kUnificationColours, UnificationPalette, UnificationEntry
#pragma once

#include <array>
#include <cstdint>

constexpr int kUnificationColours = 255;

std::array<uint8_t, kUnificationColours * 3> UnificationPalette();
// The entry of the ramp at a place 0..1 along it (0 deep blue, 1 gold).
int UnificationEntry(float t);
