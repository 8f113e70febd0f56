/*
 * Tests a finished battle map against the tile sets and its city's facts and gathers each broken
 * rule as a line of text; a failed rule does not stop the checks. CheckBattleMap first reads the
 * tile numbers of the three layers, then goes cell by cell through terrain, castle tiles and
 * zones. The totals kept in that pass feed the tests of castle and zone counts. Last, a walk from
 * the first castle tests that the field is connected, and the shares of terrain are held against
 * the battlefield's class.
 */
#include "tools/battle_map_checks.h"

#include <array>

namespace {

using namespace BattleTerrain;

constexpr int kZoneRoom = 15;  // an army of ten officers and a partner's five

std::string At(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// The same span of kinds, 1 to 8, steers the generator's ReachableFrom; if the two differ, zones
// laid there can fail here.
bool Enterable(uint8_t kind) { return kind >= 1 && kind <= 8; }

}  // namespace

std::vector<std::string> CheckBattleMap(const BattleMap& map, const BattleMapFacts& facts, const BattleTileSets& tiles) {
    std::vector<std::string> errors;
    auto fail = [&](const std::string& why) { errors.push_back(facts.label + ": " + why); };

    // Tile numbers: within the file's room for each set and among the tiles drawn.
    const int room[3] = {BattleTiles::kGroundRoom, BattleTiles::kFeatureRoom, BattleTiles::kLastCastleTile + 1};
    const size_t drawn[3] = {tiles.ground.size(), tiles.features.size(), tiles.castles.size()};
    for (int layer = 0; layer < 3; ++layer)
        for (int row = 0; row < kQuarterRows; ++row)
            for (int column = 0; column < kQuarterColumns; ++column) {
                const int t = map.Tile(layer, column, row);
                if (t == BattleTiles::kNone) continue;
                if (t >= room[layer] || static_cast<size_t>(t) >= drawn[layer])
                    fail("layer " + std::to_string(layer) + " quarter " + At(column, row) + " shows tile " + std::to_string(t) +
                         ", which layer " + std::to_string(layer) + " does not hold");
            }

    int castles = 0;
    std::array<int, 11> zoneCells{};
    for (int y = 0; y < kBattleRows; ++y)
        for (int x = 0; x < kBattleColumns; ++x) {
            const size_t i = static_cast<size_t>(x + kBattleColumns * y);
            const uint8_t kind = map.Kind(x, y), zone = map.Zone(x, y);
            // The raw byte is tested because later steps mask it with 15 and would take a byte of
            // 18 for kind 2.
            if (map.terrain[i] > 15) fail("cell " + At(x, y) + " has terrain byte " + std::to_string(map.terrain[i]) + " above 15");
            if (kind == 0) fail("cell " + At(x, y) + " is of kind 0, which only special steps enter");
            if (kind >= 9) {
                // Impassable ground: deep water of the sea or a lake, or the rim of the map.
                const bool rim = x < 2 || y < 2 || x >= kBattleColumns - 2 || y >= kBattleRows - 2;
                // The upper left quarter speaks for the cell: the generator gives each quarter of
                // deep water one of the same four tiles.
                const int ground = map.Tile(0, 2 * x, 2 * y);
                const bool deep = ground >= BattleTiles::kDeepWater && ground < BattleTiles::kDeepWater + 4;
                if (!deep && !rim) fail("cell " + At(x, y) + " is impassable (kind " + std::to_string(kind) + ") inland, off the rim");
            }
            // Castle cells: layer 2 shows castle tiles whose taken look is 4 tiles on.
            for (int q = 0; q < 4; ++q) {
                // q runs over the cell's quarters row by row: for cell (3, 5), q = 2 is quarter
                // (6, 11), the lower left.
                const int t = map.Tile(2, 2 * x + (q & 1), 2 * y + q / 2);
                if (kind == kCastle) {
                    if (!IsCastleTile(t)) {
                        fail("castle cell " + At(x, y) + " quarter " + std::to_string(q) + " shows no castle tile");
                    } else {
                        // The bounds come first in the test, as the pictures are then compared by
                        // index; equal pixels mean that taking the castle would not show.
                        const int taken = t + BattleTiles::kTakenOffset;
                        if (taken > BattleTiles::kLastCastleTile || static_cast<size_t>(taken) >= tiles.castles.size() ||
                            tiles.castles[static_cast<size_t>(taken)].pixels == tiles.castles[static_cast<size_t>(t)].pixels)
                            fail("castle cell " + At(x, y) + " tile " + std::to_string(t) + " has no taken look at tile " + std::to_string(taken));
                    }
                } else if (t != BattleTiles::kNone && (IsCastleTile(t) || IsCastleTile(t - BattleTiles::kTakenOffset))) {
                    fail("cell " + At(x, y) + " is no castle but shows castle tile " + std::to_string(t));
                }
            }
            if (kind == kCastle) ++castles;
            if (zone == kNoZone) continue;
            if (zone > 10) {
                fail("cell " + At(x, y) + " has zone " + std::to_string(zone) + ", neither 0..10 nor none");
                // Skipping the rest keeps the index into the 11 slots of zoneCells in range.
                continue;
            }
            // Neighbours' zones count from 0: a city with 3 neighbours may use 0, 1 and 2, while 3
            // to 5 are reported.
            if (zone < 6 && zone >= facts.neighbourCount)
                fail("cell " + At(x, y) + " is in zone " + std::to_string(zone) + " but the city has " +
                     std::to_string(facts.neighbourCount) + " neighbours");
            if (!Enterable(kind)) fail("zone cell " + At(x, y) + " stands on kind " + std::to_string(kind) + ", which no unit enters");
            // The defenders' zone is spread over the values 6 to 10, which are added up in one
            // slot.
            ++zoneCells[zone < 6 ? zone : kDefendersZone];
        }
    if (castles < 1 || castles > 9) fail(std::to_string(castles) + " castle cells; a map holds 1..9");
    for (int z = 0; z < facts.neighbourCount; ++z)
        if (zoneCells[static_cast<size_t>(z)] < kZoneRoom)
            fail("zone " + std::to_string(z) + " has " + std::to_string(zoneCells[static_cast<size_t>(z)]) + " cells, fewer than " + std::to_string(kZoneRoom));
    if (zoneCells[kDefendersZone] < kZoneRoom)
        fail("the defenders' zone has " + std::to_string(zoneCells[kDefendersZone]) + " cells, fewer than " + std::to_string(kZoneRoom));

    // One field: every zone cell and castle reachable from the first castle.
    std::array<bool, kBattleCells> seen{};
    std::vector<int> stack;
    // Only the first castle in row order starts the walk, so a second one cut off from it is
    // reported below. Without a castle nothing is seen, and every zone cell is reported.
    for (int i = 0; i < kBattleCells && stack.empty(); ++i)
        if ((map.terrain[static_cast<size_t>(i)] & 15) == kCastle) stack.push_back(i), seen[static_cast<size_t>(i)] = true;
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        const int x = i % kBattleColumns, y = i / kBattleColumns;
        const int n[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        for (const auto& d : n) {
            const int nx = x + d[0], ny = y + d[1];
            if (nx < 0 || ny < 0 || nx >= kBattleColumns || ny >= kBattleRows) continue;
            const size_t j = static_cast<size_t>(nx + kBattleColumns * ny);
            // Marking a cell when it is pushed, not when it is popped, puts it on the stack once
            // at most.
            if (!seen[j] && Enterable(map.Kind(nx, ny))) seen[j] = true, stack.push_back(static_cast<int>(j));
        }
    }
    for (int y = 0; y < kBattleRows; ++y)
        for (int x = 0; x < kBattleColumns; ++x)
            if ((map.Zone(x, y) != kNoZone || map.Kind(x, y) == kCastle) && !seen[static_cast<size_t>(x + kBattleColumns * y)])
                fail("cell " + At(x, y) + " cannot be reached from the castles");

    // The look of the battlefield's class.
    std::array<int, 16> count{};
    for (uint8_t t : map.terrain) ++count[t & 15];
    // Whole percent, rounded down: 29.9% of open ground counts as 29 and misses the 30 of a flat
    // battlefield. For the water class only kWater counts, not deep water.
    const int share = 100 * (facts.terrainClass == 0 ? count[kPlain] + count[kFields]
                             : facts.terrainClass == 1 ? count[kWoods] + count[kHills]
                                                       : count[kWater]) / kBattleCells;
    // Indexed by terrainClass, which must be 0, 1 or 2.
    const int least[3] = {30, 25, 10};
    const char* what[3] = {"open plain and fields", "woods and hills", "water"};
    // A flat map can reach its 30% and still fail here, for example with 35% open ground and 40%
    // woods and hills.
    if (facts.terrainClass == 0 && count[kWoods] + count[kHills] >= count[kPlain] + count[kFields])
        fail("a flat battlefield with more woods and hills than open ground");
    if (share < least[facts.terrainClass])
        fail(std::string("a ") + (facts.terrainClass == 0 ? "flat" : facts.terrainClass == 1 ? "mountain" : "water") +
             " battlefield with " + std::to_string(share) + "% " + what[facts.terrainClass] + ", below " +
             std::to_string(least[facts.terrainClass]) + "%");
    return errors;
}
