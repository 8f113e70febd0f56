/*
 * Turns a short text of colours, mark, name and motto into the logo file: a palette followed by
 * two compressed pictures, each behind its own header at a fixed place. BuildLogoFile writes the
 * palette while it reads, and draws only once the texts are converted and measured and the glyph
 * font is open. Both pictures must fit their places before either is copied in. The preview takes
 * its colours back from the palette bytes in the file.
 */
#include "tools/logo_builder.h"

#include <algorithm>
#include <sstream>

#include "tools/brush.h"
#include "tools/glyph_text.h"
#include "tools/picture_preview.h"
#include "tools/runs16_encoder.h"

namespace {

// The logo's own colours, by the palette the source gives.
constexpr int Ground = 0, Ink = 1, Grey = 2, Light = 3, Paper = 4, SealDark = 5, Seal = 6, Gold = 7;

Picture DrawEmblem(const std::string& mark) {
    Picture p(208, 112, Ground);
    Brush b(p);
    // A brush circle, thick at the start of the stroke and thin at its end.
    const Shape outer = Ellipse(104, 56, 52, 52);
    // The smaller ellipse is moved by (2, -2), which makes the ring uneven: 10 pixels thick at the
    // left (52 to 62) and 6 at the right (150 to 156).
    const Shape inner = Ellipse(106, 54, 44, 44);
    // The last condition leaves a gap at the upper right, where the stroke stays open.
    b.Fill([&](int x, int y) { return outer(x, y) && !inner(x, y) && !(x > 130 && y < 20); }, Grey);
    b.Fill([&](int x, int y) { return outer(x, y) && !inner(x, y) && x < 100; }, Light);
    b.Speckle(Minus(outer, inner), Ink, 5);
    // The seal with the mark cut into it.
    b.Fill(Box(66, 18, 76, 76), SealDark);
    b.Fill(Box(68, 20, 72, 72), Seal);
    // At scale 4 a mark 16 wide covers 64 pixels, x = 72..135, which leaves 4 pixels of the red
    // field on each side. BuildLogoFile admits no other width.
    DrawGlyphText(p, mark, 72, 24, Paper, 4);
    return p;
}

// Centres both texts by their measured width. A name of four 16-wide characters takes 256 pixels
// at scale 4 and starts at x = 8. Both texts must already be in Shift-JIS.
Picture DrawName(const std::string& name, const std::string& line) {
    Picture p(272, 104, Ground);
    Brush b(p);
    const int width = GlyphTextWidth(name) * 4;
    DrawGlyphText(p, name, (272 - width) / 2, 4, Paper, 4);
    b.Fill(Box(16, 76, 240, 2), Gold);
    const int small = GlyphTextWidth(line);
    DrawGlyphText(p, line, (272 - small) / 2, 84, Light);
    return p;
}

// Numbers are stored low byte first in 16 bits: a width of 272 becomes 16, 1. The twelve bytes
// from 'at' must lie inside the file, as the copy does not check.
void PutHeader(std::vector<uint8_t>& file, size_t at, int w, int h, size_t dataSize) {
    const uint8_t header[12] = {'O', 'S', 'K', 'C', static_cast<uint8_t>(w), static_cast<uint8_t>(w >> 8),
                                static_cast<uint8_t>(h), static_cast<uint8_t>(h >> 8),
                                static_cast<uint8_t>(dataSize), static_cast<uint8_t>(dataSize >> 8), 0, 0};
    std::copy(header, header + 12, file.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

bool BuildLogoFile(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    if (input.sources.size() != 1) {
        error = "the logo takes one source";
        return false;
    }
    // Must come before the reading loop, which stores colours straight into the buffer. After a
    // false return the contents are of no use.
    file.assign(LogoFileSize, 0);
    std::istringstream in(std::string(input.sources[0].begin(), input.sources[0].end()));
    std::string line, mark, name, motto;
    int colours = 0;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string word;
        if (!(words >> word)) continue;
        if (word == "colour") {
            int n = -1, r = -1, g = -1, bl = -1;
            if (!(words >> n >> r >> g >> bl) || n < 0 || n > 15 || r < 0 || r > 15 || g < 0 || g > 15 || bl < 0 ||
                bl > 15) {
                error = "a colour is: colour N RED GREEN BLUE (0..15 each)";
                return false;
            }
            // An entry is three bytes in the order blue, red, green, unlike the source line:
            // colour 2 fills bytes 6, 7 and 8. The range check above keeps the palette within
            // bytes 0..47.
            file[static_cast<size_t>(3 * n)] = static_cast<uint8_t>(bl);
            file[static_cast<size_t>(3 * n + 1)] = static_cast<uint8_t>(r);
            file[static_cast<size_t>(3 * n + 2)] = static_cast<uint8_t>(g);
            ++colours;
        } else if (word == "mark") {
            words >> mark;
        } else if (word == "name") {
            words >> name;
        } else if (word == "motto") {
            // Takes the rest of the line, so a motto may contain spaces, while the mark and the
            // name end at the first one.
            std::getline(words >> std::ws, motto);
        } else {
            error = "unknown logo line: " + word;
            return false;
        }
    }
    std::string markSjis, nameSjis, mottoSjis;
    if (colours != 16 || !ToSjis(mark, markSjis) || !ToSjis(name, nameSjis) || !ToSjis(motto, mottoSjis) ||
        GlyphTextWidth(markSjis) != 16 || GlyphTextWidth(nameSjis) * 4 > 272) {
        error = "the logo needs 16 colours, a one-character mark and a name of at most four characters";
        return false;
    }
    if (!OpenToolGlyphs()) {
        error = "the glyph font cannot be opened for the logo";
        return false;
    }
    const Picture emblem = DrawEmblem(markSjis);
    const Picture title = DrawName(nameSjis, mottoSjis);
    const std::vector<uint8_t> first = EncodeRuns16(emblem), second = EncodeRuns16(title);
    // The first picture's data starts after the palette area and its own header, each
    // LogoHeaderSize long, and must end before the second header.
    const size_t firstRoom = LogoSecondPicture - 2 * LogoHeaderSize;
    const size_t secondRoom = LogoFileSize - LogoSecondPicture - LogoHeaderSize;
    if (first.size() > firstRoom || second.size() > secondRoom) {
        error = "the logo pictures do not compress into their places (" + std::to_string(first.size()) + " of " +
                std::to_string(firstRoom) + ", " + std::to_string(second.size()) + " of " + std::to_string(secondRoom) + ")";
        return false;
    }
    PutHeader(file, LogoHeaderSize, emblem.width, emblem.height, first.size());
    std::copy(first.begin(), first.end(), file.begin() + 2 * LogoHeaderSize);
    PutHeader(file, LogoSecondPicture, title.width, title.height, second.size());
    std::copy(second.begin(), second.end(), file.begin() + LogoSecondPicture + LogoHeaderSize);
    const std::vector<const Picture*> both = {&emblem, &title};
    PreviewColour shown[16];
    // The factor 17 spreads 0..15 evenly over 0..255, so 15 becomes 255. The indices put the
    // stored blue, red, green back into red, green, blue.
    for (size_t i = 0; i < 16; ++i)
        shown[i] = {static_cast<uint8_t>(file[3 * i + 1] * 17), static_cast<uint8_t>(file[3 * i + 2] * 17),
                    static_cast<uint8_t>(file[3 * i] * 17)};
    if (!WritePreviewFlow(input.previewFolder / "logo.png", both, 600, 2, shown)) {
        error = "cannot write the logo preview";
        return false;
    }
    return true;
}
