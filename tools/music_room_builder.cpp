/*
 * Builds the picture file of the music room and two preview images of it. Buttons and digits come
 * from pixel-art sources, while the panels and the night background are drawn here by code. Each
 * piece goes through Put into a file allocated at its full size beforehand, so a picture of the
 * wrong size stops the build instead of shifting what follows. Buttons, digits and panels are
 * stored as 4-bit planar pictures, the background as one byte a pixel. ComposeRoom then lays the
 * same pictures over each other for the preview.
 */
#include "tools/music_room_builder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "media/music_room_palette.h"
#include "tools/brush.h"
#include "tools/glyph_text.h"
#include "tools/map_raster.h"
#include "tools/picture_preview.h"
#include "tools/planar_picture.h"
#include "tools/seeded_random.h"

namespace {

// The room's colours by name (media/music_room_palette.h).
constexpr int Clear = 0, Bronze = 1, Slate = 2, Soot = 8, Navy = 5, OldGold = 7, Olive = 4, Amber = 11;

// offset is a byte position in the file. A picture takes width * height / 2 bytes, so 32 x 32
// needs 512 and 32 x 16 needs 256, and each offset in kButtons is the one before plus that size.
struct ButtonPicture {
    const char* name;
    int offset, width, height;
};
constexpr ButtonPicture kButtons[] = {
    {"exit", 0, 32, 32}, {"stop", 512, 32, 32}, {"play", 1024, 32, 32}, {"next", 1536, 32, 16}, {"previous", 1792, 32, 16},
};
// The five buttons end at 1792 + 256 = 2048. Their pressed pictures repeat the same layout from
// there and end at 4096, where the digits begin.
constexpr int kPressedOffset = 2048;
constexpr int kDigitsAt = 4096, kDigitBytes = 16 * 18 / 2;
static_assert(kDigitsAt + 10 * kDigitBytes == MusicRoomButtonBytes);

// The frame the panels cover (640 x 400) lies in the middle of the 800 x 592
// background.
constexpr int kBackWidth = 800, kBackHeight = 592, kStrips = 16, kStripRows = 37;
// Comes to (80, 96), the shift ComposeRoom adds to every position given in frame pixels.
constexpr int kFrameX = (kBackWidth - 640) / 2, kFrameY = (kBackHeight - 400) / 2;
static_assert(kStrips * kStripRows == kBackHeight);

// Where the game draws the controls, in frame pixels.
constexpr int kConsoleX = 200, kConsoleY = 100, kConsoleW = 136, kConsoleH = 152;
constexpr int kDigitsX = 288, kDigitsY = 168;
constexpr int kTitleX = 96, kTitleY = 296, kTitleW = 24 * 8;

// bytes must fill room exactly, neither more nor less, and the file is never grown. On a mismatch
// nothing is copied.
bool Put(std::vector<uint8_t>& file, size_t at, const std::vector<uint8_t>& bytes, size_t room, std::string& error) {
    if (bytes.size() != room || at + room > file.size()) {
        error = "a music room picture does not fit its place at " + std::to_string(at);
        return false;
    }
    std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
}

// A plate: a soot outline, a bronze rim with a gold line inside it, and
// the field.
void Plate(Brush& b, int x, int y, int w, int h, int field) {
    // Painted from the outside in, each fill covering the middle of the last. The field starts 4
    // pixels in, so the 136 x 152 console keeps a field of 128 x 144.
    b.Fill(Box(x, y, w, h), Bronze, Soot);
    b.Fill(Box(x + 3, y + 3, w - 6, h - 6), OldGold);
    b.Fill(Box(x + 4, y + 4, w - 8, h - 8), field, Soot);
}

// A bronze bell of the rack: its body, the bosses on it and its mouth.
void Bell(Brush& b, int cx, int top, int size) {
    // All proportions follow from size in whole numbers: 44 gives a half width of 22 at the mouth
    // and 14 at the top, with bosses 11 pixels either side of the centre.
    const int half = size / 2;
    b.Line(cx, top - 6, cx, top, Soot, 2);
    b.Fill(Polygon({cx - half * 2 / 3, top, cx + half * 2 / 3, top, cx + half, top + size, cx - half, top + size}), Olive, Soot);
    b.Fill(Ellipse(cx, top + size, half, 3), Soot);
    for (int row = 0; row < 2; ++row)
        for (int i = -1; i <= 1; ++i) b.Dot(cx + i * half / 2, top + size / 4 + row * size / 4, OldGold);
    b.Line(cx - half * 2 / 3 + 2, top + 2, cx - half + 3, top + size - 3, Amber);
}

// Pixels left Clear let the background show through in ComposeRoom. The glyph font must be open
// before this is called, since the heading is both measured and drawn here.
Picture DrawPanels(const std::string& heading) {
    Picture p(640, 400, Clear);
    Brush b(p);
    // The heading on its plaque, top left.
    const int headingWidth = GlyphTextWidth(heading) * 2;
    // The text starts 16 pixels inside the plaque, and the extra 32 keeps the same margin on the
    // right. The doubled width above matches the scale of 2 passed to DrawGlyphText.
    Plate(b, 24, 20, headingWidth + 32, 48, Navy);
    DrawGlyphText(p, heading, 40, 28, Amber, 2);
    // The console the buttons and the number sit on; its field is the
    // slate of the buttons' corners.
    Plate(b, kConsoleX, kConsoleY, kConsoleW, kConsoleH, Slate);
    // Two digits of 16 x 18 cover 32 x 18; 3 pixels more on each side make 38 x 24.
    b.Fill(Box(kDigitsX - 3, kDigitsY - 3, 38, 24), Soot);
    b.Line(kDigitsX - 3, kDigitsY + 21, kDigitsX + 34, kDigitsY + 21, OldGold);
    b.Line(kDigitsX + 34, kDigitsY - 3, kDigitsX + 34, kDigitsY + 21, OldGold);
    for (int x = kConsoleX + 12; x < kConsoleX + kConsoleW - 12; x += 6) b.Dot(x, kConsoleY + kConsoleH - 10, OldGold);
    // The plate the piece's title is written on (in lamp light on soot).
    Plate(b, kTitleX - 8, kTitleY - 8, kTitleW + 16, 32, Soot);
    // A rack of bells on the right: two posts, an upturned beam, five bells.
    const int left = 420, right = 604, beam = 250, foot = 384;
    b.Fill(Box(left, beam, 8, foot - beam), Bronze, Soot);
    b.Fill(Box(right - 8, beam, 8, foot - beam), Bronze, Soot);
    b.Fill(Polygon({left - 16, beam - 10, right + 16, beam - 10, right + 8, beam + 6, left - 8, beam + 6}), Bronze, Soot);
    b.Line(left - 16, beam - 10, left - 22, beam - 18, Soot, 3);
    b.Line(right + 16, beam - 10, right + 22, beam - 18, Soot, 3);
    b.Fill(Box(left - 12, foot - 8, 32, 8), Soot);
    b.Fill(Box(right - 20, foot - 8, 32, 8), Soot);
    for (int i = 0; i < 5; ++i) Bell(b, left + 30 + i * 32, beam + 18, 44 - i * 5);
    b.Line(left + 4, beam + 64, right - 4, beam + 64, Bronze, 3);
    // A second row of six smaller bells below the crossbar, shrinking from 26 to 16 pixels.
    for (int i = 0; i < 6; ++i) Bell(b, left + 22 + i * 28, beam + 84, 26 - i * 2);
    return p;
}

// The night: the sky brightening towards the hills and the moon, stars,
// two ranges of hills, and the water below mirroring them with the moon's
// path on it. Places along the palette's ramp, 0..1.
std::vector<uint8_t> DrawBackground() {
    constexpr int kHorizon = 430, kMoonX = 640, kMoonY = 150, kMoonR = 36;
    // Brightness stays in floats until the last loop, so the water can mirror it unrounded. The
    // painting order matters: the moon covers stars, the hills cover the sky, and the water reads
    // the finished rows above it.
    std::vector<float> t(static_cast<size_t>(kBackWidth) * kBackHeight, 0.0f);
    auto at = [&](int x, int y) -> float& { return t[static_cast<size_t>(y) * kBackWidth + x]; };
    auto sky = [&](int x, int y) {
        const float height = static_cast<float>(y) / kHorizon;
        const float dx = static_cast<float>(x - kMoonX), dy = static_cast<float>(y - kMoonY);
        // The glow reaches zero 300 pixels from the moon's centre. At the centre itself the sky is
        // about 0.04 + 0.04 + 0.35 = 0.43 before the cloud is added.
        const float glow = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy) / 300.0f);
        // Dividing x by far more than y stretches the noise sideways into flat bands of cloud.
        const float cloud = FractalNoise(x / 120.0f, y / 18.0f, 21) - 0.5f;
        return 0.04f + 0.36f * height * height + 0.35f * glow * glow + 0.10f * cloud;
    };
    auto ridge = [](int x, int base, float height, float scale, int seed) {
        // The noise is sampled along a single row, which makes it an outline over x. Rows count
        // downwards, so subtracting raises the ridge.
        return base - static_cast<int>(height * FractalNoise(x / scale, 0.5f, seed));
    };
    for (int y = 0; y < kHorizon; ++y)
        for (int x = 0; x < kBackWidth; ++x) at(x, y) = sky(x, y);
    // Column, row and brightness are drawn from one sequence; adding or reordering a call moves
    // the stars that follow.
    SeededRandom stars(7);
    for (int i = 0; i < 160; ++i) {
        const int x = stars.Below(kBackWidth), y = stars.Below(kHorizon - 120);
        at(x, y) = 0.70f + 0.05f * static_cast<float>(stars.Below(5));
    }
    for (int y = kMoonY - kMoonR; y <= kMoonY + kMoonR; ++y)
        for (int x = kMoonX - kMoonR; x <= kMoonX + kMoonR; ++x) {
            const int d2 = (x - kMoonX) * (x - kMoonX) + (y - kMoonY) * (y - kMoonY);
            if (d2 <= kMoonR * kMoonR) at(x, y) = 1.0f - 0.08f * FractalNoise(x / 9.0f, y / 9.0f, 5);
        }
    struct Range {
        int base;
        float height, scale, shade;
        int seed;
    };
    // The far range is taller and lighter and goes first, so that the lower, darker one can cover
    // its foot.
    for (const Range& r : {Range{kHorizon, 150.0f, 140.0f, 0.20f, 3}, Range{kHorizon, 80.0f, 70.0f, 0.09f, 8}}) {
        for (int x = 0; x < kBackWidth; ++x) {
            const int top = ridge(x, r.base, r.height, r.scale, r.seed);
            // Each column is filled from its outline down to the horizon. The lighter rim is its
            // top two rows, and only right of x = 380.
            for (int y = std::max(0, top); y < kHorizon; ++y) {
                // The moon lights the ridge's rim on its side.
                const float rim = y - top < 2 && x > kMoonX - 260 ? 0.12f : 0.0f;
                at(x, y) = r.shade + rim + 0.03f * FractalNoise(x / 30.0f, y / 30.0f, r.seed);
            }
        }
    }
    for (int y = kHorizon; y < kBackHeight; ++y) {
        // Row 431 mirrors 429 and the bottom row 591 mirrors 269. Row 430 would mirror itself,
        // still unpainted, hence the clamp to 429 below. The moon's disc ends at row 186 and so is
        // not reflected; the glints stand for its light.
        const int mirrored = 2 * kHorizon - y;
        for (int x = 0; x < kBackWidth; ++x) {
            const int ripple = static_cast<int>(6.0f * std::sin(x / 11.0f + y * 0.7f));
            const int sx = std::clamp(x + ripple, 0, kBackWidth - 1);
            float v = at(sx, std::clamp(mirrored, 0, kHorizon - 1)) * 0.7f;
            // The moon's path across the water.
            const float path = std::abs(static_cast<float>(x - kMoonX)) / (10.0f + (y - kHorizon) * 0.2f);
            const float glint = FractalNoise(x / 4.0f, y / 1.5f, 13);
            // path is 0 below the moon's centre and 1 at the edge of the streak, which widens from
            // 10 pixels either side to about 42. With path 0.5 and glint 0.6 the value is 0.9 -
            // 0.25 - 0.12 = 0.53, and max keeps a brighter reflection.
            if (path < 1.0f && glint > 0.45f) v = std::max(v, 0.9f - 0.5f * path - 0.3f * (1.0f - glint));
            at(x, y) = v;
        }
    }
    std::vector<uint8_t> pixels(t.size());
    // Dithering comes last, so that its pattern follows screen positions and is not mirrored in
    // the water.
    for (int y = 0; y < kBackHeight; ++y)
        for (int x = 0; x < kBackWidth; ++x)
            pixels[static_cast<size_t>(y) * kBackWidth + x] = MusicRoomRampPixel(at(x, y) + 0.012f * (OrderedDither(x, y) - 0.5f));
    return pixels;
}

// The room as the game shows it on an 800 x 592 screen, in screen colours:
// the background, the panels over it and the buttons with the number 01.
std::vector<uint8_t> ComposeRoom(const std::vector<uint8_t>& background, const Picture& panels,
                                 const PictureSheet& sheet) {
    std::vector<uint8_t> room = background;
    // Nothing is clipped here, so a picture must lie within the background. Its colours move up by
    // 16 to the entries the preview palette gives them. Only the panels are pasted with clear set;
    // buttons and digits cover their whole rectangle, colour 0 included.
    auto paste = [&](const Picture& picture, int x, int y, bool clear) {
        for (int j = 0; j < picture.height; ++j)
            for (int i = 0; i < picture.width; ++i) {
                const uint8_t c = picture.At(i, j);
                if (clear && c == Clear) continue;
                room[static_cast<size_t>(kFrameY + y + j) * kBackWidth + kFrameX + x + i] = static_cast<uint8_t>(16 + c);
            }
    };
    paste(panels, 0, 0, true);
    // In frame pixels and in the order of kButtons; the two lists must change together.
    constexpr int kPlaces[5][2] = {{288, 112}, {248, 208}, {288, 208}, {248, 176}, {216, 176}};
    for (size_t i = 0; i < std::size(kButtons); ++i) paste(sheet.at(kButtons[i].name), kPlaces[i][0], kPlaces[i][1], false);
    paste(sheet.at("digit0"), kDigitsX, kDigitsY, false);
    paste(sheet.at("digit1"), kDigitsX + 16, kDigitsY, false);
    return room;
}

}  // namespace

// On false, file may already be partly filled, so it is of use only after true. A preview that
// cannot be written fails the build as well.
bool BuildMusicRoomPictures(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    PictureSheet sheet;
    for (size_t i = 0; i < input.sources.size(); ++i)
        if (!ParsePixelArt(std::string(input.sources[i].begin(), input.sources[i].end()),
                           input.sourcePaths.size() > i ? input.sourcePaths[i].filename().string() : "source", sheet, error))
            return false;
    file.assign(MusicRoomFileSize, 0);
    // Points into sheet, which must not change once the first piece is taken.
    std::vector<const Picture*> pieces;
    // Looks a picture up by name, insists on its exact size, keeps it for the preview and stores
    // it in planar form.
    auto piece = [&](const std::string& name, int w, int h, size_t at) {
        const auto found = sheet.find(name);
        if (found == sheet.end() || found->second.width != w || found->second.height != h) {
            error = "the music room needs the picture " + name + " of " + std::to_string(w) + " x " + std::to_string(h);
            return false;
        }
        pieces.push_back(&found->second);
        return Put(file, at, EncodePlanar(w, h, found->second.pixels), static_cast<size_t>(w * h / 2), error);
    };
    for (const ButtonPicture& button : kButtons) {
        if (!piece(button.name, button.width, button.height, static_cast<size_t>(button.offset)) ||
            !piece(std::string(button.name) + "_down", button.width, button.height,
                   static_cast<size_t>(button.offset + kPressedOffset)))
            return false;
    }
    for (int d = 0; d < 10; ++d)
        if (!piece("digit" + std::to_string(d), 16, 18, static_cast<size_t>(kDigitsAt + kDigitBytes * d))) return false;
    if (!OpenToolGlyphs()) {
        error = "the glyph font cannot be opened for the music room";
        return false;
    }
    std::string heading;
    ToSjis("サウンドモード", heading);
    const Picture panels = DrawPanels(heading);
    // The panels are stored as two halves of 200 rows, each encoded on its own to 640 * 200 / 2 =
    // 64000 bytes. The second half starts at pixel 128000.
    for (int half = 0; half < 2; ++half) {
        const std::vector<uint8_t> rows(panels.pixels.begin() + half * 640 * 200, panels.pixels.begin() + (half + 1) * 640 * 200);
        if (!Put(file, static_cast<size_t>(MusicRoomPanelsAt + half * MusicRoomPanelBytes), EncodePlanar(640, 200, rows),
                 MusicRoomPanelBytes, error))
            return false;
    }
    const std::vector<uint8_t> background = DrawBackground();
    // Strips of whole rows laid end to end are the same as the picture in row order, so all 16 go
    // in with one copy.
    if (!Put(file, MusicRoomBackgroundAt, background, static_cast<size_t>(16 * MusicRoomStripBytes), error)) return false;
    if (file.size() != static_cast<size_t>(MusicRoomFileSize)) {
        error = "the music room's pictures came out at the wrong size";
        return false;
    }
    // The previews in the room's own colours: the room as shown, and its
    // buttons and digits.
    const std::array<uint8_t, kMusicRoomColours * 3> colours = MusicRoomPalette();
    std::vector<host::Rgb> palette(256, host::Rgb{0, 0, 0});
    // The palette's entry k serves pixel value k + 16, and values below 16 stay black. The bytes
    // of a triple are taken second, third, first to fill Rgb.
    for (int k = 0; k + 16 <= kMusicRoomLastRampPixel; ++k)
        palette[static_cast<size_t>(k + 16)] = host::Rgb{colours[static_cast<size_t>(3 * k + 1)],
                                                          colours[static_cast<size_t>(3 * k + 2)],
                                                          colours[static_cast<size_t>(3 * k)]};
    PreviewColour shown[16];
    // The pieces hold plain colours 0 to 15, so their preview needs these entries without the
    // shift of 16.
    for (int c = 0; c < 16; ++c) shown[c] = {palette[16 + c].red, palette[16 + c].green, palette[16 + c].blue};
    if (!WritePreviewFlow(input.previewFolder / "soundgrp-pieces.png", pieces, 200, 3, shown)) {
        error = "cannot write the music room's preview";
        return false;
    }
    return WritePreview(input.previewFolder, "soundgrp.png", kBackWidth, kBackHeight, ComposeRoom(background, panels, sheet),
                        palette, error);
}
