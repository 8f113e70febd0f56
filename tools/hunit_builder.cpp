// HUNIT: the unit pictures and the side flags. A unit is drawn as its
// soldiers standing in the shape of its formation, the front toward its
// facing, their spears pointing that way, the leader with his banner at the
// rear; formation 0 (and every unit without one) a loose crowd. The soldiers'
// coats and the banner are the pixels of the side's colour: the picture
// paints them in colour 9, which side 1 keeps, and the one-bit mask beside
// each quarter marks them for the other sides' colours.
#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/battle_builders.h"
#include "tools/battle_palette.h"
#include "tools/battle_pictures.h"
#include "tools/planar_writer.h"
#include "tools/seeded_random.h"

namespace {

using namespace BattleColour;

constexpr int kFormations = 12;
constexpr int kFlagTile = 243;      // the flag of side s, phase p, is tile 243 + 2s + p
constexpr uint8_t kSideColour[5] = {0, kWater, kMist, kRed, kOrange};

using Spot = std::pair<int, int>;  // a soldier's place from the centre, the front up

// The soldiers of formations 1..12, facing up.
std::vector<Spot> FormationSpots(int f) {
    switch (f) {
    case 1: return {{0, -10}, {-4, -5}, {4, -5}, {-8, 0}, {0, 0}, {8, 0}, {-4, 5}, {4, 5}};  // 錐行, the awl
    case 2: return {{-10, -9}, {-10, -3}, {-10, 3}, {-5, 7}, {1, 7}, {7, 7}, {10, 2}};       // 鈎行, the hook
    case 3: return {{-10, -9}, {10, -9}, {-10, -3}, {10, -3}, {-6, 3}, {6, 3}, {0, 4}};      // 箕形, the basket
    case 4: return {{-12, -8}, {12, -8}, {-8, -4}, {8, -4}, {-4, 0}, {4, 0}, {0, 3}};        // 鶴翼, the crane's wings
    case 5: return {{0, -10}, {-4, -6}, {4, -6}, {-8, -1}, {0, -1}, {8, -1}, {-4, 3}, {4, 3}, {0, 6}};  // 魚鱗
    case 6: return {{-11, 2}, {-8, -4}, {-3, -8}, {3, -8}, {8, -4}, {11, 2}, {0, 2}};        // 偃月, the crescent
    case 7: return {{0, -11}, {-4, -7}, {4, -7}, {-8, -3}, {8, -3}, {0, -3}, {0, 2}};        // 鋒矢, the arrowhead
    case 8: return {{-8, -9}, {8, -9}, {-8, -3}, {0, -3}, {8, -3}, {-8, 3}, {8, 3}};         // 衡軛, the yoke
    case 9: return {{0, -12}, {0, -7}, {0, -2}, {0, 3}, {-4, -9}, {4, -4}};                  // 長蛇, the snake
    case 10: return {{0, -10}, {7, -7}, {10, 0}, {7, 6}, {-7, 6}, {-10, 0}, {-7, -7}};       // 方円, the ring
    case 11: return {{-10, 5}, {-6, 1}, {-2, -3}, {2, -7}, {6, -11}, {10, -7}};              // 雁行, the geese
    default: return {{-7, -6}, {7, -6}, {-7, 2}, {7, 2}};                                    // 水陣, on boats
    }
}

Spot Turn(Spot s, int facing) {
    const auto [x, y] = s;
    switch (facing) {
    case 1: return {-y, x};
    case 2: return {-x, -y};
    case 3: return {y, -x};
    default: return {x, y};
    }
}

struct UnitPicture {
    Picture picture{32, 32, 0}, mask{32, 32, 0};
    void Paint(int x, int y, uint8_t c, bool side = false) {
        if (x < 0 || y < 0 || x >= 32 || y >= 32) return;
        picture.Set(x, y, c);
        mask.Set(x, y, side ? 1 : 0);
    }
};

// A soldier of 3 x 5 centred on (x, y): helmet, face, coat in the side's
// colour, legs; the spear from his shoulder toward the front.
void Soldier(UnitPicture& u, int x, int y, int facing) {
    const int dx[4] = {0, 1, 0, -1}, dy[4] = {-1, 0, 1, 0};
    for (int k = 1; k <= 4; ++k) u.Paint(x + 1 + dx[facing] * k, y - 1 + dy[facing] * k, k == 4 ? kWhite : kMist);
    u.Paint(x, y - 2, kInk), u.Paint(x - 1, y - 2, kInk), u.Paint(x + 1, y - 2, kInk);
    u.Paint(x, y - 1, kSkin), u.Paint(x - 1, y - 1, kInk), u.Paint(x + 1, y - 1, kInk);
    for (int k = -1; k <= 1; ++k) u.Paint(x + k, y, kWater, true), u.Paint(x + k, y + 1, kWater, true);
    u.Paint(x - 1, y + 2, kInk), u.Paint(x + 1, y + 2, kInk);
}

// The leader at the rear with his banner.
void Leader(UnitPicture& u, int x, int y) {
    for (int k = 0; k < 10; ++k) u.Paint(x + 2, y - 8 + k, kInk);
    for (int by = 0; by < 4; ++by)
        for (int bx = 0; bx < 4; ++bx) u.Paint(x + 3 + bx, y - 8 + by, kWater, true);
    u.Paint(x, y - 2, kOrange), u.Paint(x - 1, y - 2, kOrange), u.Paint(x + 1, y - 2, kOrange);
    u.Paint(x, y - 1, kSkin), u.Paint(x - 1, y - 1, kInk), u.Paint(x + 1, y - 1, kInk);
    for (int k = -2; k <= 2; ++k) u.Paint(x + k, y, kWater, true), u.Paint(x + k, y + 1, kWater, true);
    u.Paint(x - 1, y + 2, kInk), u.Paint(x + 1, y + 2, kInk);
}

// A boat under two soldiers of the water formation.
void Boat(UnitPicture& u, int x, int y, int facing) {
    const bool upright = facing % 2 == 0;
    for (int a = -5; a <= 5; ++a)
        for (int b = -2; b <= 2; ++b) {
            const int px = upright ? x + b : x + a, py = upright ? y + a : y + b;
            const bool edge = std::abs(b) == 2 || std::abs(a) == 5;
            u.Paint(px, py + 2, edge ? kInk : kOrange);
        }
}

UnitPicture Formation(int f, int facing) {
    UnitPicture u;
    if (f == 0) {
        // No formation: a crowd standing anyhow.
        SeededRandom random(7);
        for (int i = 0; i < 7; ++i) Soldier(u, random.Between(5, 26), random.Between(8, 27), random.Below(4));
        return u;
    }
    std::vector<Spot> spots = FormationSpots(f);
    for (Spot& s : spots) s = Turn(s, facing);
    // The soldiers at the back are drawn first so that the front ones stand over them.
    std::stable_sort(spots.begin(), spots.end(), [](Spot a, Spot b) { return a.second < b.second; });
    if (f == kFormations)
        for (const Spot& s : spots) Boat(u, 16 + s.first, 16 + s.second, facing);
    for (const Spot& s : spots) Soldier(u, 16 + s.first, 16 + s.second, facing);
    const Spot rear = Turn({0, 11}, facing);
    Leader(u, 16 + rear.first, 16 + rear.second - (facing == 0 ? 1 : 0));
    return u;
}

// A side's flag in the upper right quarter: the pole, the cloth waving (phase 1 the other way).
Picture SideFlag(int side, int phase) {
    Picture p(16, 16, 0);
    for (int y = 1; y < 12; ++y) p.Set(10, y, kInk);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            const int wave = ((x + phase) / 2) % 2;
            p.Set(11 + x, 1 + y + wave, kSideColour[side]);
        }
    for (int x = 0; x < 5; ++x) p.Set(11 + x, 1 + ((x + phase) / 2) % 2 + 5, kInk);
    p.Set(10, 0, kWhite);
    return p;
}

// The picture with its mask's pixels in another side's colour, for the preview.
Picture Recoloured(const UnitPicture& u, uint8_t colour) {
    Picture p = u.picture;
    for (size_t i = 0; i < p.pixels.size(); ++i)
        if (u.mask.pixels[i]) p.pixels[i] = colour;
    return p;
}

}  // namespace

bool BuildHUnit(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    if (!input.sources.empty()) {
        error = "the unit pictures take no sources";
        return false;
    }
    std::vector<UnitPicture> units{Formation(0, 0)};
    for (int f = 1; f <= kFormations; ++f)
        for (int d = 0; d < 4; ++d) units.push_back(Formation(f, d));
    file.clear();
    for (size_t n = 0; n < units.size(); ++n) {
        // Formation f facing d at 640 (4f + d) - 1920; formation 0 at 0.
        const size_t at = n == 0 ? 0 : 640 * (n + 3) - 1920;
        if (file.size() != at) {
            error = "unit picture " + std::to_string(n) + " would lie at " + std::to_string(file.size()) + ", not " + std::to_string(at);
            return false;
        }
        for (int q = 0; q < 4; ++q) {
            AppendPlanarTile(file, QuarterOf(units[n].picture, q));
            const std::vector<uint8_t> mask = ToMask(QuarterOf(units[n].mask, q));
            file.insert(file.end(), mask.begin(), mask.end());
        }
    }
    std::vector<Picture> flags;
    for (int side = 1; side <= 4; ++side)
        for (int phase = 0; phase < 2; ++phase) {
            if (file.size() != static_cast<size_t>(128 * (kFlagTile + 2 * side + phase))) {
                error = "the flag of side " + std::to_string(side) + " does not lie at tile " + std::to_string(kFlagTile + 2 * side + phase);
                return false;
            }
            flags.push_back(SideFlag(side, phase));
            AppendPlanarTile(file, flags.back());
        }
    if (file.size() != static_cast<size_t>(kHUnitBytes)) {
        error = "the unit pictures take " + std::to_string(file.size()) + " bytes, not " + std::to_string(kHUnitBytes);
        return false;
    }

    // Preview: every picture as side 1 keeps it, then as side 3 shows it, then the flags.
    std::vector<Picture> shown;
    for (const UnitPicture& u : units) shown.push_back(u.picture);
    for (const UnitPicture& u : units) shown.push_back(Recoloured(u, kRed));
    std::vector<const Picture*> sheet;
    for (const Picture& p : shown) sheet.push_back(&p);
    for (const Picture& p : flags) sheet.push_back(&p);
    if (!WriteBattlePreview(input.previewFolder / "hunit.png", sheet, 13 * 36, 3)) {
        error = "the unit pictures' preview cannot be written";
        return false;
    }
    return true;
}
