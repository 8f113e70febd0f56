/*
 * Lays the battle's ground, feature and castle tiles end to end as planar data and packs them as
 * the one entry of a compressed archive. The layout and the castle tiles are checked before
 * packing, so a failed check leaves the caller's file untouched. The preview comes last, so when
 * it cannot be written the function returns false with the file already filled.
 */
#include <filesystem>

#include "tools/battle_builders.h"
#include "tools/battle_pictures.h"
#include "tools/battle_tile_set.h"
#include "tools/compressed_archive_writer.h"


bool BuildHexGrp(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    if (!input.sources.empty()) {
        error = "the battle tile sets take no sources";
        return false;
    }
    const BattleTileSets& tiles = MakeBattleTileSets();
    const Picture blank(16, 16, 0);
    std::vector<uint8_t> sets;
    const struct {
        const std::vector<Picture>& tiles;
        size_t room;
        size_t base;
    } layers[] = {{tiles.ground, BattleTiles::kGroundRoom, 0},
                  {tiles.features, BattleTiles::kFeatureRoom, kHexGrpFeatureBase},
                  {tiles.castles, tiles.castles.size(), kHexGrpCastleBase}};
    // The order of the layers matters: each base is compared with the bytes appended so far, so
    // padding one group to its room is what brings the next to its place.
    for (const auto& layer : layers) {
        if (sets.size() != layer.base || layer.tiles.size() > layer.room) {
            error = "a tile set does not start at " + std::to_string(layer.base) + " or holds more than " + std::to_string(layer.room) + " tiles";
            return false;
        }
        // A group with fewer tiles than its room is filled up with blank ones; the castles' room
        // is their own count, so they get none.
        for (size_t t = 0; t < layer.room; ++t) AppendPlanarTile(sets, t < layer.tiles.size() ? layer.tiles[t] : blank);
    }
    // An empty castle set fails here too, because size() - 1 then wraps to the largest size_t.
    if (tiles.castles.size() - 1 > static_cast<size_t>(BattleTiles::kLastCastleTile) || sets.size() != static_cast<size_t>(kHexGrpBytes)) {
        error = "the tile sets take " + std::to_string(sets.size()) + " bytes, not " + std::to_string(kHexGrpBytes);
        return false;
    }
    // A castle's taken look is the tile four places on.
    for (int t = 0; t < static_cast<int>(tiles.castles.size()); ++t)
        if (IsCastleTile(t) && (t + BattleTiles::kTakenOffset >= static_cast<int>(tiles.castles.size()) ||
                                tiles.castles[static_cast<size_t>(t)].pixels == tiles.castles[static_cast<size_t>(t + BattleTiles::kTakenOffset)].pixels)) {
            error = "castle tile " + std::to_string(t) + " has no taken look at tile " + std::to_string(t + BattleTiles::kTakenOffset);
            return false;
        }
    CompressedArchiveWriter writer;
    writer.AddEntry(sets);
    file = writer.Build();

    std::vector<const Picture*> all;
    for (const auto& layer : layers)
        for (const Picture& p : layer.tiles) all.push_back(&p);
    if (!WriteBattlePreview(input.previewFolder / "hexgrp.png", all, 16 * 20, 3)) {
        error = "the tile sets' preview cannot be written";
        return false;
    }
    return true;
}
