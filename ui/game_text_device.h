// The game's own text device: the base console's characters, with the
// game's built-in digit glyphs, a wait code and a dimming code.
//
//   GameTextDevice, GameText, RenderGameGlyph, ResetGameTextState,
//   GameTextDimmed, kDimMasks
//
// In a text, 0x1A 'W' waits one unit of the display time and 0x1A 'A' n
// dims what follows (n a digit, 0 ends the dimming); neither takes room on
// the line. A 0x1A followed by anything else swallows bytes until an 'A' or
// a 'W' comes. The state lasts from one text to the next.
#pragma once

#include <cstdint>

#include "baselib/draw.h"

class GameTextDevice : public TextDevice {
public:
    void DrawChar(int x, int y, unsigned code) override;
};
extern GameTextDevice GameText;

// Dimmed glyphs keep alternate pixels of alternate rows: a checkerboard.
constexpr uint8_t kDimMasks[2] = {0xAA, 0x55};

// Renders the glyph of a code (a Shift-JIS pair with its lead byte high, or
// a byte) into a 32-byte buffer; returns its width, 8 or 16. The digits come
// from the game's own glyphs and are never emboldened; everything else is
// the base library's glyph, emboldened when the console's bold flag is on.
int RenderGameGlyph(unsigned code, uint8_t out[32]);

// Whether the text device is dimming (for tests and the layer device).
bool GameTextDimmed();
// Back to no code pending and no dimming.
void ResetGameTextState();
