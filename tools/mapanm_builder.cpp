/*
 * Draws three short city animations and a chart backdrop in code and packs them into one binary
 * file. Each scene function turns a frame number 0..2 into a picture in the 16 base colours,
 * painted back to front so that later strokes cover earlier ones. The builder stores the nine
 * frames twice, first as planar data and then at one byte per pixel, and appends the backdrop as
 * planar data. The order and sizes of these blocks are the file's layout, so the length is checked
 * after each block. A preview picture is written last.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/flames.h"
#include "tools/map_builders.h"
#include "tools/map_raster.h"
#include "tools/planar_picture.h"

namespace {

Picture Revolt(int frame) {
    Picture f(24, 24);
    PaintFlames(f, 3, 21, 17, 16, frame, 5);
    // The crowd: dark heads and raised staves.
    for (int i = 0; i < 5; ++i) {
        // Adding i to frame makes neighbours bob in opposite phase: while one stands a row lower,
        // the next is up.
        const int x = 2 + i * 5, y = 19 + (i + frame) % 2;
        for (int dy = 0; dy < 5; ++dy)
            for (int dx = 0; dx < 3; ++dx) f.Set(x + dx, y + dy - (dy == 0 ? 0 : 0), dy == 0 && (dx == 0 || dx == 2) ? 0 : 8);
        // The staves are upright in frames 0 and 2. In frame 1 they lean by a pixel for every four
        // of height, odd figures to the right and even ones to the left.
        for (int k = 0; k < 9; ++k) f.Set(x + 1 + (i % 2 ? (k / 4) : -(k / 4)) * (frame % 2), y - 1 - k, 2);
    }
    // The frame is part of the hash, so the three sparks jump between frames yet come out the same
    // in every build.
    for (int k = 0; k < 3; ++k)
        f.Set(4 + static_cast<int>(HashNoise(k, frame, 7) * 16), static_cast<int>(HashNoise(k, frame, 9) * 6), 15);
    return f;
}

Picture Sabotage(int frame) {
    Picture f(24, 24);
    // A stretch of wall with battlements, burning, smoke rising.
    for (int y = 15; y < 24; ++y)
        for (int x = 1; x < 23; ++x) f.Set(x, y, (y == 15 || x == 1 || x == 22) ? 8 : ((x / 4 + y / 3) % 2 ? 6 : 13));
    for (int x = 1; x < 23; x += 4) f.Set(x, 14, 8), f.Set(x + 1, 14, 8);
    PaintFlames(f, 4, 20, 15, 9, frame, 13);
    for (int p = 0; p < 3; ++p) {
        // The puffs drift one pixel to the right per frame, while the remainders vary their height
        // by 0..2 and their radius between 2 and 3.
        const int cx = 7 + p * 5 + frame, cy = 6 - p + (frame * 2 + p) % 3, r = 2 + (p + frame) % 2;
        for (int y = -r; y <= r; ++y)
            for (int x = -r; x <= r; ++x)
                if (x * x + y * y <= r * r) f.Set(cx + x, cy + y, (x + y) < 0 ? 13 : 6);
    }
    return f;
}

Picture War(int frame) {
    Picture f(48, 32);
    // A cloud of dust over two lines that clash, spears and banners above.
    for (int y = 8; y < 32; ++y) {
        for (int x = 0; x < 48; ++x) {
            const float dx = (x - 24) / 24.0f, dy = (y - 22) / 11.0f;
            // Moving the noise by 0.8 per frame makes the dust roll. The noise also sets the
            // cloud's edge, through a limit between 0.55 and 1.05.
            const float n = FractalNoise(x / 5.0f + frame * 0.8f, y / 5.0f, 17);
            if (dx * dx + dy * dy < 0.55f + 0.5f * n) f.Set(x, y, n > 0.55f ? 7 : 3);
        }
    }
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 4; ++i) {
            // The two lines close in by one pixel each per frame, and the spears lean towards the
            // enemy, so the innermost ones cross.
            const int x = side ? 28 + i * 5 - frame : 4 + i * 5 + frame, y = 20 + (i % 2) * 3;
            for (int dy = 0; dy < 6; ++dy) f.Set(x, y + dy, 8), f.Set(x + 1, y + dy, dy < 2 ? 14 : 8);
            for (int k = 0; k < 10; ++k) f.Set(x + (side ? -k / 2 : k / 2), y - k, 0 == k % 9 ? 15 : 8);
        }
        const int bx = side ? 40 : 6;
        for (int k = 0; k < 14; ++k) f.Set(bx, 4 + k, 2);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x) f.Set(side ? bx - 1 - x : bx + 1 + x, 4 + y + (x + frame) % 2, side ? 9 : 10);
    }
    // The clash: a white flash that moves each frame.
    const int cx = 22 + frame * 2, cy = 18 + frame;
    for (int k = -3; k <= 3; ++k) f.Set(cx + k, cy, 15), f.Set(cx, cy + k, 15);
    f.Set(cx - 2, cy - 2, 14), f.Set(cx + 2, cy + 2, 14), f.Set(cx + 2, cy - 2, 14), f.Set(cx - 2, cy + 2, 14);
    return f;
}

// The formation chart's backdrop: a sheet of paper ruled in squares.
std::vector<uint8_t> ChartBackdrop() {
    constexpr int w = 160, h = 128;
    std::vector<uint8_t> c(w * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Later tests win: a ruled line covers the paper's specks, and the border covers both.
            // The specks come from a hash, so the file and the preview get the same sheet.
            int v = HashNoise(x, y, 97) < 0.08f ? 7 : 14;
            if (x % 16 == 8 || y % 16 == 8) v = 3;
            if (x < 3 || y < 3 || x >= w - 3 || y >= h - 3) v = 2;
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) v = 8;
            c[y * w + x] = static_cast<uint8_t>(v);
        }
    }
    return c;
}

}  // namespace

bool BuildMapAnm(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    if (!input.sources.empty()) {
        error = "the city animations take no sources";
        return false;
    }
    std::vector<Picture> frames;
    for (int kind = 0; kind < 3; ++kind)
        for (int n = 0; n < 3; ++n) frames.push_back(kind == 0 ? Revolt(n) : kind == 1 ? Sabotage(n) : War(n));
    // The file may be left partly filled when a later check fails; its content counts only if the
    // function returns true.
    file.clear();
    for (const Picture& f : frames) {
        const std::vector<uint8_t> planes = EncodePlanar(f.width, f.height, f.pixels);
        file.insert(file.end(), planes.begin(), planes.end());
    }
    // Six frames of 24 x 24 and three of 48 x 32 at half a byte per pixel: 6 * 288 + 3 * 768 =
    // 4,032.
    if (file.size() != 4032) {
        error = "the 16-colour city animations must end at 4,032";
        return false;
    }
    for (const Picture& f : frames) file.insert(file.end(), f.pixels.begin(), f.pixels.end());
    // The same frames at a full byte per pixel add 6 * 576 + 3 * 1,536 = 8,064.
    if (file.size() != 12096) {
        error = "the city animations must end at 12,096";
        return false;
    }
    const std::vector<uint8_t> chart = EncodePlanar(160, 128, ChartBackdrop());
    file.insert(file.end(), chart.begin(), chart.end());
    if (file.size() != kMapAnmBytes) {
        error = "the animation file came out at the wrong size";
        return false;
    }
    // The preview: the nine frames in a row over a mid-grey, then the chart.
    constexpr int pw = 3 * 24 + 3 * 24 + 3 * 48 + 10 * 4, ph = 32 + 4 + 128;
    std::vector<uint8_t> sheet(pw * ph, 16 + 6);
    // Colour 0 is left out, so the grey shows through as it would for a transparent pixel. Adding
    // 16 moves a colour to the palette entries where the base colours lie.
    int x = 4;
    for (const Picture& f : frames) {
        for (int y = 0; y < f.height; ++y)
            for (int k = 0; k < f.width; ++k)
                if (f.pixels[y * f.width + k]) sheet[y * pw + x + k] = static_cast<uint8_t>(16 + f.pixels[y * f.width + k]);
        x += f.width + 4;
    }
    const std::vector<uint8_t> c = ChartBackdrop();
    for (int y = 0; y < 128; ++y)
        for (int k = 0; k < 160; ++k) sheet[(36 + y) * pw + 4 + k] = static_cast<uint8_t>(16 + c[y * 160 + k]);
    return WritePreview(input.previewFolder, "mapanm.png", pw, ph, sheet, SeasonPreviewPalette(0), error);
}
