/*
 * Writes the painted map's palette entries unchanged, one byte each, regrouped into strips 16
 * pixels wide, and saves a preview per season from the same pixels, as only the palette differs
 * between them.
 */
#include <string>

#include "tools/map_builders.h"
#include "tools/map_painter.h"
#include "tools/planar_picture.h"

bool BuildMap256(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    World world;
    Geography geography;
    if (!LoadWorldSources(input, world, geography, error)) return false;
    const PaintedMap& map = PaintMap(world, geography);
    // Strip-major: strip s holds columns 16s..16s+15 of every row.
    file.assign(kMap256Bytes, 0);
    size_t at = 0;
    // Pixel (17, 2) lands in strip 1, at byte 592 * 16 + 2 * 16 + 1 = 9,505.
    for (int s = 0; s < kMapPictureWidth / 16; ++s)
        for (int y = 0; y < kMapPictureHeight; ++y)
            for (int x = 0; x < 16; ++x) file[at++] = map.At(16 * s + x, y);
    for (int season = 0; season < 4; ++season) {
        if (!WritePreview(input.previewFolder, "map256-season" + std::to_string(season) + ".png", kMapPictureWidth,
                          kMapPictureHeight, map.pixels, SeasonPreviewPalette(season), error))
            return false;
    }
    return at == file.size();
}
