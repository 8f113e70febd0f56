// HANIME: the battle's animations, drawn by a generator of ours with colour
// 0 transparent: the cell marks (provisions depot, confusion, target, fire)
// as quarter tiles, the clash sparks and unit bursts, the cell effects'
// frames, the three lightning columns and the sprites of the tactics, each
// at the offset the battle reads it from; the first 27,136 bytes are what
// the battle keeps in memory, the sprites are read as they play.
#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/battle_builders.h"
#include "tools/battle_palette.h"
#include "tools/battle_pictures.h"
#include "tools/flames.h"
#include "tools/map_raster.h"

namespace {

using namespace BattleColour;

// Fills the pixels within r of the centre, which may be fractional. The extra pixel on each side
// of the scanned box makes up for the casts, which cut towards zero. Nothing is clipped here;
// coordinates reach Set as computed, even negative ones.
void Disc(Picture& p, double cx, double cy, double r, uint8_t c) {
    for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y)
        for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) p.Set(x, y, c);
}

// Plots separate points, one every 'step' degrees, so step and radius decide whether the circle
// looks closed: radius 12 at step 3 puts points about 0.6 pixels apart, radius 30 at step 6 about
// 3.
void Ring(Picture& p, double cx, double cy, double r, uint8_t c, int step = 4) {
    for (int a = 0; a < 360; a += step)
        p.Set(static_cast<int>(std::lround(cx + r * std::cos(a * M_PI / 180))), static_cast<int>(std::lround(cy + r * std::sin(a * M_PI / 180))), c);
}

// Takes more steps than the longer side has pixels, so no step moves further than one pixel and
// the line has no gaps. The added 1 also keeps n above zero when both ends meet.
void Line(Picture& p, double x0, double y0, double x1, double y1, uint8_t c) {
    const int n = static_cast<int>(std::max(std::abs(x1 - x0), std::abs(y1 - y0))) + 1;
    for (int i = 0; i <= n; ++i) p.Set(static_cast<int>(std::lround(x0 + (x1 - x0) * i / n)), static_cast<int>(std::lround(y0 + (y1 - y0) * i / n)), c);
}

Picture Depot() {
    Picture p(32, 32);
    // Rice sacks in a stack, a cart wheel, the quartermaster's flag.
    for (int i = 0; i < 6; ++i) {
        // The lower row stands at x 5, 13 and 21, the upper at 9, 17 and 25, drawn later so that
        // it overlaps the lower.
        const int x = 5 + (i % 3) * 8 + (i >= 3 ? 4 : 0), y = i < 3 ? 24 : 17;
        Disc(p, x, y, 4.5, kInk);
        Disc(p, x, y, 3.5, kSand);
        p.Set(x, y - 3, kEarth), p.Set(x - 1, y - 3, kEarth);
    }
    Ring(p, 25, 27, 3, kInk, 20);
    for (int y = 3; y < 14; ++y) p.Set(8, y, kInk);
    for (int y = 3; y < 8; ++y)
        for (int x = 9; x < 15; ++x) p.Set(x, y, kSkin);
    return p;
}

Picture ConfusionMark() {
    Picture p(32, 32);
    for (int k = 0; k < 3; ++k) {
        const double a = k * 2.1;
        const int x = 16 + static_cast<int>(10 * std::cos(a)), y = 7 + static_cast<int>(4 * std::sin(a));
        Line(p, x - 2, y, x + 2, y, kWhite), Line(p, x, y - 2, x, y + 2, kWhite), p.Set(x, y, kSkin);
    }
    for (int a = 200; a < 520; a += 8) {
        const double r = 2 + (a - 200) / 80.0;
        p.Set(16 + static_cast<int>(r * std::cos(a * M_PI / 180)), 8 + static_cast<int>(r * std::sin(a * M_PI / 180) * 0.6), kMist);
    }
    return p;
}

Picture TargetMark() {
    Picture p(32, 32);
    // Each pass adds one pixel to both arms of the four corner brackets, mirrored by pairing 1 + e
    // with 30 - e.
    for (int k = 0; k < 8; ++k)
        for (int s = 0; s < 2; ++s) {
            const uint8_t c = s ? kRed : kInk;
            const int e = s;  // the red inside the dark edge
            p.Set(1 + e + k, 1 + e, c), p.Set(1 + e, 1 + e + k, c), p.Set(30 - e - k, 1 + e, c), p.Set(30 - e, 1 + e + k, c);
            p.Set(1 + e + k, 30 - e, c), p.Set(1 + e, 30 - e - k, c), p.Set(30 - e - k, 30 - e, c), p.Set(30 - e, 30 - e - k, c);
        }
    return p;
}

Picture CellFire() {
    Picture p(32, 32);
    PaintFlames(p, 2, 30, 30, 26, 0, 41);
    return p;
}

Picture Spark(int k) {
    Picture p(32, 32);
    // The radius goes 3, 6, 9, 12, 15 over the five frames. Odd frames turn the eight rays by 22
    // degrees, about half their spacing, and the white core shrinks from 2.5 to 1.1 before it
    // vanishes at frame 3.
    const double r = 3 + 3 * k;
    for (int a = 0; a < 360; a += 45) {
        const double c = std::cos((a + 22 * (k % 2)) * M_PI / 180), s = std::sin((a + 22 * (k % 2)) * M_PI / 180);
        Line(p, 16 + c * r * 0.4, 16 + s * r * 0.4, 16 + c * r, 16 + s * r, k == 4 ? kOrange : kWhite);
        p.Set(static_cast<int>(16 + c * r), static_cast<int>(16 + s * r), kSkin);
    }
    if (k < 3) Disc(p, 16, 16, 2.5 - k * 0.7, kWhite);
    return p;
}

Picture Burst(int k) {
    Picture p(32, 32);
    const double r = 5 + 5 * k;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // d is the distance as a share of the frame's radius (5, 10 or 15), made ragged by
            // noise. The lower bound below opens a hole, up to 0.3 in frame 1 and 0.6 in frame 2,
            // so the cloud thins as it spreads.
            const double d = std::hypot(x - 16.0, y - 16.0) / r + 0.4 * (FractalNoise(x / 3.0f, y / 3.0f, 50 + k) - 0.5);
            if (d < 1.0 && d > 0.3 * k) p.Set(x, y, d > 0.8 ? kEarth : k == 0 ? kSkin : kSand);
        }
    return p;
}

// The cell effects, frame f of kind k.
Picture CellEffect(int kind, int f) {
    Picture p(32, 32);
    switch (kind) {
    case 0:  // rallying: golden sparkles rising
        for (int i = 0; i < 10; ++i) {
            // Frame 1 lifts each sparkle by 9 rows, and the remainder by 26 brings those past the
            // top in again from below: i = 0 goes from y 28 to 19, i = 4 from 8 to 25.
            const int x = 3 + (i * 7) % 27, y = 28 - ((i * 5 + f * 9) % 26);
            Line(p, x, y, x, y + 3, kSkin), p.Set(x, y - 1, kWhite);
        }
        break;
    case 1:  // water: a splash rising and falling
        for (int i = 0; i < 14; ++i) {
            // The drops fan over an arc from 18 to 162 degrees. Frame 1 throws them highest; frame
            // 2 spreads them wider and flattens them as the splash collapses.
            const double a = M_PI * (0.1 + 0.8 * i / 13.0), h = (f == 1 ? 12 : 7) + 3 * (i % 3);
            const double t = f == 2 ? 1.3 : 1.0;
            p.Set(static_cast<int>(16 + std::cos(a) * h * t), static_cast<int>(28 - std::sin(a) * h * (f == 2 ? 0.6 : 1.0)), i % 2 ? kWater : kWhite);
        }
        for (int x = 4; x < 28; ++x) p.Set(x, 29, x % 3 ? kMist : kWater);
        break;
    case 2:  // illusion and sorcery on their targets: a turning ring of motes
        for (int i = 0; i < 12; ++i) {
            const double a = (i * 30 + f * 22) * M_PI / 180;
            Disc(p, 16 + 11 * std::cos(a), 16 + 11 * std::sin(a), i % 2 ? 1.2 : 0.6, i % 3 ? kMist : kWhite);
        }
        break;
    case 3:  // a tactic turned back: the flash of a shield
        Ring(p, 16, 16, 12 - f * 2, kWhite, 3), Ring(p, 16, 16, 10 - f * 2, kMist, 6);
        break;
    case 4:  // arrows glancing off
        for (int i = 0; i < 4; ++i) {
            const int x = 6 + i * 6, y = 8 + (i % 2) * 8;
            // The comma keeps the white point within the else branch.
            if (f == 0) Line(p, x - 5, y - 5, x, y, kWhite);
            else Line(p, x, y, x + 4, y - 6, kMist), p.Set(x, y, kWhite);
        }
        break;
    case 5:  // the flood's warning: water rising round the cell
        for (int y = 18; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if ((x + y * 2) % 7 < 2 || y > 26) p.Set(x, y, y % 3 ? kWater : kMist);
        break;
    case 6:  // rocks falling
        for (int i = 0; i < 5; ++i) {
            // Each rock drops 8 rows a frame; rock 0 goes from -4, above the cell, to 20 in frame
            // 3.
            const double y = -4 + f * 8 + i * 3;
            Disc(p, 5 + i * 5.5, y, 2.5 + (i % 2), kInk);
            Disc(p, 5 + i * 5.5, y, 1.5 + (i % 2), kMist);
        }
        break;
    case 7:  // a landslide sweeping down
        // A diagonal band crosses the cell: x + y lies in 1..13 in frame 0 and in 31..49 in frame
        // 3. The gaps are reseeded each frame, while the colour's fixed seed leaves a place ink or
        // earth throughout.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (x + y < 14 + f * 12 && x + y > f * 10 && HashNoise(x, y, 70 + f) < 0.7f) p.Set(x, y, HashNoise(x, y, 71) < 0.3f ? kInk : kEarth);
        break;
    default:  // the heavy blow: a great slash
        for (int k = -2; k <= 2; ++k) Line(p, 4 + k, 4 - k, 28 + k, 28 - k, std::abs(k) == 2 ? kRed : kWhite);
        if (f == 1) Disc(p, 16, 16, 4, kSkin);
        break;
    }
    return p;
}

// A lightning column, its foot at the bottom: a zigzag bolt with a glow.
Picture Lightning(int n) {
    Picture p(32, 160);
    double x = 16 + (n - 1) * 3;
    for (int y = 0; y < 160; y += 8) {
        // Each 8-row segment starts where the last one ended, so the bolt is unbroken. The clamp
        // to 5..26 keeps the two glow pixels on either side within the 32 columns.
        const double next = std::clamp(x + (HashNoise(y, n, 80) - 0.5) * 14, 5.0, 26.0);
        for (int w = -2; w <= 2; ++w) Line(p, x + w, y, next + w, y + 8, std::abs(w) == 2 ? kMist : std::abs(w) == 1 ? kSkin : kWhite);
        if (n == 2 && y % 40 == 16) Line(p, next, y + 8, next + (y % 80 ? 8 : -8), y + 20, kSkin);
        x = next;
    }
    // x now holds the foot's place; the disc of radius 5 round row 154 reaches exactly the last
    // row, 159.
    if (n == 3) Disc(p, x, 154, 5, kWhite);
    return p;
}

// ---- The tactics' sprites ----

Picture FireSprite(int i) {
    Picture p(64, 64);
    // Frames 0 to 2 grow with heights 20, 32 and 44, frames 3 and 4 burn at 50 and 44, and the
    // last two die down. Passing i as the frame changes the flicker.
    if (i < 3) {
        PaintFlames(p, 8, 56, 60, 20 + 12 * i, i, 90);
    } else if (i < 5) {
        PaintFlames(p, 4, 60, 62, 50 - 6 * (i - 3), i, 91);
    } else {
        // Dying: embers and smoke.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (HashNoise(x / 2, y / 2, 92 + i) < (i == 5 ? 0.3f : 0.15f) && y > 20 + (i - 5) * 10) p.Set(x, y, y > 50 ? kOrange : kSage);
        PaintFlames(p, 20, 44, 62, i == 5 ? 14 : 6, i, 93);
    }
    return p;
}

Picture WeatherChangeSprite(int i) {
    Picture p(64, 64);
    for (int k = 0; k < 40; ++k) {
        const double a = k * 0.45 + i * 0.8, r = 4 + k * 0.7;
        Disc(p, 32 + r * std::cos(a), 32 + r * std::sin(a) * 0.7, 3.0 - k * 0.05, k % 2 ? kMist : kWhite);
    }
    return p;
}

Picture RainPrayerSprite(int i) {
    Picture p(64, 64);
    // All the mist discs come before the white ones; in a single loop the next cloud's mist would
    // cover the white of its neighbour.
    for (int k = 0; k < 5; ++k) Disc(p, 12 + k * 10, 14 + (k % 2) * 4, 9, kMist);
    for (int k = 0; k < 5; ++k) Disc(p, 12 + k * 10, 12 + (k % 2) * 4, 7, kWhite);
    // Each frame moves the streaks 7 rows on, wrapping after 20, so they stay below the clouds.
    for (int x = 4; x < 60; x += 5)
        for (int t = 0; t < 6; ++t) p.Set(x - t / 2 + i, 28 + ((x * 3 + i * 7) % 20) + t, kWater);
    return p;
}

Picture ConfusionSprite(int i) {
    Picture p(64, 64);
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4 + i * 0.4, r = 8 + k * 3 + i * 2;
        const int x = 32 + static_cast<int>(r * std::cos(a)), y = 32 + static_cast<int>(r * std::sin(a));
        Line(p, x - 3, y, x + 3, y, kWhite), Line(p, x, y - 3, x, y + 3, kWhite), Line(p, x - 2, y - 2, x + 2, y + 2, kSkin);
    }
    return p;
}

Picture DivinationSprite(int i) {
    Picture p(64, 64);
    // The eight trigrams round the circle, lit and dim by turns.
    Ring(p, 32, 32, 26, i ? kWhite : kSkin, 2);
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        // (tx, ty) is the tangent at the trigram's centre, so its bars lie across the spoke, bar 0
        // nearest the middle.
        const double cx = 32 + 19 * std::cos(a), cy = 32 + 19 * std::sin(a), tx = -std::sin(a), ty = std::cos(a);
        for (int bar = 0; bar < 3; ++bar) {
            const double ox = cx + std::cos(a) * (bar - 1) * 2.5, oy = cy + std::sin(a) * (bar - 1) * 2.5;
            // The bits of k choose the broken bars, which gives eight different signs: k = 5
            // (binary 101) breaks the inner and outer bars and leaves the middle whole.
            const bool broken = ((k >> bar) & 1) != 0;
            for (int t = -4; t <= 4; ++t)
                if (!(broken && std::abs(t) < 1)) p.Set(static_cast<int>(std::lround(ox + tx * t)), static_cast<int>(std::lround(oy + ty * t)), (k + i) % 2 ? kWhite : kSkin);
        }
    }
    Disc(p, 32, 32, 7, kInk), Disc(p, 32, 29, 3.5, kWhite), Disc(p, 32, 35, 3.5, kInk), Disc(p, 32, 29, 1, kInk), Disc(p, 32, 35, 1, kWhite);
    return p;
}

Picture EncouragementSprite(int i) {
    Picture p(64, 64);
    // A war drum on its stand, the sound going out from it.
    Disc(p, 32, 36, 14, kInk), Disc(p, 32, 36, 13, kRed), Disc(p, 32, 36, 9, kSkin);
    Line(p, 20, 50, 16, 62, kInk), Line(p, 44, 50, 48, 62, kInk);
    for (int k = 0; k < 2 + i; ++k) {
        Ring(p, 32, 36, 18 + k * 6, k % 2 ? kSkin : kWhite, 6);
    }
    Line(p, 10, 8 + i * 4, 24, 22, kOrange), Line(p, 54, 8 + i * 4, 40, 22, kOrange);
    return p;
}

Picture FireArrowsSprite(int i) {
    Picture p(64, 64);
    for (int k = 0; k < 3; ++k) {
        // The volley moves 14 pixels right and 12 up each frame, its flames placed from the same x
        // and y so that they travel along.
        const double x = 4 + i * 14 + k * 4, y = 52 - i * 12 - k * 9;
        Line(p, x - 10, y + 5, x, y, kEarth);
        Line(p, x, y, x + 3, y - 1.5, kWhite);
        PaintFlames(p, static_cast<int>(x) - 3, static_cast<int>(x) + 3, static_cast<int>(y) + 2, 6, i + k, 95);
    }
    return p;
}

// The share of each figure shown runs 1/3, 2/3, 1, 1, 2/3, 1/3 over the six frames. The noise
// takes a new seed for each, so other pixels appear every time.
Picture IllusionSprite(int i) {
    Picture p(80, 80);
    // Phantom soldiers flickering into sight and gone.
    const double shown = i < 3 ? (i + 1) / 3.0 : (6 - i) / 3.0;
    for (int k = 0; k < 5; ++k) {
        const int x = 10 + k * 15, y = 30 + (k % 2) * 16;
        for (int py = -10; py <= 12; ++py)
            for (int px = -4; px <= 4; ++px) {
                const bool body = (py < -6 && px * px + (py + 8) * (py + 8) < 9) || (py >= -6 && std::abs(px) <= 3 - (py > 6 ? 1 : 0));
                if (body && HashNoise(x + px, y + py, 97 + i) < shown) p.Set(x + px, y + py, (px + py) % 3 ? kMist : kWhite);
            }
    }
    return p;
}

// The whirl grows from radius 8 to 36 in frames 0 to 4, then shrinks from 36 to 18 in frames 5 to
// 8.
Picture SorcerySprite(int i) {
    Picture p(80, 80);
    // A dark whirl opening and closing.
    const double size = i < 5 ? 8 + i * 7 : 36 - (i - 5) * 6;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) {
            const double dx = x - 40.0, dy = y - 40.0, r = std::hypot(dx, dy);
            if (r > size) continue;
            // Adding r / 8 bends the arms into spirals and i * 0.7 turns them. Tripling the angle
            // gives three arms and also closes the seam where atan2 jumps by a full turn.
            const double a = std::atan2(dy, dx) + r / 8.0 - i * 0.7;
            const double arm = std::sin(a * 3);
            if (arm > 0.2) p.Set(x, y, r < size * 0.3 ? kWhite : arm > 0.7 ? kMist : kInk);
        }
    return p;
}

// A picture with the byte offset where it has to begin. The offset is only checked as the file is
// written; it does not move the picture there.
struct Placed {
    int at;
    Picture picture;
    bool tile;  // a 32 x 32 mark stored as four quarter tiles
};

}  // namespace

// Gathers the pictures in file order, appends them end to end and compares each declared offset
// with the bytes written so far. At four bits a pixel a 32 x 32 picture takes 512 bytes, a 32 x
// 160 one 2560, a 64 x 64 one 2048 and an 80 x 80 one 3200. A frame added, dropped or resized
// therefore means changing the offsets after it, or the build fails.
bool BuildHAnime(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    if (!input.sources.empty()) {
        error = "the battle animations take no sources";
        return false;
    }
    std::vector<Placed> placed;
    placed.push_back({1024, Depot(), true});
    placed.push_back({1536, ConfusionMark(), true});
    placed.push_back({2048, TargetMark(), true});
    placed.push_back({2560, CellFire(), true});
    for (int k = 0; k < 5; ++k) placed.push_back({3072 + 512 * k, Spark(k), false});
    for (int k = 0; k < 3; ++k) placed.push_back({5632 + 512 * k, Burst(k), false});
    // Cell effects in the order of their offsets: kinds 0..3, 5, 4, 6..8.
    const struct {
        // Frames times 512 must reach the next entry's base: kind 5 has one frame, and 12800 + 512
        // = 13312, where kind 4 begins. Sorting the entries by kind would break that chain.
        int kind, frames, base;
    } effects[] = {{0, 2, 7168}, {1, 3, 8192},  {2, 4, 9728},  {3, 2, 11776}, {5, 1, 12800},
                   {4, 2, 13312}, {6, 4, 14336}, {7, 4, 16384}, {8, 2, 18432}};
    for (const auto& e : effects)
        for (int f = 0; f < e.frames; ++f) placed.push_back({e.base + 512 * f, CellEffect(e.kind, f), false});
    for (int n = 1; n <= 3; ++n) placed.push_back({19456 + 2560 * (n - 1), Lightning(n), false});
    const struct {
        // Each run ends where the next begins: 7 fires of 2048 bytes from 27136 end at 41472.
        int at, images;
        std::function<Picture(int)> draw;
    } sprites[] = {{27136, 7, FireSprite},         {41472, 3, WeatherChangeSprite}, {47616, 3, RainPrayerSprite},
                   {53760, 3, ConfusionSprite},    {59904, 2, DivinationSprite},    {64000, 2, EncouragementSprite},
                   {68096, 4, FireArrowsSprite},   {76288, 6, IllusionSprite},      {95488, 9, SorcerySprite}};
    for (const auto& s : sprites) {
        for (int i = 0; i < s.images; ++i) {
            Picture p = s.draw(i);
            const int bytes = p.width * p.height / 2;
            placed.push_back({s.at + bytes * i, std::move(p), false});
        }
    }
    // Tiles 0..7 are not used.
    file.assign(1024, 0);
    for (const Placed& p : placed) {
        if (file.size() != static_cast<size_t>(p.at)) {
            error = "an animation picture would lie at " + std::to_string(file.size()) + ", not " + std::to_string(p.at);
            return false;
        }
        if (p.tile) {
            for (int q = 0; q < 4; ++q) AppendPlanarTile(file, QuarterOf(p.picture, q));
        } else {
            AppendPlanarPicture(file, p.picture);
        }
    }
    if (file.size() != static_cast<size_t>(kHAnimeBytes)) {
        error = "the battle animations take " + std::to_string(file.size()) + " bytes, not " + std::to_string(kHAnimeBytes);
        return false;
    }
    // The sheet points into 'placed', which must not grow from here on, since that could move the
    // pictures.
    std::vector<const Picture*> sheet;
    for (const Placed& p : placed) sheet.push_back(&p.picture);
    if (!WriteBattlePreview(input.previewFolder / "hanime.png", sheet, 640, 2)) {
        error = "the battle animations' preview cannot be written";
        return false;
    }
    return true;
}
