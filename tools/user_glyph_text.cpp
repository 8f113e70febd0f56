/*
 * Walks UTF-8 text a character at a time, collecting what Shift-JIS can hold into runs and writing
 * two-byte user codes for glyph characters it lacks. Each run is flushed before a user code, which
 * keeps the output in order.
 */
#include "tools/user_glyph_text.h"

#include "host/host.h"

namespace {

// The code point of the UTF-8 character at i, and its length in bytes.
char32_t Decode(const std::string& s, size_t i, size_t& length) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // A sequence cut off by the end of the text counts as one byte, so nothing is read past it.
    if (i + length > s.size()) {
        length = 1;
        return c;
    }
    // The mask drops the length bits of the first byte: for E6 B2 85 it is 0x0F, and the bytes
    // join to U+6C85.
    char32_t cp = length == 1 ? c : c & (0x3F >> (length - 1));
    for (size_t k = 1; k < length; ++k) cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return cp;
}

int UserGlyphOf(char32_t cp) {
    for (int g = 0; kUserGlyphCharacters[g]; ++g)
        if (kUserGlyphCharacters[g] == cp) return g;
    return cp == kRiverGlyphCharacter ? kRiverGlyph : -1;
}

}  // namespace

bool Utf8ToGameText(const std::string& utf8, std::string& sjis) {
    sjis.clear();
    std::string run;
    bool whole = true;
    // A run of characters Shift-JIS has, converted and checked as one.
    auto flush = [&] {
        if (run.empty()) return;
        const std::string converted = host::Utf8ToSjis(run);
        // Converting back exposes a character that was lost; one bad run makes the final result
        // false.
        whole = whole && host::SjisToUtf8(converted) == run;
        sjis += converted;
        run.clear();
    };
    for (size_t i = 0; i < utf8.size();) {
        size_t length = 1;
        const char32_t cp = Decode(utf8, i, length);
        const std::string character = utf8.substr(i, length);
        i += length;
        const int glyph = UserGlyphOf(cp);
        if (glyph >= 0 && host::SjisToUtf8(host::Utf8ToSjis(character)) != character) {
            flush();
            // The high byte goes first: glyph 88 gives 0xEBF7, written as EB F7.
            const int code = 0xEB9F + glyph;
            sjis += static_cast<char>(code >> 8);
            sjis += static_cast<char>(code & 0xFF);
        } else {
            run += character;
        }
    }
    flush();
    return whole;
}
