/*
 * Turns Shift-JIS text into pixels of a Picture, at full size or squeezed. Each drawing loop asks
 * ReadGlyph for one character, which fills the bitmap and says how many bytes to skip, then tests
 * its dots and moves x on by the glyph's width. The width functions do the same sums without
 * drawing. OpenToolGlyphs opens the font and comes first.
 */
#include "tools/glyph_text.h"

#include <algorithm>
#include <iterator>

#include "baselib/glyph.h"
#include "baselib/text.h"
#include "host/host.h"

bool OpenToolGlyphs() { return OpenGlyphRendering(); }

namespace {

constexpr int kNarrowWidth = 13, kNarrowGap = 1;

// The glyph of the character at sjis[i]: its bits, width (8 or 16) and the
// bytes it takes.
size_t ReadGlyph(const std::string& sjis, size_t i, uint8_t (&glyph)[kFullGlyphBytes], int& width) {
    const uint8_t lead = static_cast<uint8_t>(sjis[i]);
    std::fill(std::begin(glyph), std::end(glyph), 0);
    // A lead byte that ends the string has no partner and is drawn as a half-width glyph, so
    // nothing is read past the end and the loops still advance.
    if (IsSjisLeadByte(lead) && i + 1 < sjis.size()) {
        GetGlyph(SjisToJis(static_cast<uint16_t>(lead << 8 | static_cast<uint8_t>(sjis[i + 1]))), glyph);
        width = 16;
        return 2;
    }
    RenderHalfGlyph(lead, glyph);
    width = 8;
    return 1;
}

bool GlyphBit(const uint8_t (&glyph)[kFullGlyphBytes], int width, int row, int col) {
    // Rows are one or two bytes long, with the leftmost dot in the highest bit.
    return (glyph[row * (width / 8) + col / 8] & (0x80 >> (col & 7))) != 0;
}

}  // namespace

void DrawGlyphText(Picture& picture, const std::string& sjis, int x, int y, int colour, int scale) {
    for (size_t i = 0; i < sjis.size();) {
        uint8_t glyph[kFullGlyphBytes];
        int width = 8;
        i += ReadGlyph(sjis, i, glyph, width);
        for (int row = 0; row < 16; ++row)
            for (int col = 0; col < width; ++col)
                if (GlyphBit(glyph, width, row, col))
                    for (int sy = 0; sy < scale; ++sy)
                        for (int sx = 0; sx < scale; ++sx)
                            picture.Set(x + col * scale + sx, y + row * scale + sy, static_cast<uint8_t>(colour));
        x += width * scale;
    }
}

void DrawNarrowGlyphText(Picture& picture, const std::string& sjis, int x, int y, int colour) {
    for (size_t i = 0; i < sjis.size();) {
        uint8_t glyph[kFullGlyphBytes];
        int width = 8;
        i += ReadGlyph(sjis, i, glyph, width);
        const int narrow = width * kNarrowWidth / 16;
        for (int row = 0; row < 16; ++row)
            for (int col = 0; col < narrow; ++col) {
                bool set = false;
                // Each narrow column joins the source columns that fall on it: at 16 to 13, column
                // 4 takes 4 and 5, and either one sets it.
                for (int from = col * width / narrow; from < (col + 1) * width / narrow; ++from)
                    set = set || GlyphBit(glyph, width, row, from);
                if (set)
                    picture.Set(x + col, y + row, static_cast<uint8_t>(colour));
            }
        x += narrow + kNarrowGap;
    }
}

int NarrowGlyphTextWidth(const std::string& sjis) {
    int width = 0;
    for (size_t i = 0; i < sjis.size();) {
        const bool full = IsSjisLeadByte(static_cast<uint8_t>(sjis[i])) && i + 1 < sjis.size();
        // A full glyph adds 13 + 1 and a half one 6 + 1; the last gap is taken off below.
        width += (full ? 16 : 8) * kNarrowWidth / 16 + kNarrowGap;
        i += full ? 2 : 1;
    }
    return width > 0 ? width - kNarrowGap : 0;
}

// A two-byte character is 16 wide, so 8 a byte holds for both kinds.
int GlyphTextWidth(const std::string& sjis) { return static_cast<int>(sjis.size()) * 8; }

bool ToSjis(const std::string& utf8, std::string& sjis) {
    sjis = host::Utf8ToSjis(utf8);
    return sjis.find('?') == std::string::npos || utf8.find('?') != std::string::npos;
}
