/*
 * Small helpers that cut pictures into pieces, paint lacquered bands, append pictures to a byte
 * buffer in planar form and write preview sheets. The append functions add at the end of the
 * buffer, so the order of the calls is the order in the data.
 */
#include "tools/battle_pictures.h"

#include "tools/battle_palette.h"
#include "tools/picture_preview.h"
#include "tools/planar_picture.h"

// Quarter 3, for example, starts at (16, 16), quarter 1 at (16, 0).
Picture QuarterOf(const Picture& whole, int q) {
    Picture p(16, 16, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) p.Set(x, y, whole.At(x + (q & 1) * 16, y + (q / 2) * 16));
    return p;
}

Picture CutPicture(const Picture& whole, int x0, int y0, int w, int h) {
    Picture p(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.Set(x, y, whole.At(x0 + x, y0 + y));
    return p;
}

// Positions count from the band's own corner, so the pattern is the same wherever it lies. The
// meander draws the top and left edges of the 4 x 4 blocks whose column and row add up to a
// multiple of 4: at lx 4, ly 12 the block is (1, 3), so colour 1 is set.
void PaintLacquer(Picture& p, int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const int lx = x - x0, ly = y - y0;
            int c = 8;
            if (lx == 0 || ly == 0 || lx == w - 1 || ly == h - 1) c = 5;
            else if (lx == 2 || ly == 2 || lx == w - 3 || ly == h - 3) c = 11;
            else if (((lx / 4 + ly / 4) % 4 == 0) && (lx % 4 == 0 || ly % 4 == 0)) c = 1;
            p.Set(x, y, static_cast<uint8_t>(c));
        }
}

Picture LacqueredBand(int w, int h) {
    Picture p(w, h, 0);
    PaintLacquer(p, 0, 0, w, h);
    return p;
}

void AppendPlanarTile(std::vector<uint8_t>& out, const Picture& tile) {
    const std::vector<uint8_t> planes = EncodePlanarStrip(16, tile.pixels);
    out.insert(out.end(), planes.begin(), planes.end());
}

void AppendPlanarPicture(std::vector<uint8_t>& out, const Picture& picture) {
    const std::vector<uint8_t> planes = EncodePlanar(picture.width, picture.height, picture.pixels);
    out.insert(out.end(), planes.begin(), planes.end());
}

bool WriteBattlePreview(const std::filesystem::path& path, const std::vector<const Picture*>& pictures, int width,
                        int scale) {
    // The folder is made first, so a preview can go where no folder exists yet.
    std::filesystem::create_directories(path.parent_path());
    const auto colours = BattlePreviewColours(0);
    return WritePreviewFlow(path, pictures, width, scale, colours.data());
}
