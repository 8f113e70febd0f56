/*
 * Generates a city's battle map from its plan, the world's city table and the geography of the
 * strategic map. Water, heights, steppe and wall are first gathered per cell in a Layout, and
 * KindOf turns each cell into a terrain kind. Castles and the town round them are then set over
 * that terrain, the zones are laid by distance from the castles, and the tile layers are drawn
 * last from the finished kinds. The steps share one error list, and zones and tiles are laid only
 * while this map has added nothing to it.
 */
#include "tools/battle_map_generator.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "tools/battle_tile_set.h"
#include "tools/map_painter.h"
#include "tools/map_raster.h"
#include "tools/seeded_random.h"

namespace {

using namespace BattleTerrain;

// Distances on the strategic map are in its pixels; dividing by this turns them into cells, so
// that 25 columns span 75 pixels.
constexpr float kPixelsPerCell = 3.0f;

// What the geography and the plan say of one cell, gathered by the Lay steps before KindOf reads
// it. deep is set only together with water; bank may be set on water as well, where KindOf ignores
// it.
struct Cell {
    float px = 0, py = 0;  // the cell's centre on the strategic map
    bool sea = false, deep = false, water = false, bank = false, steppe = false, wall = false;
    float height = 0;
};

struct Layout {
    const BattleMapPlan& plan;
    std::string label;  // "city N NAME"
    std::array<Cell, kBattleCells> cells;
    std::vector<std::string>& errors;
    void Fail(const std::string& why) { errors.push_back(label + ": " + why); }
};

int Index(int x, int y) { return x + kBattleColumns * y; }
bool OnMap(int x, int y) { return x >= 0 && y >= 0 && x < kBattleColumns && y < kBattleRows; }
bool OnRim(int x, int y) { return x < 2 || y < 2 || x >= kBattleColumns - 2 || y >= kBattleRows - 2; }
std::string CellName(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

const GeoLine* FindLine(const Geography& g, const std::string& kind, const std::string& name) {
    for (const GeoLine& l : g.lines)
        if (l.kind == kind && (name.empty() || l.name == name)) return &l;
    return nullptr;
}

bool Named(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A river's half width in cells: at least one cell across.
float RiverHalfWidth(const GeoLine& river) { return 0.6f + 0.3f * static_cast<float>(river.width); }

// Distance from the centre in units of the lake's radii: below 1 is inside, 1 is the shore. With
// radii 10 and 5, a point 6 across and 4 down gives sqrt(0.36 + 0.64) = 1. A radius of 0 is taken
// as 1 to avoid dividing by it.
float LakeRadius(const GeoLake& lake, float px, float py) {
    const float dx = (px - lake.centre.x) / static_cast<float>(std::max(1, lake.radiusX));
    const float dy = (py - lake.centre.y) / static_cast<float>(std::max(1, lake.radiusY));
    return std::sqrt(dx * dx + dy * dy);
}

// The water of the geography: the sea off the coast, the lakes and the
// rivers; checks that what the description names is there and that it
// names what is there.
void LayWaters(Layout& l, const Geography& geography) {
    const std::vector<GeoPoint> shore = ClosedShore(geography);
    const GeoLine* coast = FindLine(geography, "coast", "");
    bool anySea = false;
    for (Cell& c : l.cells) {
        bool land = InsidePolygon(c.px, c.py, shore);
        for (const GeoLine& g : geography.lines)
            if (g.kind == "island" && InsidePolygon(c.px, c.py, g.points)) land = true;
        if (!land) {
            c.sea = c.water = true;
            // Deep from 1.6 cells, or 4.8 pixels, off the coast line; nearer in, the sea stays
            // shallow.
            c.deep = coast != nullptr && DistanceToLine(c.px, c.py, coast->points) / kPixelsPerCell >= 1.6f;
            anySea = true;
        } else if (coast != nullptr && DistanceToLine(c.px, c.py, coast->points) / kPixelsPerCell < 2.5f) {
            c.bank = true;
        }
    }
    if (anySea && !l.plan.coast) l.Fail("the sea reaches its map but the description names no coast");
    if (!anySea && l.plan.coast) l.Fail("coast is named but the sea does not reach its map");

    for (const GeoLake& lake : geography.lakes) {
        bool reaches = false;
        for (const Cell& c : l.cells) reaches = reaches || LakeRadius(lake, c.px, c.py) < 1.0f;
        const bool named = Named(l.plan.lakes, lake.name);
        if (reaches && !named) l.Fail("lake " + lake.name + " lies on its map but the description does not name it");
        if (!reaches && named) l.Fail("lake " + lake.name + " does not reach its map");
        if (!named) continue;
        for (Cell& c : l.cells) {
            const float r = LakeRadius(lake, c.px, c.py);
            // Only the inner 0.6 of the radius is deep, which leaves a shallow belt; a cell
            // already deep stays so.
            if (r < 1.0f) c.water = true, c.deep = c.deep || r < 0.6f;
            else if (r < 1.5f) c.bank = true;
        }
    }
    for (const GeoLine& river : geography.lines) {
        if (river.kind != "river") continue;
        const float half = RiverHalfWidth(river);
        bool reaches = false;
        for (const Cell& c : l.cells) reaches = reaches || DistanceToLine(c.px, c.py, river.points) / kPixelsPerCell < half;
        const bool named = Named(l.plan.rivers, river.name);
        if (reaches && !named) l.Fail("river " + river.name + " crosses its map but the description does not name it");
        if (!reaches && named) l.Fail("river " + river.name + " does not reach its map");
        if (!named) continue;
        for (Cell& c : l.cells) {
            const float d = DistanceToLine(c.px, c.py, river.points) / kPixelsPerCell;
            // Rivers set no deep, so they come out as kWater save where the sea or a lake has made
            // the cell deep.
            if (d < half) c.water = true;
            else if (d < half + 1.5f) c.bank = true;
        }
    }
}

// Brooks too small for the strategic map: meandering from one side of the
// map to the other, with a pond where two meet.
void LayStreams(Layout& l) {
    // One generator serves all streams of the city in turn, so a draw added, dropped or moved
    // changes the brooks after it.
    SeededRandom random(static_cast<uint32_t>(l.plan.city * 97 + 5));
    for (int s = 0; s < l.plan.streams; ++s) {
        // Streams take turns in direction: for city 4 the first runs across and the second down.
        const bool across = (s + l.plan.city) % 2 == 0;
        const float base = static_cast<float>(random.Between(5, across ? 18 : 19));
        const float slope = static_cast<float>(random.Between(-40, 40)) / 100.0f;
        const float amplitude = static_cast<float>(random.Between(10, 25)) / 10.0f;
        const float phase = static_cast<float>(random.Below(628)) / 100.0f;
        const int seed = l.plan.city * 31 + s;
        const int length = across ? kBattleColumns : kBattleRows;
        // The slope turns about along = 12: with base 10 and slope 0.25 the centre at 20 is 10 +
        // 0.25 * 8 = 12, before the sine and the noise bend it.
        auto centreAt = [&](int along) {
            const float a = static_cast<float>(along);
            return static_cast<int>(std::lround(base + slope * (a - 12.0f) + amplitude * std::sin(a * 0.3f + phase) +
                                                3.0f * (FractalNoise(a / 5.0f, 0.5f, seed) - 0.5f)));
        };
        // One cell wide and unbroken: each step along joins the last centre to the next.
        for (int along = 0; along < length; ++along) {
            // If the centre goes from 8 to 11, this step fills all of 8 to 11 and so shares a side
            // with the water at 8 in the step before. At along = 0 both ends are the same.
            const int from = centreAt(std::max(0, along - 1)), to = centreAt(along);
            for (int other = std::min(from, to); other <= std::max(from, to); ++other)
                for (int bank = -2; bank <= 2; ++bank) {
                    const int x = across ? along : other + bank, y = across ? other + bank : along;
                    if (!OnMap(x, y)) continue;
                    Cell& c = l.cells[static_cast<size_t>(Index(x, y))];
                    if (bank == 0) c.water = true;
                    else c.bank = true;
                }
        }
    }
}

void LayHeights(Layout& l, const Geography& geography) {
    // A flat battlefield lies in the plain below its ranges: they rise at its edges only.
    const float lift = l.plan.terrain == 0 ? 0.6f : 1.0f;
    for (const std::string& name : l.plan.ranges) {
        const GeoLine* range = FindLine(geography, "range", name);
        bool reaches = false;
        for (Cell& c : l.cells) {
            // The distance is in widths of the range: on its line a height of 9 rises by 1.0, or
            // 0.6 on a flat battlefield, and one width away by about 0.37 or 0.22.
            const float t = DistanceToLine(c.px, c.py, range->points) / static_cast<float>(std::max(1, range->width));
            const float rise = lift * static_cast<float>(range->height) / 9.0f * std::exp(-t * t);
            const float crest = 0.75f + 0.5f * FractalNoise(c.px / 6.0f, c.py / 6.0f, 31);
            c.height += rise * crest;
            reaches = reaches || rise > 0.12f;
        }
        if (!reaches) l.Fail("range " + name + " is too far off to raise its map");
    }
    // Each step of hills adds 0.13 where the noise is 0.5, so 3 steps give 0.39, enough for KindOf
    // to make woods of an otherwise level cell.
    for (Cell& c : l.cells)
        c.height += static_cast<float>(l.plan.hills) * 0.13f * (0.4f + 1.2f * FractalNoise(c.px / 4.0f, c.py / 4.0f, 37));
    for (const std::string& name : l.plan.steppes) {
        const GeoLine* steppe = FindLine(geography, "steppe", name);
        bool reaches = false;
        for (Cell& c : l.cells) {
            c.steppe = c.steppe || InsidePolygon(c.px, c.py, steppe->points);
            reaches = reaches || c.steppe;
        }
        if (!reaches) l.Fail("steppe " + name + " does not reach its map");
    }
    if (const GeoLine* wall = FindLine(geography, "wall", "")) {
        bool reaches = false;
        for (Cell& c : l.cells) {
            // Needs the finished water flags of LayWaters and LayStreams: the wall breaks off at
            // water.
            c.wall = !c.water && DistanceToLine(c.px, c.py, wall->points) / kPixelsPerCell < 0.75f;
            reaches = reaches || c.wall;
        }
        if (reaches && !l.plan.wall) l.Fail("the wall crosses its map but the description does not name it");
        if (!reaches && l.plan.wall) l.Fail("wall is named but the wall does not cross its map");
        // An unnamed wall is wiped, since KindOf would turn its cells into town.
        if (!l.plan.wall)
            for (Cell& c : l.cells) c.wall = false;
    }
}

// The first test that fits decides, so the order is a ranking: water beats the wall, the wall
// beats height, and marsh, woods and fields share out the low dry ground. The offsets 1 to 4 on
// the seed keep the four noise patterns apart.
uint8_t KindOf(const Layout& l, const Cell& c, int x, int y) {
    const int seed = l.plan.city * 13;
    if (c.water) return c.deep ? kDeepWater : kWater;
    if (c.wall) return kTown;
    const float rough = c.height + 0.25f * (FractalNoise(x / 3.0f, y / 3.0f, seed + 1) - 0.5f);
    // Peaks keep to the two outer cells; the same height further in goes on to the next test and
    // becomes hills.
    if (rough > 0.95f && OnRim(x, y)) return kPeaks;
    if (rough > 0.52f) return kHills;
    if (rough > 0.32f) return kWoods;
    const float wet = FractalNoise(x / 2.5f, y / 2.5f, seed + 2);
    // Both ends of one noise make marsh: with marsh = 2, banks below 0.38 and any low ground above
    // 0.9. Banks can be marshy even with marsh = 0.
    if (c.bank && wet < 0.22f + 0.08f * static_cast<float>(l.plan.marsh)) return kMire;
    if (wet > 1.0f - 0.05f * static_cast<float>(l.plan.marsh)) return kMire;
    const float wood = FractalNoise(x / 3.5f, y / 3.5f, seed + 3);
    if (wood > 1.0f - (c.steppe ? 0.05f : 0.12f) * static_cast<float>(l.plan.woods)) return kWoods;
    const float dx = static_cast<float>(x - 12), dy = static_cast<float>(y) - 11.5f;
    // Fields lie round the middle of the map, wherever the castles are: fields = 2 gives a circle
    // of 8 cells.
    const float reach = 3.0f + 2.5f * static_cast<float>(l.plan.fields);
    if (l.plan.fields > 0 && dx * dx + dy * dy < reach * reach && FractalNoise(x / 2.0f, y / 2.0f, seed + 4) > 0.42f) return kFields;
    return kPlain;
}

// Step distance from every cell to the nearest of the given cells.
std::array<int, kBattleCells> StepDistances(const std::vector<int>& from) {
    std::array<int, kBattleCells> d;
    d.fill(999);
    // Counted as steps across and down with no regard for the ground between; whether a unit can
    // get there is left to ReachableFrom. With no cells given, all stay at 999.
    for (int i = 0; i < kBattleCells; ++i)
        for (int f : from) d[static_cast<size_t>(i)] = std::min(d[static_cast<size_t>(i)], std::abs(i % 25 - f % 25) + std::abs(i / 25 - f / 25));
    return d;
}

// Castles are refused here because LayZones admits them itself for the defenders. wet also lets in
// shallow water and marsh, for a neighbour that finds too little dry ground.
bool ZoneGround(uint8_t kind, bool wet) {
    if (kind == kCastle || kind == 0 || kind >= kDeepWater) return false;
    return wet || (kind != kWater && kind != kMire);
}

// The cells a unit can walk to from the castles.
std::array<bool, kBattleCells> ReachableFrom(const BattleMap& map, const std::vector<int>& castles) {
    std::array<bool, kBattleCells> seen{};
    std::vector<int> stack = castles;
    for (int c : castles) seen[static_cast<size_t>(c)] = true;
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        const int n[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        for (const auto& d : n) {
            const int x = i % kBattleColumns + d[0], y = i / kBattleColumns + d[1];
            if (!OnMap(x, y) || seen[static_cast<size_t>(Index(x, y))]) continue;
            const uint8_t kind = map.Kind(x, y);
            if (kind >= 1 && kind <= 8) seen[static_cast<size_t>(Index(x, y))] = true, stack.push_back(Index(x, y));
        }
    }
    return seen;
}

void LayZones(Layout& l, const World& world, BattleMap& map, const std::vector<int>& castles) {
    map.zones.fill(kNoZone);
    const std::array<int, kBattleCells> distance = StepDistances(castles);
    const std::array<bool, kBattleCells> reachable = ReachableFrom(map, castles);
    int defenders = 0;
    for (int i = 0; i < kBattleCells; ++i) {
        const uint8_t kind = map.terrain[static_cast<size_t>(i)];
        const int d = distance[static_cast<size_t>(i)];
        if (d <= 4 && reachable[static_cast<size_t>(i)] && (kind == kCastle || ZoneGround(kind, false))) {
            // Values run from 10 on a castle to 6 four steps away, clear of the neighbours' 0 to
            // 5. The neighbours below then take only cells still at kNoZone.
            map.zones[static_cast<size_t>(i)] = static_cast<uint8_t>(10 - d);
            ++defenders;
        }
    }
    if (defenders < 15) l.Fail("the defenders' zone round the castles has only " + std::to_string(defenders) + " cells");

    const WorldCity& city = world.City(l.plan.city);
    for (size_t k = 0; k < city.neighbours.size(); ++k) {
        const WorldCity& next = world.City(city.neighbours[k]);
        const float bx = static_cast<float>(next.mapX - city.mapX), by = static_cast<float>(next.mapY - city.mapY);
        // Where the bearing leaves the map.
        const float tx = bx == 0 ? 1e9f : (bx > 0 ? 12.0f : -12.0f) / bx;
        const float ty = by == 0 ? 1e9f : (by > 0 ? 11.5f : -11.5f) / by;
        const float t = std::min(std::abs(tx), std::abs(ty));
        // For a neighbour at bx = 24, by = -10, tx is 0.5 and ty 1.15; the smaller one meets the
        // border first, giving (24, 6.5) on the right edge. A zero component gets 1e9, so the
        // other decides.
        const float ex = 12.0f + bx * t, ey = 11.5f + by * t;
        std::vector<int> picked;
        // The first pass wants dry ground at least 6 steps from the castles; if that yields fewer
        // than 15 cells, the second allows 4 steps and wet ground.
        for (int pass = 0; pass < 2 && picked.size() < 15; ++pass) {
            std::vector<int> candidates;
            for (int i = 0; i < kBattleCells; ++i)
                if (map.zones[static_cast<size_t>(i)] == kNoZone && reachable[static_cast<size_t>(i)] &&
                    distance[static_cast<size_t>(i)] >= (pass ? 4 : 6) &&
                    ZoneGround(map.terrain[static_cast<size_t>(i)], pass == 1))
                    candidates.push_back(i);
            auto far = [&](int i) {
                const float dx = static_cast<float>(i % 25) - ex, dy = static_cast<float>(i / 25) - ey;
                return dx * dx + dy * dy;
            };
            // The stable sort settles ties by cell index, so the zones do not depend on the sort
            // in use.
            std::stable_sort(candidates.begin(), candidates.end(), [&](int a, int b) { return far(a) < far(b); });
            for (int i : candidates) {
                if (picked.size() >= 20) break;
                picked.push_back(i);
            }
            // A short pick is thrown away, as the second pass looks at the same cells again and
            // would pick them twice.
            if (picked.size() < 15) picked.clear();
        }
        if (picked.size() < 15) {
            l.Fail("no room for the zone of neighbour " + std::to_string(k));
            continue;
        }
        // Written before the next neighbour is served, so no cell goes to two zones and earlier
        // neighbours have the first choice.
        for (int i : picked) map.zones[static_cast<size_t>(i)] = static_cast<uint8_t>(k);
    }
}

// ---- The tile layers ----

bool WetKind(uint8_t kind) { return kind == kWater || kind == kDeepWater; }

void LayTiles(const Layout& l, BattleMap& map, const std::vector<int>& fortCells) {
    using namespace BattleTiles;
    map.tiles.fill(kNone);
    // Quarters off the map take the kind of the nearest one on it, so water at the border gets no
    // shore there.
    auto kindAtQuarter = [&](int qx, int qy) {
        qx = std::clamp(qx, 0, kQuarterColumns - 1), qy = std::clamp(qy, 0, kQuarterRows - 1);
        return map.Kind(qx / 2, qy / 2);
    };
    std::array<bool, kBattleCells> town{}, rampart{};
    for (int i = 0; i < kBattleCells; ++i) {
        const bool walled = map.terrain[static_cast<size_t>(i)] == kTown || map.terrain[static_cast<size_t>(i)] == kCastle;
        rampart[static_cast<size_t>(i)] = l.cells[static_cast<size_t>(i)].wall && map.terrain[static_cast<size_t>(i)] == kTown;
        town[static_cast<size_t>(i)] = walled && !rampart[static_cast<size_t>(i)];
    }
    // The town's wall encloses the castles of the plan and the town round them, not the outposts.
    for (int f : fortCells) town[static_cast<size_t>(f)] = false;
    // Off the map counts as inside, so that a town or rampart at the border gets no open side
    // there.
    auto inSet = [&](const std::array<bool, kBattleCells>& set, int qx, int qy) {
        if (qx < 0 || qy < 0 || qx >= kQuarterColumns || qy >= kQuarterRows) return true;
        return set[static_cast<size_t>(Index(qx / 2, qy / 2))];
    };
    const int seed = l.plan.city * 7;
    for (int qy = 0; qy < kQuarterRows; ++qy) {
        for (int qx = 0; qx < kQuarterColumns; ++qx) {
            // q is 0 and 1 for the upper quarters, 2 and 3 for the lower; pictures as big as a
            // cell add it to their first tile.
            const int x = qx / 2, y = qy / 2, q = (qx & 1) + 2 * (qy & 1);
            const int i = Index(x, y);
            const uint8_t kind = map.Kind(x, y);
            const int v = static_cast<int>(HashNoise(qx, qy, seed) * 4) & 3;
            // chance differs by quarter, but peakChance is hashed from the cell, so that all four
            // quarters show parts of one picture.
            const float chance = HashNoise(qx, qy, seed + 1), peakChance = HashNoise(x, y, seed + 2);
            int ground = kGrass + v, feature = kNone, castle = kNone;
            switch (kind) {
            case kPlain:
                ground = (l.cells[static_cast<size_t>(i)].steppe ? kSteppe : kGrass) + v;
                if (chance < 0.08f) feature = kBushes + v;
                break;
            // Neighbouring fields alternate between two pairs of tiles like a chessboard: cell (3,
            // 4) uses kFarmland + 2 or + 3.
            case kFields: ground = kFarmland + ((x + y) % 2) * 2 + (v & 1); break;
            case kWoods: ground = kForestFloor + v, feature = kTrees + v; break;
            case kHills:
                ground = kRockyGround + v;
                // The high ground under a range's crest shows its peaks.
                if (l.cells[static_cast<size_t>(i)].height > 0.8f && peakChance < 0.6f)
                    feature = (peakChance < 0.25f ? kPeak : kKnolls) + q;
                else if (chance < 0.45f)
                    feature = kBoulders + v;
                break;
            case kWater: {
                int sides = 0;
                const int n[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
                // Bits 1, 2, 4 and 8 stand for land above, right, below and left: land above and
                // left gives kShallows + 9.
                for (int s = 0; s < 4; ++s)
                    if (!WetKind(kindAtQuarter(qx + n[s][0], qy + n[s][1]))) sides |= 1 << s;
                ground = kShallows + sides;
                break;
            }
            case kMire:
                ground = kMarsh + v;
                if (chance < 0.5f) feature = kReeds + v;
                break;
            case kCastle:
                ground = kPaving + v;
                castle = (std::find(fortCells.begin(), fortCells.end(), i) != fortCells.end() ? kTower : kKeep) + q;
                break;
            case kTown:
                ground = kPaving + v;
                if (town[static_cast<size_t>(i)] && chance < 0.55f) feature = kHouses + v;
                break;
            case BattleTerrain::kDeepWater: ground = BattleTiles::kDeepWater + v; break;
            case kPeaks: ground = kRockyGround + v, feature = (peakChance < 0.5f ? kPeak : kKnolls) + q; break;
            default: break;
            }
            // Comes after the switch because a wall replaces the feature chosen there. A rampart
            // quarter is drawn even with no open side, a town quarter gets a wall only at the
            // town's edge.
            const int n[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
            if (castle == kNone && (town[static_cast<size_t>(i)] || rampart[static_cast<size_t>(i)])) {
                const auto& set = town[static_cast<size_t>(i)] ? town : rampart;
                int sides = 0;
                for (int s = 0; s < 4; ++s)
                    if (!inSet(set, qx + n[s][0], qy + n[s][1])) sides |= 1 << s;
                if (rampart[static_cast<size_t>(i)]) castle = kRampart + sides, feature = kNone;
                else if (sides != 0) castle = kTownWall + sides, feature = kNone;
            }
            const size_t at = static_cast<size_t>(qy * kQuarterColumns + qx);
            map.tiles[at] = static_cast<uint8_t>(ground);
            map.tiles[kTileLayerBytes + at] = static_cast<uint8_t>(feature);
            map.tiles[2 * kTileLayerBytes + at] = static_cast<uint8_t>(castle);
        }
    }
}

}  // namespace

bool GenerateBattleMap(const BattleMapPlan& plan, const World& world, const Geography& geography, BattleMap& map,
                       std::vector<std::string>& errors) {
    // The list may already hold messages, so success is judged by whether it has grown.
    const size_t before = errors.size();
    Layout l{plan, "city " + std::to_string(plan.city) + " " + plan.name, {}, errors};
    const WorldCity& city = world.City(plan.city);
    for (int y = 0; y < kBattleRows; ++y)
        for (int x = 0; x < kBattleColumns; ++x) {
            Cell& c = l.cells[static_cast<size_t>(Index(x, y))];
            // Column 0 lies 36 pixels left of the middle column 12; rows 11 and 12 lie 1.5 pixels
            // above and below the centre.
            c.px = static_cast<float>(city.mapX + 16) + static_cast<float>(x - 12) * kPixelsPerCell;
            c.py = static_cast<float>(city.mapY + 16) + (static_cast<float>(y) - 11.5f) * kPixelsPerCell;
        }
    LayWaters(l, geography);
    LayStreams(l);
    LayHeights(l, geography);
    for (int y = 0; y < kBattleRows; ++y)
        for (int x = 0; x < kBattleColumns; ++x)
            map.terrain[static_cast<size_t>(Index(x, y))] = KindOf(l, l.cells[static_cast<size_t>(Index(x, y))], x, y);

    // The castles: the plan round the centre, then the outposts.
    std::vector<int> keeps, forts;
    // The position is tested before the kind is read. A cell that fails is reported and left out;
    // woods, hills and marsh are built over.
    auto place = [&](int x, int y, std::vector<int>& into) {
        if (!OnMap(x, y)) return l.Fail("castle cell " + CellName(x, y) + " lies off the map");
        const uint8_t kind = map.Kind(x, y);
        if (kind == kWater || kind == kDeepWater || kind == kPeaks)
            return l.Fail("castle cell " + CellName(x, y) + " falls on " + (kind == kPeaks ? "the peaks" : "water"));
        if (map.Kind(x, y) == kCastle) return l.Fail("castle cell " + CellName(x, y) + " is given twice");
        map.terrain[static_cast<size_t>(Index(x, y))] = kCastle;
        into.push_back(Index(x, y));
    };
    // Both sets of offsets count from cell (12, 11), but only the keeps are moved by castleDx and
    // castleDy.
    for (const auto& [dx, dy] : CastleShapeCells(plan.castleShape)) place(12 + plan.castleDx + dx, 11 + plan.castleDy + dy, keeps);
    for (const auto& [dx, dy] : plan.forts) place(12 + dx, 11 + dy, forts);
    // The walled town round the plan's castles.
    for (int k : keeps)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = k % 25 + dx, y = k / 25 + dy;
                if (!OnMap(x, y)) continue;
                uint8_t& kind = map.terrain[static_cast<size_t>(Index(x, y))];
                if (kind != kCastle && kind != kWater && kind != kDeepWater && kind != kPeaks) kind = kTown;
            }
    std::vector<int> castles = keeps;
    castles.insert(castles.end(), forts.begin(), forts.end());
    // After an error zones and tiles are not laid, so the map is of use only when the result is
    // true. The test is repeated since LayZones can fail too.
    if (errors.size() == before) LayZones(l, world, map, castles);
    if (errors.size() == before) LayTiles(l, map, forts);
    return errors.size() == before;
}
