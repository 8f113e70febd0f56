#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tools/map_builders.h"
#include "tools/map_painter.h"
#include "tools/map_palette.h"
#include "tools/planar_picture.h"

namespace {

constexpr int kSize = 360;
// The overview shows the map shrunk into the square: the place (x, y) of
// the map lies at (6 + 0.385 x, 12 + 0.56 y), as the cities' overview
// places were laid out.
constexpr float kScaleX = 0.385f, kScaleY = 0.56f, kLeft = 6.0f, kTop = 12.0f;

}  // namespace

bool BuildFmap(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    World world;
    Geography geography;
    if (!LoadWorldSources(input, world, geography, error)) return false;
    const PaintedMap& map = PaintMap(world, geography);
    std::vector<uint8_t> colours(kSize * kSize);
    for (int oy = 0; oy < kSize; ++oy) {
        for (int ox = 0; ox < kSize; ++ox) {
            // The map pixel at the middle of the ones that fall on this one;
            // beyond the map's edge the open sea.
            const float mx = (ox + 0.5f - kLeft) / kScaleX, my = (oy + 0.5f - kTop) / kScaleY;
            if (mx < 0 || my < 0 || mx >= kMapPictureWidth || my >= kMapPictureHeight) {
                colours[oy * kSize + ox] = static_cast<uint8_t>(((ox + oy) & 3) ? 5 : 9);
                continue;
            }
            const int x = static_cast<int>(mx), y = static_cast<int>(my);
            colours[oy * kSize + ox] =
                static_cast<uint8_t>(DitherTo16(map.ground[static_cast<size_t>(y) * kMapPictureWidth + x], ox, oy));
        }
    }
    // A frame round the square, and a city mark in the middle of every
    // city's box, where its marker and flag are drawn.
    for (int i = 0; i < kSize; ++i) {
        for (int k = 0; k < 2; ++k) {
            colours[k * kSize + i] = colours[(kSize - 1 - k) * kSize + i] = 8;
            colours[i * kSize + k] = colours[i * kSize + kSize - 1 - k] = 8;
        }
    }
    // The roads between the cities' marks, dotted.
    for (const WorldCity& a : world.cities) {
        for (int n : a.neighbours) {
            if (n < a.number) continue;
            const WorldCity& b = world.City(n);
            const int x0 = a.overviewX + 10, y0 = a.overviewY + 11, x1 = b.overviewX + 10, y1 = b.overviewY + 11;
            const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
            for (int s = 0; s <= steps; s += 2) {
                const int x = x0 + (x1 - x0) * s / std::max(1, steps), y = y0 + (y1 - y0) * s / std::max(1, steps);
                if (colours[y * kSize + x] != 5 && colours[y * kSize + x] != 9 && colours[y * kSize + x] != 13)
                    colours[y * kSize + x] = 10;
            }
        }
    }
    for (const WorldCity& c : world.cities) {
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 8; ++x) {
                const bool edge = y == 0 || y == 5 || x == 0 || x == 7;
                colours[(c.overviewY + 8 + y) * kSize + c.overviewX + 6 + x] = edge ? 0 : 15;
            }
        }
    }
    file = EncodePlanar(kSize, kSize, colours);
    if (file.size() != kFmapBytes) {
        error = "the overview map came out at the wrong size";
        return false;
    }
    for (uint8_t& c : colours) c = static_cast<uint8_t>(c + 16);
    return WritePreview(input.previewFolder, "fmap.png", kSize, kSize, colours, SeasonPreviewPalette(0), error);
}
