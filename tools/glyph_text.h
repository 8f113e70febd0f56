// Text drawn into pictures with the game's own glyphs (the glyph font the
// game uses), for the labels of buttons and signs.
#pragma once

#include <string>

#include "tools/pixel_art.h"

// Opens the glyph font once; false when it cannot be opened.
bool OpenToolGlyphs();
// Draws Shift-JIS text at (x, y), each glyph pixel 'scale' pixels square.
void DrawGlyphText(Picture& picture, const std::string& sjis, int x, int y, int colour, int scale = 1);
// The width of the text in pixels before scaling.
int GlyphTextWidth(const std::string& sjis);
// The same squeezed: each glyph 13 pixels wide (its columns merged so that
// no stroke is lost), the glyphs 1 pixel apart.
void DrawNarrowGlyphText(Picture& picture, const std::string& sjis, int x, int y, int colour);
int NarrowGlyphTextWidth(const std::string& sjis);
// UTF-8 to Shift-JIS; false when a character has no Shift-JIS code.
bool ToSjis(const std::string& utf8, std::string& sjis);
