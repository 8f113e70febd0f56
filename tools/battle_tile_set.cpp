/*
 * Paints the battle's tiles by rule, with noise from fixed seeds for the irregular parts. Small
 * painters each return one 16 x 16 tile, while peaks, knolls and castles are painted as 32 x 32
 * pictures and cut into quarters, so that their four tiles join up. Make files the results under
 * the numbers of BattleTiles in three sets, ground, features and castles, one for each map layer.
 * In the upper two sets colour 0 means see-through, so most painters there start from an empty
 * picture. The sets are built once and shared.
 */
#include "tools/battle_tile_set.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tools/battle_palette.h"
#include "tools/battle_pictures.h"
#include "tools/map_raster.h"

namespace {

using namespace BattleColour;
using namespace BattleTiles;

// The side of a tile in pixels.
constexpr int T = 16;

// A ground of one colour strewn with specks of two others.
Picture Speckled(int seed, uint8_t base, uint8_t light, uint8_t dark, float lightShare, float darkShare) {
    // One noise value decides each pixel, so the two kinds of speck never compete. For Grass, with
    // 0.10 and 0.06, values below 0.10 turn meadow, those above 0.94 leaf, and the rest stay lawn.
    Picture p(T, T, base);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const float h = HashNoise(x, y, seed);
            if (h < lightShare) p.Set(x, y, light);
            else if (h > 1.0f - darkShare) p.Set(x, y, dark);
        }
    return p;
}

// Grass tufts: a short upright stroke with a lighter tip.
void Tufts(Picture& p, int seed, int count, uint8_t stem, uint8_t tip) {
    for (int i = 0; i < count; ++i) {
        // With noise from 0 to below 1, x falls in 1..13 and y in 3..14, so the tips at x - 1, x +
        // 1 and y - 2 still lie inside the tile.
        const int x = 1 + static_cast<int>(HashNoise(i, 1, seed) * 13), y = 3 + static_cast<int>(HashNoise(i, 2, seed) * 12);
        p.Set(x, y, stem), p.Set(x, y - 1, stem), p.Set(x - 1, y - 1, tip), p.Set(x + 1, y - 2, tip);
    }
}

Picture Grass(int v) {
    Picture p = Speckled(100 + v, kLawn, kMeadow, kLeaf, 0.10f, 0.06f);
    Tufts(p, 110 + v, 3, kLeaf, kMeadow);
    return p;
}

Picture Farmland(int v) {
    Picture p(T, T, kSand);
    // Even variants run their furrows across the tile, odd ones down it. Every fourth line is
    // earth: for v = 0 rows 0, 4, 8 and 12, with broken crops on the rows after them. As 4 divides
    // 16, the furrows go on unbroken into a neighbour of the same variant.
    const bool across = v % 2 == 0;
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const int along = across ? y : x, other = across ? x : y;
            if ((along + v) % 4 == 0) p.Set(x, y, kEarth);
            else if ((along + v) % 4 == 1 && HashNoise(other, along, 120 + v) < 0.55f) p.Set(x, y, v < 2 ? kLawn : kMeadow);
        }
    return p;
}

Picture RockyGround(int v) {
    Picture p = Speckled(130 + v, kEarth, kSand, kInk, 0.16f, 0.07f);
    // A crack across the stony ground.
    int x = static_cast<int>(HashNoise(v, 0, 131) * 10) + 3;
    // The crack moves one column left or right at each row, so it runs on diagonally without a
    // gap. Higher variants start lower and have a shorter crack.
    for (int y = 2 + v; y < 14; ++y) {
        p.Set(x, y, kInk);
        x += HashNoise(v, y, 132) < 0.5f ? -1 : 1;
    }
    return p;
}

Picture Paving(int v) {
    Picture p(T, T, kSand);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // Courses are four rows high, the fourth being the joint, and every second course is
            // shifted by half a stone. For v = 0 the upright joints stand at columns 7 and 15, in
            // the shifted courses at 3 and 11.
            const int shift = (y / 4) % 2 ? 4 : 0;
            if (y % 4 == 3 || (x + shift + v) % 8 == 7) p.Set(x, y, kEarth);
            else if (HashNoise(x, y, 140 + v) < 0.08f) p.Set(x, y, kSkin);
        }
    return p;
}

Picture Marsh(int v) {
    Picture p = Speckled(150 + v, kSage, kLawn, kLeaf, 0.12f, 0.10f);
    // Pools of standing water.
    for (int k = 0; k < 2; ++k) {
        // Centres fall in 3..12, which keeps a pool of half width 3 and half height 2 inside the
        // tile. The test below is that ellipse multiplied out: 4 x x + 9 y y <= 36.
        const int cx = 3 + static_cast<int>(HashNoise(k, v, 151) * 10), cy = 3 + static_cast<int>(HashNoise(v, k, 152) * 10);
        for (int y = -2; y <= 2; ++y)
            for (int x = -3; x <= 3; ++x)
                if (x * x * 4 + y * y * 9 <= 36) p.Set(cx + x, cy + y, (x == -1 && y == -1) ? kMist : kWater);
    }
    return p;
}

// Wave marks: short arcs of a lighter colour.
void Waves(Picture& p, int seed, uint8_t colour, int count) {
    for (int i = 0; i < count; ++i) {
        // x stays in 1..12 and y in 1..14, so an arc four wide and two high ends at column 15 and
        // row 15 at the latest.
        const int x = static_cast<int>(HashNoise(i, 3, seed) * 12) + 1, y = static_cast<int>(HashNoise(i, 4, seed) * 14) + 1;
        p.Set(x, y + 1, colour), p.Set(x + 1, y, colour), p.Set(x + 2, y, colour), p.Set(x + 3, y + 1, colour);
    }
}

Picture DeepWater(int v) {
    Picture p(T, T, kDeep);
    Waves(p, 160 + v, kWater, 3);
    return p;
}

// Shallow water with a bank on the sides that border land.
Picture Shallows(int sides) {
    // Bits 0 to 3 of sides stand for up, right, down and left, the order of edge below. The waves
    // come first so that the bank covers them.
    Picture p(T, T, kWater);
    Waves(p, 170 + sides, kMist, 2);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const int edge[4] = {y, T - 1 - x, T - 1 - y, x};  // distance to up, right, down, left
            // Without any side set, d stays 99 and the tile is open water; with several, the
            // nearest bank counts.
            int d = 99;
            for (int s = 0; s < 4; ++s)
                if (sides & (1 << s)) d = std::min(d, edge[s]);
            // The wobble moves the bands by up to a pixel to roughen the shore. At distance 1 the
            // pixel is grass without it (1 <= 1) and sand with it (2), at distance 4 mist or plain
            // water.
            const int wobble = HashNoise(x + y, sides, 171) < 0.5f ? 0 : 1;
            if (d + wobble <= 1) p.Set(x, y, kLawn);
            else if (d + wobble <= 3) p.Set(x, y, kSand);
            else if (d + wobble == 4) p.Set(x, y, kMist);
        }
    return p;
}

Picture Steppe(int v) {
    Picture p = Speckled(180 + v, kMeadow, kSand, kLawn, 0.14f, 0.10f);
    Tufts(p, 181 + v, 2, kSand, kMeadow);
    return p;
}

Picture ForestFloor(int v) { return Speckled(190 + v, kLeaf, kLawn, kInk, 0.12f, 0.05f); }

// ---- Layer 1 ----

void Disc(Picture& p, int cx, int cy, int r, uint8_t fill, uint8_t light, uint8_t outline) {
    // The outline goes only onto pixels still clear, so it does not cut into a trunk or crown
    // painted earlier, while the fill covers whatever is there. The position is clamped for the
    // lookup because the ring can pass the tile's edge.
    for (int y = -r - 1; y <= r + 1; ++y)
        for (int x = -r - 1; x <= r + 1; ++x) {
            const int d = x * x + y * y;
            if (d <= r * r) p.Set(cx + x, cy + y, (x + y < -r / 2 && d < (r - 1) * (r - 1)) ? light : fill);
            else if (d <= (r + 1) * (r + 1) && p.At(std::clamp(cx + x, 0, T - 1), std::clamp(cy + y, 0, T - 1)) == 0)
                p.Set(cx + x, cy + y, outline);
        }
}

Picture Trees(int v) {
    Picture p(T, T, 0);
    // Even variants have one large tree, odd ones two smaller; variants 2 and 3 add a bush in the
    // lower right.
    const int n = v % 2 ? 2 : 1;
    for (int i = 0; i < n; ++i) {
        const int cx = n == 1 ? 8 : 5 + i * 6, cy = n == 1 ? 7 : 6 + i * 3, r = n == 1 ? 5 : 4;
        // The trunk is painted before the crown, which then hides its upper end.
        for (int y = cy + r - 1; y < std::min(T, cy + r + 3); ++y) p.Set(cx, y, kInk), p.Set(cx - 1, y, kEarth);
        Disc(p, cx, cy, r, kLeaf, kGreen, kInk);
    }
    if (v >= 2) Disc(p, 12, 12, 2, kLeaf, kGreen, kInk);
    return p;
}

Picture Boulders(int v) {
    Picture p(T, T, 0);
    const int n = 1 + v % 2;
    for (int i = 0; i < n; ++i) {
        const int cx = n == 1 ? 8 : 4 + i * 7, cy = n == 1 ? 9 : 7 + i * 4, r = n == 1 ? 4 : 3;
        for (int y = -r - 1; y <= r; ++y)
            for (int x = -r - 1; x <= r + 1; ++x) {
                // Counting y twice flattens the boulder: with r = 4 it reaches 4 columns to each
                // side but only 2 rows up and down.
                const int d = x * x + y * y * 2;
                if (d <= r * r) p.Set(cx + x, cy + y, x + y < 0 ? kMist : kSage);
                else if (d <= (r + 1) * (r + 1)) p.Set(cx + x, cy + y, kInk);
            }
    }
    if (v >= 2) p.Set(2, 14, kInk), p.Set(3, 14, kMist), p.Set(13, 3, kInk), p.Set(14, 3, kSage);
    return p;
}

Picture Reeds(int v) {
    Picture p(T, T, 0);
    for (int i = 0; i < 6; ++i) {
        // Steps of 5 modulo 14 give six different columns in each variant; for v = 0 they are 1,
        // 6, 11, 2, 7 and 12. Tops fall in rows 3..8, the first two pixels being the orange head.
        const int x = 1 + (i * 5 + v * 3) % 14, top = 3 + static_cast<int>(HashNoise(i, v, 200) * 6);
        for (int y = top; y < 15; ++y) p.Set(x, y, y < top + 2 ? kOrange : kMeadow);
    }
    return p;
}

// A peak: a rock face lit from the west, a snow cap, an outline; 'top' its
// summit's row, 'half' its half width at the foot.
void Peak(Picture& whole, int cx, int top, int half, int foot) {
    // foot must lie below top, since their difference is the divisor. The width grows evenly: with
    // top 2, half 15 and foot 32, row 12 gives w = 10 * 15 / 30 = 5.
    for (int y = top; y < foot; ++y) {
        const int w = (y - top) * half / (foot - top);
        for (int x = cx - w; x <= cx + w; ++x) {
            // The later tests win over the earlier: the outline goes over the snow, and the dark
            // streaks of the east face over both.
            uint8_t c = x < cx ? kMist : kSage;
            if (y < top + (foot - top) / 4) c = kWhite;
            if (x == cx - w || x == cx + w) c = kInk;
            if (x > cx && (x + y) % 5 == 0) c = kInk;
            whole.Set(x, y, c);
        }
    }
}

// One great peak filling a cell.
Picture PeakQuarter(int q) {
    Picture whole(32, 32, 0);
    // The last row has w = 14, so the foot spans columns 2..30 and stays within the cell.
    Peak(whole, 16, 2, 15, 32);
    return QuarterOf(whole, q);
}

// Two lower peaks side by side.
Picture KnollsQuarter(int q) {
    Picture whole(32, 32, 0);
    Peak(whole, 10, 9, 9, 31);
    // Painted second, so this taller peak stands in front where the two overlap.
    Peak(whole, 21, 5, 10, 31);
    return QuarterOf(whole, q);
}

Picture Houses(int v) {
    Picture p(T, T, 0);
    const uint8_t roof = v % 2 ? kRed : kOrange;
    const int x0 = 2 + v % 3, y0 = 4 + v % 2;
    // Each roof row is a pixel wider on both sides, from 10 at the ridge to 16 at the eaves, so
    // the roof overhangs the wall of 14 below.
    for (int y = 0; y < 4; ++y)
        for (int x = -y; x < 10 + y; ++x) p.Set(x0 + x, y0 + y, y == 0 ? kInk : roof);
    for (int y = 4; y < 9; ++y)
        for (int x = -2; x < 12; ++x) p.Set(x0 + x, y0 + y, (x == -2 || x == 11 || y == 8) ? kInk : kSkin);
    p.Set(x0 + 2, y0 + 6, kInk), p.Set(x0 + 7, y0 + 6, kInk), p.Set(x0 + 7, y0 + 7, kInk);
    return p;
}

Picture Bushes(int v) {
    Picture p(T, T, 0);
    Disc(p, 4 + v * 2, 10 - v, 2, kLeaf, kGreen, kInk);
    if (v % 2) Disc(p, 12, 5, 1, kLeaf, kGreen, kInk);
    return p;
}

// ---- Layer 2 ----

// A castle of 32 x 32: a walled court with a hall or a tower; the taken
// look shows the roofs burnt, the wall broken and the taker's banner.
Picture Castle(bool tower, bool taken) {
    // Painted from back to front: court, battlements, gate, building, then damage and banner. Each
    // step covers what lies under it, so the order matters.
    Picture c(32, 32, 0);
    auto box = [&](int x0, int y0, int x1, int y1, uint8_t fill) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) c.Set(x, y, (x == x0 || x == x1 || y == y0 || y == y1) ? kInk : fill);
    };
    // The court's wall with battlements.
    box(1, 8, 30, 30, kSand);
    for (int x = 2; x < 30; ++x) {
        c.Set(x, 9, kSkin), c.Set(x, 10, kSkin);
        // Every third column rises above the court's top line, and its stone breaks the ink line
        // at row 8, which makes the battlements.
        if (x % 3 == 0) c.Set(x, 7, kInk), c.Set(x, 8, kSkin);
    }
    for (int y = 9; y < 30; ++y) c.Set(2, y, kSkin), c.Set(29, y, kSkin);
    // Filled with the outline's own ink, so the gate is one solid dark block.
    box(12, 23, 19, 30, kInk);  // the gate
    const uint8_t roof = taken ? kInk : kRed;
    if (tower) {
        box(10, 2, 21, 21, kSkin);
        for (int y = 2; y < 6; ++y)
            for (int x = 9 - (5 - y); x <= 22 + (5 - y); ++x) c.Set(x, y, y == 2 ? kInk : roof);
        box(14, 10, 17, 14, kInk);
    } else {
        box(5, 12, 26, 21, kSkin);
        for (int y = 2; y < 13; ++y)
            for (int x = 3 + (12 - y) / 2; x <= 28 - (12 - y) / 2; ++x) c.Set(x, y, y == 2 || y == 12 ? kInk : roof);
        // Five windows, at columns 8, 12, 16, 20 and 24, each two pixels wide.
        for (int x = 8; x < 25; x += 4) box(x, 15, x + 1, 19, kInk);
    }
    if (taken) {
        // Breaches in the wall, rubble and smoke; the taker's banner.
        for (int y = 11; y < 20; ++y)
            for (int x = 3; x < 7; ++x)
                if (HashNoise(x, y, tower ? 211 : 212) < 0.6f) c.Set(x, y, kEarth);
        for (int y = 24; y < 30; ++y)
            for (int x = 22; x < 28; ++x)
                if (HashNoise(x, y, 213) < 0.5f) c.Set(x, y, kEarth);
        for (int y = 0; y < 8; ++y) c.Set(25, y + 1, kInk);
        for (int y = 1; y < 5; ++y)
            for (int x = 26; x < 31; ++x) c.Set(x, y, kWhite);
    } else {
        for (int y = 0; y < 7; ++y) c.Set(16, y, kInk);
        for (int y = 0; y < 3; ++y)
            for (int x = 17; x < 21; ++x) c.Set(x, y, kOrange);
    }
    return c;
}

// A stretch of wall along the quarter's sides that face outward.
Picture TownWall(int sides) {
    // Uses the side bits of Shallows. From the edge inward come the battlement tops, a notched
    // row, two rows of stone and an inner ink line.
    Picture p(T, T, 0);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const int edge[4] = {y, T - 1 - x, T - 1 - y, x};
            // Where two walls meet, the later side paints over the earlier. With up and left set,
            // pixel (2, 0) is first cleared as a gap between battlements, then filled with stone
            // as part of the left wall.
            for (int s = 0; s < 4; ++s) {
                if (!(sides & (1 << s))) continue;
                const int d = edge[s];
                const int along = (s % 2 == 0) ? x : y;
                // The gaps are written as colour 0, so the layers below show through them.
                if (d == 0) p.Set(x, y, along % 4 < 2 ? kInk : 0);
                else if (d == 1) p.Set(x, y, along % 4 < 2 ? kSkin : kInk);
                else if (d <= 3) p.Set(x, y, kSkin);
                else if (d == 4) p.Set(x, y, kInk);
            }
        }
    return p;
}

// The top of a great wall: the walkway, and battlements on its open sides.
Picture Rampart(int sides) {
    // Filled from edge to edge, unlike the town wall, so it hides the layers below.
    Picture p(T, T, kEarth);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x)
            if ((x + y * 3) % 7 == 0) p.Set(x, y, kSand);
    Picture wall = TownWall(sides);
    // Colour 0 of the wall is skipped, so the gaps in the battlements show the walkway.
    PastePicture(p, wall, 0, 0, 0);
    return p;
}

BattleTileSets Make() {
    BattleTileSets s;
    s.ground.resize(kGroundCount);
    for (int v = 0; v < 4; ++v) {
        s.ground[BattleTiles::kGrass + v] = Grass(v);
        s.ground[kFarmland + v] = Farmland(v);
        s.ground[kRockyGround + v] = RockyGround(v);
        s.ground[kPaving + v] = Paving(v);
        s.ground[kMarsh + v] = Marsh(v);
        s.ground[kDeepWater + v] = DeepWater(v);
        s.ground[kSteppe + v] = Steppe(v);
        s.ground[kForestFloor + v] = ForestFloor(v);
    }
    // The 16 shallows are numbered by their side bits, so kShallows + sides finds the tile for a
    // given shore.
    for (int sides = 0; sides < 16; ++sides) s.ground[kShallows + sides] = Shallows(sides);

    s.features.resize(kFeatureCount);
    for (int v = 0; v < 4; ++v) {
        s.features[kTrees + v] = Trees(v);
        s.features[kBoulders + v] = Boulders(v);
        s.features[kReeds + v] = Reeds(v);
        // For peaks and knolls the four numbers are not variants but the quarters of one picture,
        // and must be laid out together as a cell.
        s.features[kPeak + v] = PeakQuarter(v);
        s.features[kKnolls + v] = KnollsQuarter(v);
        s.features[kHouses + v] = Houses(v);
        s.features[kBushes + v] = Bushes(v);
    }

    s.castles.resize(kCastleCount);
    for (int look = 0; look < 2; ++look) {
        // Look 0 is the hall, from tile 0, and look 1 the tower, from tile 8. The taken quarters
        // follow the same order, so adding kTakenOffset to an untaken quarter gives the same
        // quarter taken.
        const Picture whole = Castle(look == 1, false), taken = Castle(look == 1, true);
        for (int q = 0; q < 4; ++q) {
            s.castles[look * 8 + q] = QuarterOf(whole, q);
            s.castles[look * 8 + kTakenOffset + q] = QuarterOf(taken, q);
        }
    }
    for (int sides = 0; sides < 16; ++sides) {
        s.castles[kTownWall + sides] = TownWall(sides);
        s.castles[kRampart + sides] = Rampart(sides);
    }
    return s;
}

}  // namespace

const BattleTileSets& MakeBattleTileSets() {
    // Built at the first call and kept until the program ends, so the reference may be held and
    // later calls cost nothing.
    static const BattleTileSets sets = Make();
    return sets;
}

// Each look is four tiles in a row, one a quarter, so runs of four from kKeep and kTower are
// tested; any other number gives false.
bool IsCastleTile(int tile) { return (tile >= kKeep && tile < kKeep + 4) || (tile >= kTower && tile < kTower + 4); }
