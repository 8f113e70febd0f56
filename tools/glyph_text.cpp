#include "tools/glyph_text.h"

#include "baselib/glyph.h"
#include "baselib/text.h"
#include "host/host.h"

bool OpenToolGlyphs() { return OpenGlyphRendering(); }

void DrawGlyphText(Picture& picture, const std::string& sjis, int x, int y, int colour, int scale) {
    for (size_t i = 0; i < sjis.size();) {
        const uint8_t lead = static_cast<uint8_t>(sjis[i]);
        uint8_t glyph[kFullGlyphBytes] = {};
        int width = 8;
        if (IsSjisLeadByte(lead) && i + 1 < sjis.size()) {
            const uint16_t code = static_cast<uint16_t>(lead << 8 | static_cast<uint8_t>(sjis[i + 1]));
            GetGlyph(SjisToJis(code), glyph);
            width = 16;
            i += 2;
        } else {
            RenderHalfGlyph(lead, glyph);
            i += 1;
        }
        const int rowBytes = width / 8;
        for (int row = 0; row < 16; ++row)
            for (int col = 0; col < width; ++col)
                if (glyph[row * rowBytes + col / 8] & (0x80 >> (col & 7)))
                    for (int sy = 0; sy < scale; ++sy)
                        for (int sx = 0; sx < scale; ++sx)
                            picture.Set(x + col * scale + sx, y + row * scale + sy, static_cast<uint8_t>(colour));
        x += width * scale;
    }
}

int GlyphTextWidth(const std::string& sjis) { return static_cast<int>(sjis.size()) * 8; }

bool ToSjis(const std::string& utf8, std::string& sjis) {
    sjis = host::Utf8ToSjis(utf8);
    return sjis.find('?') == std::string::npos || utf8.find('?') != std::string::npos;
}
