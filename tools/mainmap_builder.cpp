/*
 * Turns the painted map into a planar 16-colour file: it cuts the picture into strips 16 pixels
 * wide, from left to right, reduces each pixel to a base colour by dithering and appends the
 * encoded planes strip by strip, while a row-major copy is gathered for the preview.
 */
#include "tools/map_builders.h"
#include "tools/map_painter.h"
#include "tools/map_palette.h"
#include "tools/planar_picture.h"

bool BuildMainMap(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    World world;
    Geography geography;
    if (!LoadWorldSources(input, world, geography, error)) return false;
    const PaintedMap& map = PaintMap(world, geography);
    std::vector<uint8_t> preview(map.pixels.size());
    file.clear();
    file.reserve(kMainMapBytes);
    for (int s = 0; s < kMapPictureWidth / 16; ++s) {
        std::vector<uint8_t> strip(16 * kMapPictureHeight);
        for (int y = 0; y < kMapPictureHeight; ++y) {
            for (int x = 0; x < 16; ++x) {
                const int c = DitherTo16(map.At(16 * s + x, y), 16 * s + x, y);
                strip[y * 16 + x] = static_cast<uint8_t>(c);
                // The base colours sit at entries 16 to 31 of the map palette, the same in all
                // four seasons, so colour 5 is previewed as entry 21.
                preview[static_cast<size_t>(y) * kMapPictureWidth + 16 * s + x] = static_cast<uint8_t>(16 + c);
            }
        }
        const std::vector<uint8_t> planes = EncodePlanarStrip(kMapPictureHeight, strip);
        file.insert(file.end(), planes.begin(), planes.end());
    }
    if (file.size() != kMainMapBytes) {
        error = "the 16-colour map came out at the wrong size";
        return false;
    }
    return WritePreview(input.previewFolder, "mainmap.png", kMapPictureWidth, kMapPictureHeight, preview,
                        SeasonPreviewPalette(0), error);
}
