#include "tools/battle_pictures.h"

#include "tools/battle_palette.h"
#include "tools/picture_preview.h"
#include "tools/planar_picture.h"

Picture QuarterOf(const Picture& whole, int q) {
    Picture p(16, 16, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) p.Set(x, y, whole.At(x + (q & 1) * 16, y + (q / 2) * 16));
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
    std::filesystem::create_directories(path.parent_path());
    const auto colours = BattlePreviewColours(0);
    return WritePreviewFlow(path, pictures, width, scale, colours.data());
}
