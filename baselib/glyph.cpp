#include "baselib/glyph.h"

#include <cstring>
#include <vector>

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

// Rendered glyphs, kept so a screen of text costs a copy a character rather
// than a rendering. An entry is good while it carries the generation of the
// font that rendered it; opening or closing the font starts a new one.
class GlyphCache {
public:
    static constexpr int kRows = 94;
    // A full glyph's slot: JIS rows and cells 0x21..0x7E; -1 outside.
    static int FullSlot(unsigned jis) {
        const unsigned row = jis >> 8, cell = jis & 0xFF;
        if (row < 0x21 || row > 0x7E || cell < 0x21 || cell > 0x7E)
            return -1;
        return static_cast<int>((row - 0x21) * kRows + (cell - 0x21));
    }
    template <typename Render>
    void Full(unsigned jis, uint8_t* out, Render render) {
        Take(FullSlot(jis), kRows * kRows, kFullGlyphBytes, full_, fullGeneration_, out, render);
    }
    template <typename Render>
    void Half(uint8_t byte, uint8_t* out, Render render) {
        Take(byte, 256, kHalfGlyphBytes, half_, halfGeneration_, out, render);
    }
    void NewFont() { ++generation_; }

private:
    template <typename Render>
    void Take(int slot, int slots, int bytes, std::vector<uint8_t>& store, std::vector<uint32_t>& generations,
              uint8_t* out, Render render) {
        if (slot < 0) {
            render(out);
            return;
        }
        if (generations.empty()) {
            store.assign(static_cast<size_t>(slots) * static_cast<size_t>(bytes), 0);
            generations.assign(static_cast<size_t>(slots), 0);
        }
        uint8_t* kept = store.data() + static_cast<size_t>(slot) * static_cast<size_t>(bytes);
        if (generations[static_cast<size_t>(slot)] != generation_) {
            render(kept);
            generations[static_cast<size_t>(slot)] = generation_;
        }
        std::memcpy(out, kept, static_cast<size_t>(bytes));
    }
    uint32_t generation_ = 1;
    std::vector<uint8_t> full_, half_;
    std::vector<uint32_t> fullGeneration_, halfGeneration_;
};

GlyphCache Cache;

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
    Cache.Full(jis, out, [sjis](uint8_t* into) {
        const uint8_t bytes[2] = {static_cast<uint8_t>(sjis >> 8), static_cast<uint8_t>(sjis & 0xFF)};
        RenderGlyph(bytes, 2, 2, into);
    });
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
    Cache.Half(byte, out, [byte](uint8_t* into) { RenderGlyph(&byte, 1, 1, into); });
}

bool OpenGlyphRendering() {
    Cache.NewFont();
    return host::OpenGlyphFont();
}

void CloseGlyphRendering() {
    Cache.NewFont();
    host::CloseGlyphFont();
}
