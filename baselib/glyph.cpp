#include "baselib/glyph.h"

#include <cstring>

#include "host/host.h"

uint8_t UserGlyphTable[kUserGlyphCount][kFullGlyphBytes];

namespace {

constexpr unsigned kFullWidthSpace = 0x8140;

// The user table's entry of a code of the two user rows, or -1.
int UserGlyphEntry(unsigned jis) {
    if (jis >= 0x7621 && jis <= 0x767E)
        return static_cast<int>(jis - 0x7621);
    if (jis >= 0x7721 && jis <= 0x777E)
        return 94 + static_cast<int>(jis - 0x7721);
    return -1;
}

// Renders one character from the font into a glyph of 'bytesPerRow' bytes a
// row, placed in the 16-row cell by the font's metrics.
void RenderGlyph(const uint8_t* bytes, int count, int bytesPerRow, uint8_t* out) {
    std::memset(out, 0, static_cast<size_t>(16 * bytesPerRow));
    uint8_t bitmap[64] = {};
    host::RenderCharacter(bytes, count, bitmap);
    const host::FontMetrics metrics = host::GetGlyphFontMetrics();
    const int smaller = metrics.descent < metrics.externalLeading ? metrics.descent : metrics.externalLeading;
    int b = smaller - metrics.height + 16;
    if (b < 0)
        b = 0;
    if (b >= 16)
        return;
    const int top = b / 2;
    for (int row = 0; row < 16 - b && top + row < 16; ++row)
        std::memcpy(out + (top + row) * bytesPerRow, bitmap + row * 4, static_cast<size_t>(bytesPerRow));
}

}  // namespace

unsigned JisToSjis(unsigned jis) {
    const unsigned row = (jis >> 8) & 0xFF;
    const unsigned cell = jis & 0xFF;
    // The lead byte comes from the row byte (0x21..0x7E), the trail byte
    // from the cell by the row's parity.
    const unsigned lead = row <= 0x5E ? (row + 0xE1) / 2 : (row + 0x161) / 2;
    unsigned trail;
    if (row & 1)
        trail = cell + (cell < 0x60 ? 0x1F : 0x20);
    else
        trail = cell + 0x7E;
    return ((lead & 0xFF) << 8) | (trail & 0xFF);
}

void GetGlyph(unsigned jis, uint8_t out[kFullGlyphBytes]) {
    const int entry = UserGlyphEntry(jis);
    if (entry >= 0) {
        std::memcpy(out, UserGlyphTable[entry], kFullGlyphBytes);
        return;
    }
    const unsigned sjis = JisToSjis(jis);
    if (sjis == kFullWidthSpace) {
        std::memset(out, 0, kFullGlyphBytes);
        return;
    }
    const uint8_t bytes[2] = {static_cast<uint8_t>(sjis >> 8), static_cast<uint8_t>(sjis & 0xFF)};
    RenderGlyph(bytes, 2, 2, out);
}

void SetUserGlyph(unsigned jis, const uint8_t glyph[kFullGlyphBytes]) {
    const int entry = UserGlyphEntry(jis);
    if (entry >= 0)
        std::memcpy(UserGlyphTable[entry], glyph, kFullGlyphBytes);
}

void RenderHalfGlyph(uint8_t byte, uint8_t out[kHalfGlyphBytes]) {
    if (byte == ' ') {
        std::memset(out, 0, kHalfGlyphBytes);
        return;
    }
    RenderGlyph(&byte, 1, 1, out);
}

bool OpenGlyphRendering() { return host::OpenGlyphFont(); }
void CloseGlyphRendering() { host::CloseGlyphFont(); }
