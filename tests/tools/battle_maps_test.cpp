// The battle maps: every entry of the built HEXMAP read back through the
// game's own archive reader and held against the city table (a zone for
// each neighbour and none beyond, the defenders' zone, 1..9 castles, ground
// units can stand on); the tile sets at their offsets with every castle's
// taken look; the builder refusing broken descriptions and broken maps with
// the city and cell named; and the review sheets of a river city (洛陽), a
// mountain city (上党) and a coastal city (呉), drawn by the tools' own
// painter, compared with the committed pictures (OSK_REGENERATE=1 writes
// them anew).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "media/compressed_archive.h"
#include "tests/baselib/screen_fixture.h"
#include "tests/media/media_test_support.h"
#include "tools/battle_builders.h"
#include "tools/battle_map_checks.h"
#include "tools/battle_map_preview.h"
#include "tools/battle_palette.h"
#include "tools/data_file_output.h"
#include "tools/map_painter.h"

namespace {

namespace fs = std::filesystem;

// A failed read is recorded without stopping the test, so the caller goes on with whatever bytes
// were read.
Bytes Asset(const std::string& name) {
    Bytes bytes;
    EXPECT_TRUE(ReadSourceFile(fs::path(OSK_ASSETS_DIR) / name, bytes)) << name;
    return bytes;
}

// Pairs sourcePaths and sources by position, so both lists must keep the same order. Only the map
// descriptions come from the caller; cities and geography are always the real assets, which lets a
// test break one description and leave everything around it intact.
DataKindInput HexMapInput(const Bytes& descriptions) {
    DataKindInput input;
    input.assetsFolder = OSK_ASSETS_DIR;
    input.previewFolder = fs::temp_directory_path() / "osk-hexmap-test-preview";
    input.sourcePaths = {"battle/maps.txt", "world/cities.txt", "world/geography.txt"};
    input.sources = {descriptions, Asset("world/cities.txt"), Asset("world/geography.txt")};
    return input;
}

World TheWorld() {
    const Bytes text = Asset("world/cities.txt");
    World world;
    std::string error;
    EXPECT_TRUE(ParseWorldCities(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), world, error)) << error;
    return world;
}

using BattleMapFile = DataFolderTest;

TEST_F(BattleMapFile, EveryMapReadsBackWithAZoneForEachNeighbourAndItsCastles) {
    fs::copy_file(fs::path(OSK_DATA_DIR) / "HEXMAP.Q7", folder_ / "HEXMAP.Q7");
    CompressedArchive archive;
    ASSERT_EQ(archive.Open("A:HEXMAP.Q7", 0), 1);
    // Three groups of 47 entries make 141, numbered 0 to 140, so entry 141 lies just past the end
    // and reports no bytes. City 47 reads entries 46, 93 and 140.
    EXPECT_EQ(archive.EntrySize(140), 600u);
    EXPECT_EQ(archive.EntrySize(141), 0u);
    const World world = TheWorld();
    // A map has 25 by 24 cells, hence 600 zone and terrain bytes. Each cell is drawn as 2 by 2
    // quarters, so a layer has 50 by 48 tiles, and three layers of 2400 make 7200.
    Bytes tiles(7200), zones(600), terrain(600);
    for (int city = 1; city <= 47; ++city) {
        const uint32_t n = static_cast<uint32_t>(city - 1);
        ASSERT_EQ(archive.ReadEntry(n, tiles), 7200u) << city;
        ASSERT_EQ(archive.ReadEntry(n + 47, zones), 600u) << city;
        ASSERT_EQ(archive.ReadEntry(n + 94, terrain), 600u) << city;
        const int neighbours = static_cast<int>(world.City(city).neighbours.size());
        int zoneCells[7] = {}, castles = 0;
        for (int i = 0; i < 600; ++i) {
            // The kind of ground is in the low four bits alone; the upper bits must be masked off
            // before any comparison.
            const int kind = terrain[static_cast<size_t>(i)] & 15, zone = zones[static_cast<size_t>(i)];
            EXPECT_NE(kind, 0) << "city " << city << " cell " << i;
            if (kind == 7) {
                ++castles;
                // Each quarter of a castle in layer 2 has its taken look four tiles on.
                for (int q = 0; q < 4; ++q) {
                    // Layer 2 starts at 4800 with 50 quarters to a row. Cell 27 is row 1, column
                    // 2, so its quarter 3 is at 4800 + 3 * 50 + 5 = 4955.
                    const int t = tiles[static_cast<size_t>(4800 + (2 * (i / 25) + q / 2) * 50 + 2 * (i % 25) + (q & 1))];
                    EXPECT_TRUE(IsCastleTile(t)) << "city " << city << " cell " << i << " quarter " << q;
                    EXPECT_LE(t + 4, 254);
                }
            }
            // 255 marks a cell that belongs to no zone.
            if (zone == 255) continue;
            // Neighbour zones count from 0 and defenders use 6 to 10. With three neighbours, 0 to
            // 2 are accepted and 3 to 5 are refused.
            ASSERT_TRUE(zone < neighbours || (zone >= 6 && zone <= 10)) << "city " << city << " cell " << i << " zone " << zone;
            EXPECT_TRUE(kind >= 1 && kind <= 8) << "city " << city << " zone cell " << i << " on kind " << kind;
            // The defenders' five zone values are pooled in slot 6, so their minimum of 15 cells
            // applies to the sum and not to each value.
            ++zoneCells[zone < 6 ? zone : 6];
        }
        for (int z = 0; z < neighbours; ++z) EXPECT_GE(zoneCells[z], 15) << "city " << city << " zone " << z;
        EXPECT_GE(zoneCells[6], 15) << "city " << city << " defenders";
        EXPECT_GE(castles, 1) << city;
        EXPECT_LE(castles, 9) << city;
        // The map's look fits the city's class.
        int water = 0, rough = 0;
        // Each comparison adds 0 or 1: kind 5 counts as water, kinds 3 and 4 as rough ground. The
        // limits below come to a quarter of the 600 cells for rough ground and a tenth for water;
        // cities of other classes have no such limit.
        for (uint8_t t : terrain) water += (t & 15) == 5, rough += (t & 15) == 3 || (t & 15) == 4;
        if (world.City(city).terrain == 1) {
            EXPECT_GE(rough, 150) << city;
        } else if (world.City(city).terrain == 2) {
            EXPECT_GE(water, 60) << city;
        }
    }
}

TEST_F(BattleMapFile, TheTileSetsLieAtTheirOffsetsWithEveryCastlesTakenLook) {
    fs::copy_file(fs::path(OSK_DATA_DIR) / "HEXGRP.Q7", folder_ / "HEXGRP.Q7");
    CompressedArchive archive;
    ASSERT_EQ(archive.Open("A:HEXGRP.Q7", 0), 1);
    Bytes sets(archive.EntrySize(0));
    ASSERT_EQ(archive.ReadEntry(0, sets), static_cast<uint32_t>(kHexGrpBytes));
    ASSERT_LE(sets.size(), 73984u);
    // Copies out one tile of 128 bytes, starting at a byte offset and not at a tile number.
    auto tile = [&](size_t at) { return Bytes(sets.begin() + static_cast<long>(at), sets.begin() + static_cast<long>(at + 128)); };
    for (int t = 0; t < 16; ++t) {
        if (!IsCastleTile(t)) continue;
        // Castle tile t and its taken look are 4 * 128 bytes apart. The two must differ, or a
        // captured castle would look the same as before; the second check keeps a blank tile from
        // passing.
        const size_t at = kHexGrpCastleBase + 128 * static_cast<size_t>(t);
        EXPECT_NE(tile(at), tile(at + 4 * 128)) << "castle tile " << t;
        EXPECT_NE(tile(at), Bytes(128, 0)) << "castle tile " << t;
    }
    // Grass, the first ground tile, and trees, the first feature, are drawn.
    EXPECT_NE(tile(0), Bytes(128, 0));
    EXPECT_NE(tile(kHexGrpFeatureBase), Bytes(128, 0));
}

TEST(BattleMapSources, ABrokenDescriptionFailsNamingTheCity) {
    const Bytes good = Asset("battle/maps.txt");
    const std::string text(good.begin(), good.end());
    // Finds a city's line as start and length, without its newline. The newline before the number
    // and the space after it keep city 5 from matching inside 15 or 50. The search relies on the
    // city being listed, and not on the very first line.
    auto lineOf = [&](int city) {
        const std::string start = "\n" + std::to_string(city) + " ";
        const size_t at = text.find(start) + 1;
        return std::pair<size_t, size_t>(at, text.find('\n', at) - at);
    };
    // Every change edits one line and names a part of the message it must cause. A fort is placed
    // relative to the middle cell (12, 11), so "fort 12 0" lands on (24, 11). Edits that search
    // the line depend on the asset's wording: when the phrase is gone, replace throws and the test
    // fails.
    const struct {
        int city;
        std::function<std::string(std::string)> change;
        const char* expected;
    } cases[] = {
        {11, [](std::string l) { const std::string river = ", river 黄河";
             return l.replace(l.find(river), river.size(), "");  }, "city 11 洛陽: river 黄河 crosses its map"},
        {5, [](std::string l) { return l.replace(l.find("\tM"), 2, "\tF"); }, "city 5 上党: its class is M"},
        {36, [](std::string l) { return l + ", fort 12 0"; }, "city 36 呉: castle cell (24, 11) falls on water"},
        {36, [](std::string l) { return l + ", fort 1 1, fort 2 2, fort 3 3, fort 4 4, fort 5 5, fort 6 6"; }, "city 36 呉: more than 9 castles"},
        {7, [](std::string l) { return l + ", river 遼水"; }, "city 7 陳留: river 遼水 does not reach its map"},
        {7, [](std::string l) { return l + ", moat 3"; }, "unknown item 'moat'"},
    };
    for (const auto& c : cases) {
        // Starting from the intact text each time keeps one case's damage out of the next.
        std::string broken = text;
        const auto [at, length] = lineOf(c.city);
        broken.replace(at, length, c.change(broken.substr(at, length)));
        DataKindInput input = HexMapInput(Bytes(broken.begin(), broken.end()));
        Bytes file;
        std::string error;
        EXPECT_FALSE(BuildHexMap(input, file, error)) << c.expected;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST(BattleMapChecks, ABrokenMapIsRefusedWithTheCellNamed) {
    std::vector<BattleMap> maps;
    std::string error;
    ASSERT_TRUE(LoadBattleMaps(HexMapInput(Asset("battle/maps.txt")), maps, error)) << error;
    // Maps are stored from index 0 and cities numbered from 1, so city 5 is maps[4].
    const BattleMap& good = maps[4];  // 上党: three neighbours
    const BattleMapFacts facts{"city 5 上党", 3, 1};
    // The map must raise no complaint before it is damaged; otherwise a message found below might
    // not come from the damage.
    ASSERT_TRUE(CheckBattleMap(good, facts, MakeBattleTileSets()).empty());
    // Gives the lowest cell that passes the test, or -1. The callers use the result as an index
    // without checking it, so the chosen map must have cells of zones 0 and 2 and a castle.
    auto firstCell = [](const BattleMap&, const std::function<bool(int)>& test) {
        for (int i = 0; i < 600; ++i)
            if (test(i)) return i;
        return -1;
    };
    // The damage is kept narrow. Zone 3 is the first number past the three neighbours' 0 to 2, and
    // castles become kind 8, which units can still stand on, so what goes wrong is their count.
    // Cells and quarters are plain row-major indexes: tile 51 is row 1, column 1 of layer 0, and
    // terrain 12 + 25 * 11 is cell (12, 11).
    const struct {
        const char* what;
        std::function<void(BattleMap&)> breakIt;
        const char* expected;
    } cases[] = {
        {"zone 1 emptied", [](BattleMap& m) { for (uint8_t& z : m.zones) if (z == 1) z = 255; }, "zone 1 has 0 cells"},
        {"a zone for a fourth neighbour",
         [&](BattleMap& m) { m.zones[static_cast<size_t>(firstCell(m, [&](int i) { return m.zones[static_cast<size_t>(i)] == 0; }))] = 3; },
         "but the city has 3 neighbours"},
        {"a zone cell in deep water",
         [&](BattleMap& m) { m.terrain[static_cast<size_t>(firstCell(m, [&](int i) { return m.zones[static_cast<size_t>(i)] == 2; }))] = 9; },
         "which no unit enters"},
        {"no castle", [](BattleMap& m) { for (uint8_t& t : m.terrain) if (t == 7) t = 8; }, "0 castle cells"},
        {"a castle quarter without its castle tile",
         [&](BattleMap& m) {
             // Quarter 0 is the upper left one of the cell; for cell 27 it is tile 4800 + 2 * 50 +
             // 4 = 4904.
             const int i = firstCell(m, [&](int c) { return m.terrain[static_cast<size_t>(c)] == 7; });
             m.tiles[static_cast<size_t>(4800 + 2 * (i / 25) * 50 + 2 * (i % 25))] = 255;
         },
         "quarter 0 shows no castle tile"},
        {"a castle look on open ground", [](BattleMap& m) { m.tiles[4800] = BattleTiles::kKeep + 4; }, "is no castle but shows castle tile 4"},
        {"a ground tile past its set", [](BattleMap& m) { m.tiles[51] = 138; }, "layer 0 quarter (1, 1) shows tile 138"},
        {"a peak inland", [](BattleMap& m) { m.terrain[12 + 25 * 11] = 10; }, "cell (12, 11) is impassable"},
    };
    for (const auto& c : cases) {
        BattleMap broken = good;
        c.breakIt(broken);
        std::string all;
        // One fault may raise several complaints, so all of them are joined and searched together
        // instead of relying on their order.
        for (const std::string& e : CheckBattleMap(broken, facts, MakeBattleTileSets())) all += e + "\n";
        EXPECT_NE(all.find(c.expected), std::string::npos) << c.what << ":\n" << all;
        EXPECT_NE(all.find("city 5 上党: "), std::string::npos) << c.what;
    }
}

TEST(BattleMapReview, TheRiverMountainAndCoastalCitiesMatchTheirSheets) {
    std::vector<BattleMap> maps;
    std::string error;
    ASSERT_TRUE(LoadBattleMaps(HexMapInput(Asset("battle/maps.txt")), maps, error)) << error;
    const auto colours = BattlePreviewColours(0);
    for (const auto& [city, name] : {std::pair{11, "river"}, std::pair{5, "mountain"}, std::pair{36, "coast"}}) {
        const Picture sheet = PaintBattleReviewSheet(maps[static_cast<size_t>(city - 1)], MakeBattleTileSets());
        // The sheet is dressed up as a screen shot so that the screen tests' picture comparison
        // can be used on it.
        host::headless::FrameShot shot;
        shot.width = sheet.width;
        shot.height = sheet.height;
        shot.pixels = sheet.pixels;
        // Only the first 16 colours are taken from the preview palette. The rest stay black, so a
        // stray pixel value above 15 would show as black.
        shot.palette.assign(256, host::Rgb{0, 0, 0});
        for (int i = 0; i < 16; ++i)
            shot.palette[static_cast<size_t>(i)] = {colours[static_cast<size_t>(i)].red, colours[static_cast<size_t>(i)].green,
                                                    colours[static_cast<size_t>(i)].blue};
        ScreenTest::ExpectShotMatchesPng(shot, std::string(OSK_TEST_DATA) + "/battle-map-" + name + ".png");
    }
}

}  // namespace
