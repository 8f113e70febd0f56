/*
 * Generates the battle maps from their descriptions, checks them and packs their tiles, zones and
 * terrain into a compressed archive. LoadBattleMaps reads the sources and gathers the faults of
 * the maps; BuildHexMap calls it first, so nothing is packed unless all maps passed. The previews
 * are painted from the same maps after the archive is built, and a failure there returns false
 * with the file already filled.
 */
#include <filesystem>

#include "tools/battle_builders.h"
#include "tools/battle_map_checks.h"
#include "tools/battle_map_preview.h"
#include "tools/battle_pictures.h"
#include "tools/compressed_archive_writer.h"
#include "tools/map_painter.h"

namespace {

// The review sheets: one city whose map a river crosses, one in the
// mountains, one on the coast.
constexpr int kReviewCities[] = {11, 5, 36};

// Every fourth pixel of the painted map: a thumbnail for the sheet of all maps.
Picture Thumbnail(const Picture& full) {
    // The division drops up to three odd columns or rows, which keeps every sample inside the full
    // picture: x = 2 reads column 9.
    Picture small(full.width / 4, full.height / 4);
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x) small.Set(x, y, full.At(x * 4 + 1, y * 4 + 1));
    return small;
}

}  // namespace

bool LoadBattleMaps(const DataKindInput& input, std::vector<BattleMap>& maps, std::string& error) {
    if (input.sources.size() != 3) {
        error = "the battle maps take their descriptions, the city table and the geography";
        return false;
    }
    // LoadWorldSources gets a copy of the input without the descriptions. Sources and paths are
    // cut together so that equal indices still name the same file.
    DataKindInput world_input = input;
    world_input.sources.erase(world_input.sources.begin());
    world_input.sourcePaths.erase(world_input.sourcePaths.begin());
    World world;
    Geography geography;
    if (!LoadWorldSources(world_input, world, geography, error)) return false;
    std::vector<BattleMapPlan> plans;
    const std::string_view text(reinterpret_cast<const char*>(input.sources[0].data()), input.sources[0].size());
    if (!ParseBattleMapPlans(text, world, geography, plans, error)) {
        error = input.sourcePaths[0].string() + ": " + error;
        return false;
    }
    const BattleTileSets& tiles = MakeBattleTileSets();
    std::vector<std::string> errors;
    maps.assign(plans.size(), BattleMap{});
    for (size_t i = 0; i < plans.size(); ++i) {
        const BattleMapPlan& plan = plans[i];
        // A failure does not end the loop, so one run reports the faults of all maps; a map that
        // could not be generated skips the checks.
        if (!GenerateBattleMap(plan, world, geography, maps[i], errors)) continue;
        const BattleMapFacts facts{"city " + std::to_string(plan.city) + " " + plan.name,
                                   static_cast<int>(world.City(plan.city).neighbours.size()), plan.terrain};
        for (std::string& e : CheckBattleMap(maps[i], facts, tiles)) errors.push_back(std::move(e));
    }
    if (!errors.empty()) {
        error = input.sourcePaths[0].string() + ":";
        for (const std::string& e : errors) error += "\n  " + e;
        return false;
    }
    return true;
}

bool BuildHexMap(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    std::vector<BattleMap> maps;
    if (!LoadBattleMaps(input, maps, error)) return false;
    // Each map gives three entries, so 47 maps make 141.
    if (maps.size() * 3 != kHexMapEntries) {
        error = "the battle maps are " + std::to_string(maps.size()) + ", not 47";
        return false;
    }
    CompressedArchiveWriter writer;
    // Entries are grouped by kind, not by map: of 47 maps, the first has its tiles at entry 0, its
    // zones at 47 and its terrain at 94. Changing the order of these loops changes what each entry
    // number means.
    for (const BattleMap& m : maps) writer.AddEntry(m.tiles);
    for (const BattleMap& m : maps) writer.AddEntry(m.zones);
    for (const BattleMap& m : maps) writer.AddEntry(m.terrain);
    file = writer.Build();
    if (file.empty()) {
        error = "the battle maps do not fit a compressed archive";
        return false;
    }

    // Previews: all maps small on one sheet, the review cities whole.
    const BattleTileSets& tiles = MakeBattleTileSets();
    std::vector<Picture> thumbnails;
    for (const BattleMap& m : maps) thumbnails.push_back(Thumbnail(PaintBattleMap(m, tiles)));
    // The pointers are taken only once the thumbnails are complete, since a growing vector would
    // move its pictures and leave them dangling.
    std::vector<const Picture*> sheet;
    for (const Picture& p : thumbnails) sheet.push_back(&p);
    bool written = WriteBattlePreview(input.previewFolder / "hexmap.png", sheet, 8 * (200 + 4), 1);
    for (int city : kReviewCities) {
        // Cities count from 1 and maps from 0, so city 11 is maps[10]; this relies on the
        // descriptions standing in city order.
        const Picture review = PaintBattleReviewSheet(maps[static_cast<size_t>(city - 1)], tiles);
        written = written && WriteBattlePreview(input.previewFolder / ("hexmap-city" + std::to_string(city) + ".png"),
                                                {&review}, review.width, 1);
    }
    if (!written) {
        error = "the battle map previews cannot be written";
        return false;
    }
    return true;
}
