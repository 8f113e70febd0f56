/*
 * Turns built pictures into one PNG. Each of the two public functions works out a position for
 * every picture in unscaled pixels, and WritePlaced then enlarges, paints and writes them. Both
 * refuse an empty list or a scale below 1 before anything is written.
 */
#include "tools/picture_preview.h"

#include <algorithm>
#include <array>

#include "host/headless.h"
#include "media/base_palette.h"


namespace {

constexpr int Gap = 4;

// The game's 16 colours (blue, red, green at 4 bits) widened to 8 bits.
std::array<PreviewColour, 16> BaseColours() {
    std::array<PreviewColour, 16> colours{};
    // Red comes from 3i + 1, green from 3i + 2 and blue from 3i, which puts the table's order into
    // PreviewColour's. A component of 15 becomes 240, not 255.
    for (size_t i = 0; i < 16; ++i)
        colours[i] = {static_cast<uint8_t>(BasePalette16[3 * i + 1] * 16),
                      static_cast<uint8_t>(BasePalette16[3 * i + 2] * 16), static_cast<uint8_t>(BasePalette16[3 * i] * 16)};
    return colours;
}

struct Placed {
    const Picture* picture;
    int x, y;
};

bool WritePlaced(const std::filesystem::path& path, const std::vector<Placed>& placed, int width, int height,
                 int scale, const PreviewColour* palette) {
    host::headless::FrameShot shot;
    shot.width = width * scale;
    shot.height = height * scale;
    // Index 16 is the first entry past the picture colours 0..15, so the gaps show the neutral
    // ground and not colour 0.
    shot.pixels.assign(static_cast<size_t>(shot.width) * static_cast<size_t>(shot.height), 16);
    shot.palette.assign(256, host::Rgb{80, 72, 88});
    for (int i = 0; i < 16; ++i)
        shot.palette[static_cast<size_t>(i)] = {palette[i].red, palette[i].green, palette[i].blue};
    // Nothing is clipped here: width and height must already cover every placed picture. Each
    // target pixel divides back to its source, so at scale 3 the columns 0..2 read source column 0
    // and 3..5 read column 1.
    for (const Placed& p : placed)
        for (int y = 0; y < p.picture->height * scale; ++y)
            for (int x = 0; x < p.picture->width * scale; ++x)
                shot.pixels[static_cast<size_t>(p.y * scale + y) * static_cast<size_t>(shot.width) +
                            static_cast<size_t>(p.x * scale + x)] = p.picture->At(x / scale, y / scale);
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    return host::headless::WritePng(path.string(), shot);
}

}  // namespace

bool WritePreviewFlow(const std::filesystem::path& path, const std::vector<const Picture*>& pictures, int width,
                      int scale, const PreviewColour* palette) {
    if (pictures.empty() || scale < 1) return false;
    std::vector<Placed> placed;
    int x = Gap, y = Gap, rowHeight = 0, widest = 0;
    for (const Picture* p : pictures) {
        // The test x > Gap lets a picture wider than 'width' have a row of its own without an
        // empty row before it. With width 100 and pictures 40, 40 and 30 wide, x goes 4, 48, 92;
        // 92 + 30 + 4 exceeds 100, so the third starts a new row.
        if (x > Gap && x + p->width + Gap > width) {
            x = Gap;
            y += rowHeight + Gap;
            rowHeight = 0;
        }
        placed.push_back({p, x, y});
        x += p->width + Gap;
        // x already includes the gap after the picture, so widest ends as the image width with its
        // right margin.
        widest = std::max(widest, x);
        rowHeight = std::max(rowHeight, p->height);
    }
    const std::array<PreviewColour, 16> base = BaseColours();
    return WritePlaced(path, placed, widest, y + rowHeight + Gap, scale, palette ? palette : base.data());
}

bool WritePreviewSheet(const std::filesystem::path& path, const std::vector<const Picture*>& pictures, int columns,
                       int scale) {
    if (pictures.empty() || columns < 1 || scale < 1) return false;
    int cellW = 0, cellH = 0;
    for (const Picture* p : pictures) {
        cellW = std::max(cellW, p->width);
        cellH = std::max(cellH, p->height);
    }
    // Rounds up: 7 pictures in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    const int cols = std::min(columns, static_cast<int>(pictures.size()));
    std::vector<Placed> placed;
    for (size_t i = 0; i < pictures.size(); ++i)
        placed.push_back({pictures[i], Gap + static_cast<int>(i % static_cast<size_t>(columns)) * (cellW + Gap),
                          Gap + static_cast<int>(i / static_cast<size_t>(columns)) * (cellH + Gap)});
    return WritePlaced(path, placed, Gap + cols * (cellW + Gap), Gap + rows * (cellH + Gap), scale, BaseColours().data());
}
