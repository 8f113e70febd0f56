// The game's built-in digits: ten 8 x 16 glyphs for '0'-'9' and ten
// 16 x 16 ones for the full-width digits (Shift-JIS 0x824F-0x8258), drawn
// for the game so numbers read the same in every window whatever font the
// system has.
//
//   DigitGlyphs, BuiltInDigits
#pragma once

#include <cstdint>

struct DigitGlyphs {
    uint8_t half[10][16];  // one byte a row, bit 7 leftmost
    uint8_t full[10][32];  // two bytes a row, the left half first
};
extern const DigitGlyphs BuiltInDigits;
