/*
 * Turns a finished battle map into pictures for the eye. One painter stacks the three tile layers
 * quarter by quarter, the ground first and whole, the other two over it; the other painter needs
 * no tiles and draws kinds and zones as flat colours. The review sheet calls both and sets the
 * results side by side.
 */
#include "tools/battle_map_preview.h"

#include "tools/battle_palette.h"

namespace {

using namespace BattleColour;

// A missing tile clears the quarter to colour 0 on the ground layer but leaves it untouched on the
// upper ones, so an empty feature or castle slot shows what was painted before it.
void PasteQuarter(Picture& out, const Picture* tile, int qx, int qy, bool opaque) {
    if (tile == nullptr) {
        if (opaque)
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) out.Set(qx * 16 + x, qy * 16 + y, 0);
        return;
    }
    PastePicture(out, *tile, qx * 16, qy * 16, opaque ? -1 : 0);
}

// kNone and numbers past the end of the set both give nullptr, which PasteQuarter takes as a
// missing tile. The result points into the set and lasts no longer than it.
const Picture* TileOf(const std::vector<Picture>& set, int t) {
    return t == BattleTiles::kNone || static_cast<size_t>(t) >= set.size() ? nullptr : &set[static_cast<size_t>(t)];
}

}  // namespace

Picture PaintBattleMap(const BattleMap& map, const BattleTileSets& tiles) {
    Picture out(kQuarterColumns * 16, kQuarterRows * 16, 0);
    for (int qy = 0; qy < kQuarterRows; ++qy)
        for (int qx = 0; qx < kQuarterColumns; ++qx) {
            PasteQuarter(out, TileOf(tiles.ground, map.Tile(0, qx, qy)), qx, qy, true);
            PasteQuarter(out, TileOf(tiles.features, map.Tile(1, qx, qy)), qx, qy, false);
            PasteQuarter(out, TileOf(tiles.castles, map.Tile(2, qx, qy)), qx, qy, false);
        }
    return out;
}

Picture PaintBattleMapPlan(const BattleMap& map) {
    // Kinds 0..15: none, plain, fields, woods, hills, water, mire, castle,
    // town, deep water, peaks, the rest unused.
    static constexpr uint8_t kKindColour[16] = {kClear, kLawn,  kSand,  kLeaf,  kEarth, kWater, kSage,  kWhite,
                                                kSkin,  kDeep,  kInk,   kInk,   kInk,   kInk,   kInk,   kInk};
    Picture out(kBattleColumns * 16, kBattleRows * 16, 0);
    for (int y = 0; y < kBattleRows; ++y)
        for (int x = 0; x < kBattleColumns; ++x) {
            // Kind keeps only the low four bits, so it cannot run past the 16 entries of
            // kKindColour.
            const uint8_t kind = map.Kind(x, y), zone = map.Zone(x, y);
            for (int py = 0; py < 16; ++py)
                for (int px = 0; px < 16; ++px) {
                    uint8_t c = kKindColour[kind];
                    if (px == 0 || py == 0) c = kInk;
                    else if (zone != kNoZone && px >= 4 && px < 12 && py >= 4 && py < 12) {
                        // A neighbour's zone a red square with index + 1 white dots, the
                        // defenders' a blue one, ringed on their deepest cells.
                        if (zone < 6) c = (py == 5 && px - 4 <= zone) ? kWhite : kRed;
                        else c = (zone >= 9 && (px == 4 || px == 11 || py == 4 || py == 11)) ? kWhite : kWater;
                    }
                    out.Set(x * 16 + px, y * 16 + py, c);
                }
        }
    return out;
}

Picture PaintBattleReviewSheet(const BattleMap& map, const BattleTileSets& tiles) {
    const Picture picture = PaintBattleMap(map, tiles), plan = PaintBattleMapPlan(map);
    // 800 + 16 + 400 = 1216 wide and 768 high; the plan is only 384 high, so the ink fill stays
    // visible below it.
    Picture sheet(picture.width + 16 + plan.width, picture.height, kInk);
    PastePicture(sheet, picture, 0, 0);
    PastePicture(sheet, plan, picture.width + 16, 0);
    return sheet;
}
