// Glyphs of 16 rows: full-width characters 16 pixels wide (2 bytes a row,
// left half first), half-width ones 8 pixels wide (1 byte a row); bit 7 is
// the leftmost pixel and a set bit is ink. They are rendered from the Mincho
// font on demand, except for the two JIS rows 0x76 and 0x77, which the game
// fills with glyphs of its own. Rendered glyphs are kept, by character and
// font, until the font is opened or closed again.
#pragma once

#include <cstdint>

constexpr int kFullGlyphBytes = 32;
constexpr int kHalfGlyphBytes = 16;
constexpr int kUserGlyphCount = 188;

// JIS 0x7621..0x767E, then 0x7721..0x777E. Zero at start.
extern uint8_t UserGlyphTable[kUserGlyphCount][kFullGlyphBytes];

void GetGlyph(unsigned jis, uint8_t out[kFullGlyphBytes]);
void SetUserGlyph(unsigned jis, const uint8_t glyph[kFullGlyphBytes]);
void RenderHalfGlyph(uint8_t byte, uint8_t out[kHalfGlyphBytes]);

// The Shift-JIS code (lead byte high) of a JIS X 0208 code.
unsigned JisToSjis(unsigned jis);

// The glyph font, opened when the screens are made and closed when they are
// released.
bool OpenGlyphRendering();
void CloseGlyphRendering();
