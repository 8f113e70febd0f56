// Glyphs of the Mincho font, one bit a pixel, 16 pixels high: full-width
// characters 16 pixels wide, half-width ones 8.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstring>
#include <filesystem>
#include <string>

#include "host/backend.h"

namespace host {
namespace {

// Turns one Shift-JIS character into a 16-row bitmap, using a FreeType face that stays open
// between calls. OpenGlyphFont finds the font file, sets its size and works out the baseline,
// which both the metrics and the placing of glyphs then use. RenderCharacter converts the bytes to
// a code point and copies the set pixels into the cell; without an open face it gives a blank
// cell.
constexpr const char* SystemMinchoPath = "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf";
constexpr int PixelSize = 16;

FT_Library library = nullptr;
FT_Face face = nullptr;
int baseline = 14;  // rows from the top of the cell to the baseline
std::string chosenPath;

// Decodes the first character only and expects well-formed UTF-8; bytes missing at the end count
// as 0. E3 81 82 gives (3 << 12) | (1 << 6) | 2 = 0x3042.
uint32_t FirstCodePoint(const std::string& utf8) {
    if (utf8.empty()) return 0;
    auto byte = [&](size_t i) { return i < utf8.size() ? static_cast<uint8_t>(utf8[i]) & 0x3Fu : 0u; };
    uint8_t lead = static_cast<uint8_t>(utf8[0]);
    if (lead < 0x80) return lead;
    if (lead < 0xE0) return ((lead & 0x1Fu) << 6) | byte(1);
    if (lead < 0xF0) return ((lead & 0x0Fu) << 12) | (byte(1) << 6) | byte(2);
    return ((lead & 0x07u) << 18) | (byte(1) << 12) | (byte(2) << 6) | byte(3);
}

}  // namespace

namespace detail {

// Takes effect at the next opening; a face already open stays in use until CloseGlyphFont.
void SetGlyphFontPath(std::string path) { chosenPath = std::move(path); }

}  // namespace detail

bool OpenGlyphFont() {
    if (face) return true;
    std::string path = chosenPath;
    // Only an empty path moves on to the next choice. A path that is given but cannot be opened
    // makes the call fail.
    if (path.empty()) path = detail::ReadTextSetting("glyph-font");
    if (path.empty()) path = SystemMinchoPath;
    if (!library && FT_Init_FreeType(&library) != 0) {
        library = nullptr;
        return false;
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        face = nullptr;
        return false;
    }
    if (FT_Set_Pixel_Sizes(face, 0, PixelSize) != 0) {
        CloseGlyphFont();
        return false;
    }
    // Put the baseline so that ascender and descender share the 16 rows.
    long ascender = face->size->metrics.ascender;    // 26.6 fixed point
    long descender = -face->size->metrics.descender;
    long total = ascender + descender;
    // Adding half the total rounds to the nearest row: an ascender of 896 and a descender of 128
    // give (14336 + 512) / 1024 = 14.
    baseline = total > 0 ? static_cast<int>((ascender * PixelSize + total / 2) / total) : 14;
    return true;
}

void CloseGlyphFont() {
    // The library stays initialised, so a later opening only has to load the face.
    if (face) FT_Done_Face(face);
    face = nullptr;
}

FontMetrics GetGlyphFontMetrics() {
    FontMetrics metrics;
    metrics.height = PixelSize;
    metrics.descent = PixelSize - baseline;
    metrics.externalLeading = 0;
    return metrics;
}

void RenderCharacter(const uint8_t* bytes, int count, uint8_t bitmap[64]) {
    std::memset(bitmap, 0, 64);
    if (!face || !bytes || count < 1 || count > 2) return;
    std::string utf8 = SjisToUtf8(std::string_view(reinterpret_cast<const char*>(bytes), count));
    uint32_t codePoint = FirstCodePoint(utf8);
    if (codePoint == 0 || codePoint == '?') {
        // A question mark counts only when the input was that single byte; otherwise the cell
        // stays blank.
        if (!(count == 1 && bytes[0] == '?')) return;
    }
    if (FT_Load_Char(face, codePoint, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) return;
    const FT_Bitmap& glyph = face->glyph->bitmap;
    if (glyph.pixel_mode != FT_PIXEL_MODE_MONO) return;
    int left = face->glyph->bitmap_left;
    int top = baseline - face->glyph->bitmap_top;
    for (unsigned row = 0; row < glyph.rows; ++row) {
        int y = top + static_cast<int>(row);
        if (y < 0 || y >= 16) continue;
        const uint8_t* source = glyph.buffer + static_cast<ptrdiff_t>(row) * glyph.pitch;
        for (unsigned column = 0; column < glyph.width; ++column) {
            if (!(source[column >> 3] & (0x80 >> (column & 7)))) continue;
            int x = left + static_cast<int>(column);
            if (x < 0 || x >= 32) continue;
            // Each row takes 4 bytes, leftmost pixel in the top bit: x = 10, y = 3 sets 0x20 in
            // byte 13.
            bitmap[y * 4 + (x >> 3)] |= static_cast<uint8_t>(0x80 >> (x & 7));
        }
    }
}

}  // namespace host
