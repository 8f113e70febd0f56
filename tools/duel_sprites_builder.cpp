// IKKI1 and IKKI2: the fighters' frames from the figure generator, in two
// costumes: the fighter facing right (IKKI2) in blue armour, the one facing
// left (IKKI1) in red, so that the two sides never look alike.
#include <filesystem>

#include "tools/battle_palette.h"
#include "tools/battle_pictures.h"
#include "tools/duel_builders.h"
#include "tools/duel_figure.h"

// Entries 0 to 7 are replaced, while 8 to 15 stay as the battle colours give them. A 4-bit level
// becomes a byte by multiplying with 16, so 9 turns into 144 and the highest level, 15, would give
// 240.
std::array<PreviewColour, 16> DuelPreviewColours() {
    // The duel's own colours at 4 bits (red, green, blue).
    constexpr uint8_t Own[8][3] = {{0, 0, 0}, {0, 5, 4}, {0, 6, 3}, {1, 9, 5}, {0, 8, 6}, {5, 4, 2}, {6, 6, 6}, {3, 9, 8}};
    std::array<PreviewColour, 16> colours = BattlePreviewColours(0);
    for (int i = 0; i < 8; ++i)
        colours[static_cast<size_t>(i)] = {static_cast<uint8_t>(Own[i][0] * 16), static_cast<uint8_t>(Own[i][1] * 16),
                                           static_cast<uint8_t>(Own[i][2] * 16)};
    return colours;
}

bool BuildDuelSprites(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    if (!input.sources.empty()) {
        error = "the duel sprites take no sources";
        return false;
    }
    const std::string stem = std::filesystem::path(input.outputName).stem().string();
    if (stem != "IKKI1" && stem != "IKKI2") {
        error = "the duel sprites are IKKI1 (facing left) or IKKI2 (facing right), not " + input.outputName;
        return false;
    }
    const bool right = stem == "IKKI2";
    const DuelCostume costume = right ? DuelCostume{9, 11, 5} : DuelCostume{10, 11, 6};
    std::vector<Picture> pictures;
    for (int f = 0; f < kDuelFrames; ++f) pictures.push_back(DrawDuelFrame(f, costume));
    pictures.push_back(DrawDuelArrow());
    pictures.push_back(DrawDuelDart());
    // The generator draws everything facing right, so for the left side the arrow and the dart are
    // turned along with the frames, and before anything is packed.
    if (!right)
        for (Picture& p : pictures) p = MirrorPicture(p);
    file.clear();
    for (size_t i = 0; i < pictures.size(); ++i) {
        // The pictures lie back to back: frame i at i * kDuelFrameBytes, then picture 61, the
        // arrow, and 62, the dart. The bytes written so far must equal that fixed place, so a
        // picture packed to a wrong length is caught at the next one, and the last by the total
        // below.
        const size_t at = i < 61 ? i * kDuelFrameBytes : i == 61 ? kDuelArrowAt : kDuelDartAt;
        if (file.size() != at) {
            error = "duel picture " + std::to_string(i) + " would lie at " + std::to_string(file.size());
            return false;
        }
        AppendPlanarPicture(file, pictures[i]);
    }
    if (file.size() != static_cast<size_t>(kDuelSpriteBytes)) {
        error = "the duel sprites take " + std::to_string(file.size()) + " bytes, not " + std::to_string(kDuelSpriteBytes);
        return false;
    }
    // The sheet holds pointers into pictures, which must not grow or shrink from here on.
    std::vector<const Picture*> sheet;
    for (const Picture& p : pictures) sheet.push_back(&p);
    std::filesystem::create_directories(input.previewFolder);
    const auto colours = DuelPreviewColours();
    if (!WritePreviewFlow(input.previewFolder / (stem + ".png"), sheet, 11 * 68, 3, colours.data())) {
        error = "the duel sprites' preview cannot be written";
        return false;
    }
    return true;
}
