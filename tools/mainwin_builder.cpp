#include <algorithm>

#include "tools/map_builders.h"
#include "tools/map_raster.h"
#include "tools/planar_picture.h"

namespace {

constexpr int kW = 272, kH = 304;

struct Sheet {
    std::vector<uint8_t> c = std::vector<uint8_t>(kW * kH, 0);
    void Box(int x, int y, int w, int h, int v) {
        for (int j = std::max(0, y); j < std::min(kH, y + h); ++j)
            for (int i = std::max(0, x); i < std::min(kW, x + w); ++i) c[j * kW + i] = static_cast<uint8_t>(v);
    }
    // A sunken field: dark upper-left edge, light lower-right, the inside
    // black where the panel prints its figures.
    void Well(int x, int y, int w, int h) {
        Box(x - 2, y - 2, w + 4, h + 4, 8);
        Box(x - 1, y - 1, w + 2, h + 2, 15);
        Box(x - 1, y - 1, w + 1, h + 1, 1);
        Box(x, y, w, h, 0);
    }
};

}  // namespace

bool BuildMainWin(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    if (!input.sources.empty()) {
        error = "the command-panel picture takes no sources";
        return false;
    }
    Sheet s;
    // Lacquered wood with a grain, framed in dark and gold.
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const float grain = FractalNoise(x / 40.0f, y / 3.0f, 3);
            s.c[y * kW + x] = static_cast<uint8_t>(grain > 0.66f ? 8 : grain > 0.40f ? 2 : grain > 0.30f ? 11 : 2);
        }
    }
    for (int k = 0; k < 3; ++k) {
        const int v = k == 1 ? 11 : 8;
        s.Box(k, k, kW - 2 * k, 1, v), s.Box(k, kH - 1 - k, kW - 2 * k, 1, v);
        s.Box(k, k, 1, kH - 2 * k, v), s.Box(kW - 1 - k, k, 1, kH - 2 * k, v);
    }
    // The ruler's face and the figures of the upper half.
    s.Well(8, 8, 64, 80);
    s.Well(80, 8, 24, 16), s.Well(120, 8, 16, 16), s.Well(160, 8, 16, 16), s.Well(184, 8, 32, 16);
    s.Well(120, 32, 64, 16), s.Well(232, 32, 16, 16);
    s.Well(120, 52, 64, 16), s.Well(232, 52, 16, 16);
    s.Well(120, 72, 56, 16), s.Well(240, 72, 24, 16);
    s.Well(40, 92, 32, 16), s.Well(120, 92, 56, 16), s.Well(248, 92, 16, 16);
    // The row of the seven group buttons.
    s.Box(6, 116, 260, 32, 11);
    s.Box(7, 117, 258, 30, 8);
    // The lower half: the hall where the officials stand, a floor of tiles.
    for (int y = 152; y < kH - 3; ++y) {
        for (int x = 3; x < kW - 3; ++x) {
            const bool line = (y - 152) % 16 == 0 || (x + (y - 152) / 16 * 8) % 32 == 0;
            s.c[y * kW + x] = static_cast<uint8_t>(line ? 2 : ((x / 4 + y / 4) % 7 ? 7 : 3));
        }
    }
    s.Well(80, 156, 16, 16);
    // A red carpet up the middle of the hall.
    s.Box(112, 200, 48, kH - 203, 10);
    s.Box(114, 200, 44, kH - 203, 14);
    s.Box(116, 200, 40, kH - 203, 10);
    file = EncodePlanar(kW, kH, s.c);
    if (file.size() != kMainWinBytes) {
        error = "the command-panel picture came out at the wrong size";
        return false;
    }
    for (uint8_t& v : s.c) v = static_cast<uint8_t>(v + 16);
    return WritePreview(input.previewFolder, "mainwin.png", kW, kH, s.c, SeasonPreviewPalette(0), error);
}
