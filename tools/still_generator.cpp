/*
 * Draws a still picture from a scene and a seed. The helpers in still_parts each paint one
 * element, such as a sky, a ridge or a crowd, through a shared Brush, and GenerateStill combines
 * them from back to front, so that later shapes cover earlier ones. One SeededRandom runs through
 * the whole picture: an added, dropped or moved draw changes all that is drawn from it afterwards.
 * ParseStillScene turns the names used in the source list into scenes.
 */
#include "tools/still_generator.h"

#include "tools/still_parts.h"

namespace still_parts {

// A smooth integer wave of period 'period' and height -amp..amp.
int Wave(int x, int period, int amp) {
    // The second remainder brings a negative x into 0..period-1. The height is worked out in whole
    // numbers and cut towards zero: with period 80 and amp 12, x = 20 gives 12 * 4 * 20 * 20 /
    // 1600 = 12, the crest, and x = 60 gives -12. The period must be at least 2, or half is zero
    // and the divisions fail.
    int t = ((x % period) + period) % period;
    const int half = period / 2;
    const int sign = t < half ? 1 : -1;
    t %= half;
    // A parabola over each half period.
    return sign * amp * 4 * t * (half - t) / (half * half);
}

// Paints only the rows above the horizon, from fixed patterns without random draws; the caller
// paints the ground afterwards.
void DrawSky(Brush& b, Sky sky, int horizon) {
    switch (sky) {
    case Sky::Day:
        b.Fill(Box(0, 0, W, horizon), Paper);
        // A few long strokes of cloud.
        for (int i = 0; i < 5; ++i) {
            const int y = 6 + i * horizon / 8, x = (i * 71) % (W - 60);
            b.Line(x, y, x + 40 + (i % 3) * 12, y, Slate);
            b.Line(x + 10, y + 2, x + 30 + (i % 2) * 16, y + 2, Slate);
        }
        break;
    case Sky::Dusk:
        b.Fill(Box(0, 0, W, horizon), Skin);
        b.Dither(Box(0, 0, W, horizon / 3), Skin, Tan);
        // The extra row makes up for the two roundings: at horizon 80 the band starts at 53 and
        // has 27 rows, so it ends exactly at 80. At 90 it runs one row over, which the ground then
        // covers.
        b.Dither(Box(0, horizon * 2 / 3, W, horizon / 3 + 1), Skin, Paper);
        break;
    case Sky::Night:
        b.Fill(Box(0, 0, W, horizon), Ink);
        b.Dither(Box(0, horizon * 2 / 3, W, horizon / 3 + 1), Ink, Blue);
        // The stars keep to the upper two thirds, above the dithered band. The strides 53 and 29
        // scatter them without random draws, and every third one is Paper.
        for (int i = 0; i < 40; ++i) b.Dot((i * 53) % W, (i * 29) % (horizon * 2 / 3), i % 3 ? Slate : Paper);
        break;
    case Sky::Storm:
        b.Fill(Box(0, 0, W, horizon), Slate);
        b.Dither(Box(0, 0, W, horizon / 2), Slate, Ink);
        break;
    case Sky::Smoke:
        b.Fill(Box(0, 0, W, horizon), Tan);
        b.Dither(Box(0, 0, W, horizon / 2), Tan, Red);
        break;
    }
}

// Day, dusk or night by the still's seed, so that two stills of one scene
// differ.
Sky TimeOfDay(SeededRandom& r) {
    // Day stands in the list twice, so two of the four possible draws give it.
    const Sky skies[] = {Sky::Day, Sky::Day, Sky::Dusk, Sky::Night};
    return skies[r.Below(4)];
}

// A range of mountains: a ridge line drawn by a seeded walk.
void DrawMountains(Brush& b, SeededRandom& r, int base, int height, int colour, int ink) {
    // One ridge height for each column. The drift is drawn anew every six columns and added at
    // each column between, which gives straight slopes instead of jitter.
    std::vector<int> ridge(W);
    int y = base - height / 2;
    int drift = 0;
    for (int x = 0; x < W; ++x) {
        if (x % 6 == 0) drift = r.Between(-2, 2);
        y += drift;
        // The ridge is held between base - height and base - 4, and the drift is turned back so
        // that it leaves the limit at once. With base 80 and height 28 it starts at row 66 and
        // stays within 52..76.
        if (y < base - height) y = base - height, drift = 1;
        if (y > base - 4) y = base - 4, drift = -1;
        ridge[static_cast<size_t>(x)] = y;
    }
    // The test of x must come before the look-up, since a shape may be asked about a column
    // outside the ridge. The shape reaches down to the bottom of the picture, not just to base, so
    // the ground has to be painted after the mountains.
    const Shape range = [&](int x, int py) { return x >= 0 && x < W && py >= ridge[static_cast<size_t>(x)] && py < H; };
    b.Fill(range, colour);
    // Mist rising from the valleys, as an ink-wash painting leaves the foot
    // of a far range pale.
    if (colour == Slate) b.Dither([&](int x, int py) { return range(x, py) && py >= base - 6; }, Slate, Paper);
    for (int x = 0; x < W; ++x) {
        b.Dot(x, ridge[static_cast<size_t>(x)], ink);
        // Brush strokes down the slopes.
        if (x % 9 == 0) b.Line(x, ridge[static_cast<size_t>(x)], x + 3, ridge[static_cast<size_t>(x)] + 8, ink);
    }
}

void DrawFields(Brush& b, int top, int colour, int furrow) {
    b.Fill(Box(0, top, W, H - top), colour);
    // Furrows grow further apart and steeper towards the viewer. Three rows below top the next one
    // is 4 rows on and the line is level; 25 rows below, the next is 6 rows on and the line falls
    // by 4.
    for (int y = top + 3; y < H; y += 4 + (y - top) / 12) b.Line(0, y, W, y + (y - top) / 6, furrow);
}

void DrawWater(Brush& b, int top) {
    b.Fill(Box(0, top, W, H - top), Blue);
    // The start column shifts from row to row so that the dashes do not line up. They stand 24
    // apart, a whole wave period, so all dashes of a row tilt alike. Row 122 starts at 122 * 7 %
    // 16 = 6, the crest of the wave, and its dashes start one row lower than they end.
    for (int y = top + 2; y < H; y += 5)
        for (int x = (y * 7) % 16; x < W; x += 24) b.Line(x, y + Wave(x, 24, 1), x + 8, y, Paper);
}

// A city wall with battlements and a gate tower.
void DrawCityWall(Brush& b, int top, int bottom, bool gate) {
    b.Fill(Box(0, top, W, bottom - top), Tan, Ink);
    for (int x = 0; x < W; x += 10) b.Fill(Box(x, top - 5, 6, 6), Tan, Ink);
    // Brick courses: y / 5 changes between odd and even with each course, which moves every other
    // one by 6, half the spacing of 12. Lines of 10 in that spacing leave the joints.
    for (int y = top + 5; y < bottom; y += 5)
        for (int x = (y / 5) % 2 * 6; x < W; x += 12) b.Line(x, y, x + 10, y, Ink);
    if (!gate) return;
    const int cx = W / 2;
    // The arch is an ellipse centred on the foot of the wall, so its lower half hangs below
    // bottom. The scenes with a gate paint their ground from that row afterwards to cover it.
    b.Fill(Ellipse(cx, bottom, 12, 16), Ink);
    // The tower: a hall on the wall under a curved roof.
    b.Fill(Box(cx - 28, top - 24, 56, 20), Paper, Ink);
    for (int x = cx - 24; x <= cx + 24; x += 12) b.Fill(Box(x - 1, top - 22, 3, 18), Red, Ink);
    b.Fill(Polygon({cx - 42, top - 22, cx - 30, top - 34, cx + 30, top - 34, cx + 42, top - 22, cx + 30, top - 26,
                    cx - 30, top - 26}),
           Ink, Ink);
    b.Fill(Polygon({cx - 30, top - 34, cx - 20, top - 44, cx + 20, top - 44, cx + 30, top - 34}), Ink, Ink);
}

void DrawBanner(Brush& b, int x, int y, int colour, int height) {
    b.Line(x, y, x, y + height, Ink);
    b.Fill(Polygon({x + 1, y, x + 14, y + 2, x + 12, y + 8, x + 14, y + 14, x + 1, y + 12}), colour, Ink);
}

// Three flames, one inside the other, painted from the largest to the smallest so that the pale
// core stays on top. Only the outer tip is random: at size 12 it stands 36 to 48 rows above base,
// with the inner ones at 24 and 12.
void DrawFire(Brush& b, SeededRandom& r, int x, int base, int size) {
    b.Fill(Polygon({x - size, base, x - size / 2, base - size * 2, x - size / 4, base - size, x,
                    base - size * 3 - r.Below(size + 1), x + size / 3, base - size, x + size / 2, base - size * 2,
                    x + size, base}),
           Red, Red);
    b.Fill(Polygon({x - size / 2, base, x, base - size * 2, x + size / 2, base}), Tan);
    b.Fill(Polygon({x - size / 4, base, x, base - size, x + size / 4, base}), Paper);
}

void DrawCrowd(Brush& b, SeededRandom& r, int top, int rows, bool torches) {
    const int robes[] = {Blue, Tan, Slate, Green, Red};
    // The rows are 10 apart but a figure is about 18 high, so each row covers the legs of the one
    // behind it. That needs the rows to be painted from the top down.
    for (int row = 0; row < rows; ++row) {
        const int y = top + row * 10;
        for (int x = (row % 2) * 6; x < W; x += 12) {
            const int px = x + r.Between(-2, 2);
            b.Fill(Polygon({px - 5, y + 18, px - 3, y + 6, px + 3, y + 6, px + 5, y + 18}), robes[r.Below(5)], Ink);
            b.Fill(Ellipse(px, y + 3, 3, 3), Skin, Ink);
            b.Dot(px, y, Ink);
            // Without torches no number is drawn here, so the same seed gives another crowd with
            // torches than without.
            if (torches && r.Below(4) == 0) {
                b.Line(px + 4, y + 8, px + 7, y - 4, Ink);
                b.Fill(Ellipse(px + 7, y - 6, 2, 3), Red, Red);
                b.Dot(px + 7, y - 6, Paper);
            }
        }
    }
}

void DrawHouses(Brush& b, SeededRandom& r, int base, int count) {
    for (int i = 0; i < count; ++i) {
        // The houses share W - 20 evenly, then move by up to 4. For six houses the places before
        // that shift are 10, 46, 83, 120, 156 and 193.
        const int x = 10 + i * (W - 20) / count + r.Between(-4, 4);
        const int w = r.Between(18, 28);
        b.Fill(Box(x, base - 12, w, 12), Paper, Ink);
        b.Fill(Box(x + w / 2 - 2, base - 8, 4, 8), Ink);
        b.Fill(Polygon({x - 4, base - 12, x + 3, base - 20, x + w - 3, base - 20, x + w + 4, base - 12}), Slate, Ink);
    }
}

void DrawTree(Brush& b, int x, int base, int lean) {
    b.Line(x, base, x + lean, base - 26, Ink, 2);
    b.Fill(Ellipse(x + lean, base - 30, 9, 6), Green, Ink);
    // The second clump hangs half the lean further out, so the crown trails with the wind: at lean
    // 12 the clumps are centred at x + 12 and x + 22.
    b.Fill(Ellipse(x + lean + lean / 2 + 4, base - 24, 6, 4), Green, Ink);
}

void DrawRain(Brush& b, int slant) {
    for (int i = 0; i < 140; ++i) {
        // Starts run from 20 columns left of the picture to 19 right of it, so slanted streaks
        // also enter over the edge. The pattern is fixed; only the slant tells one scene's rain
        // from another's.
        const int x = (i * 37) % (W + 40) - 20, y = (i * 61) % H;
        b.Line(x, y, x + slant, y + 8, i % 2 ? Paper : Slate);
    }
}

// The throne hall: pillars, a dais with the throne, and ranks of officials.
void DrawThroneHall(Brush& b, SeededRandom& r, bool empty) {
    b.Fill(Box(0, 0, W, H), Ink);
    b.Fill(Box(0, 100, W, 60), Tan);
    for (int y = 104; y < H; y += 8) b.Line(0, y, W, y, Ink);
    for (int x = 16; x < W; x += 52) {
        b.Fill(Box(x, 0, 10, 102), Red, Ink);
        b.Line(x + 3, 0, x + 3, 100, Tan);
    }
    // The dais and throne come after the pillars, since one pillar stands at x = 120 behind them.
    b.Fill(Box(80, 70, 80, 32), Red, Ink);
    for (int y = 78; y < 102; y += 8) b.Line(80, y, 160, y, Ink);
    b.Fill(Box(100, 40, 40, 32), Tan, Ink);
    b.Fill(Box(104, 30, 32, 12), Tan, Ink);
    if (!empty) {
        b.Fill(Ellipse(120, 46, 5, 5), Skin, Ink);
        b.Fill(Polygon({110, 70, 114, 52, 126, 52, 130, 70}), Ink, Ink);
        b.Fill(Box(114, 38, 12, 4), Ink);
    }
    // Officials bowing in rows on both sides.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 4; ++i)
            for (int side = 0; side < 2; ++side) {
                // The two sides mirror each other about x = 120: the last official of the last row
                // stands at 160 + 54 + 8 = 222 on one side and at 18 on the other. Their robes are
                // drawn from r whether or not the throne is empty, so the ruler's absence does not
                // change them.
                const int x = side ? 160 + i * 18 + row * 4 : 80 - i * 18 - row * 4;
                const int y = 112 + row * 15;
                b.Fill(Polygon({x - 6, y + 12, x - 4, y + 2, x + 4, y + 2, x + 6, y + 12}), r.Below(2) ? Blue : Green, Ink);
                b.Fill(Ellipse(x, y, 3, 3), Ink);
            }
}

void DrawSun(Brush& b, int x, int y, int r, int colour) {
    b.Fill(Ellipse(x, y, r, r), colour, colour == Paper ? Slate : Ink);
}

void DrawArmy(Brush& b, SeededRandom& r, int top, int colour) {
    for (int row = 0; row < 4; ++row)
        for (int x = 8 + (row % 2) * 5; x < W - 8; x += 10) {
            const int y = top + row * 9;
            b.Fill(Box(x - 3, y + 2, 7, 7), colour, Ink);
            b.Fill(Ellipse(x, y, 2, 2), Slate, Ink);
            b.Line(x + 4, y + 8, x + 4, y - 8, Ink);
            // About one soldier in six carries a banner. Its pole runs from y - 20 to y - 6 and so
            // meets the spear, whose tip is at y - 8.
            if (r.Below(6) == 0) DrawBanner(b, x + 4, y - 20, Red, 14);
        }
}

// Uses no random numbers, so every seed gives the same picture. As BuildStillFile refuses near
// copies, a list can hold this scene only once.
void DrawTreasure(Brush& b) {
    b.Fill(Box(0, 0, W, H), Ink);
    b.Dither(Box(0, 110, W, 50), Ink, Tan);
    b.Fill(Box(70, 70, 100, 50), Red, Ink);
    b.Fill(Polygon({66, 70, 80, 50, 160, 50, 174, 70}), Red, Ink);
    b.Line(70, 84, 170, 84, Tan, 2);
    b.Fill(Box(112, 78, 16, 14), Tan, Ink);
    for (int i = 0; i < 12; ++i) b.Fill(Ellipse(40 + i * 14, 128 + (i % 3) * 6, 5, 3), Tan, Ink);
    for (int x = 50; x < 190; x += 12) b.Line(120, 20, x, 4, Tan);
}

}  // namespace still_parts

using namespace still_parts;

// Each case paints sky, distance, ground and figures in that order unless it notes a reason to
// differ. The seed shows only where r is passed on or drawn from; the locusts and the typhoon,
// like the treasure, look the same for every seed.
Picture GenerateStill(StillScene scene, uint32_t seed) {
    SeededRandom r(seed);
    Picture picture(W, H, Paper);
    Brush b(picture);
    // DrawEventScene is asked first, and when it returns true its picture is final. The scenes
    // that have a name in ParseStillScene but no case below, such as the siege, depend on it.
    if (DrawEventScene(b, r, scene)) return picture;
    switch (scene) {
    case StillScene::Riot:
        DrawSky(b, Sky::Night, 70);
        DrawCityWall(b, 50, 90, false);
        // Houses burning behind the wall, their smoke across the night.
        b.Dither(Union(Ellipse(70, 18, 36, 12), Ellipse(96, 8, 30, 8)), Ink, Slate);
        b.Dither(Union(Ellipse(196, 22, 26, 10), Ellipse(214, 12, 22, 7)), Ink, Slate);
        // The fires stand on row 45, the top of the battlements of a wall that begins at 50, so
        // the flames rise behind the wall without hiding it. They follow the smoke so as to show
        // in front of it.
        DrawFire(b, r, 60, 45, 12);
        DrawFire(b, r, 190, 45, 9);
        b.Fill(Box(0, 90, W, 70), Slate);
        DrawCrowd(b, r, 92, 6, true);
        break;
    case StillScene::Plague:
        DrawSky(b, Sky::Storm, 90);
        DrawMountains(b, r, 90, 30, Slate, Ink);
        b.Fill(Box(0, 90, W, 70), Tan);
        b.Dither(Box(0, 90, W, 70), Tan, Slate);
        DrawHouses(b, r, 110, 6);
        for (int i = 0; i < 7; ++i) {
            const int x = 20 + i * 32;
            // A grave mound with its wooden marker.
            b.Fill(Ellipse(x, 140, 10, 5), Slate, Ink);
            b.Fill(Polygon({x - 2, 140, x - 2, 126, x, 123, x + 2, 126, x + 2, 140}), Tan, Ink);
        }
        break;
    case StillScene::Locusts:
        DrawSky(b, Sky::Dusk, 90);
        DrawFields(b, 90, Green, Tan);
        for (int i = 0; i < 700; ++i) {
            // A multiplicative scatter in unsigned arithmetic, where overflow wraps by rule;
            // signed overflow would be undefined. Locust 1 gets x = 169 and y = 80, and the wave
            // then moves it down 8 to row 88. The wave depends on x alone, so the whole swarm
            // bends as one cloud.
            const int x = static_cast<int>((static_cast<unsigned>(i) * 2654435761u >> 8) % W);
            const int y = static_cast<int>((static_cast<unsigned>(i) * 40503u + 17) % 120);
            b.Dot(x, y + Wave(x, 80, 12), Ink);
            if (i % 3 == 0) b.Dot(x + 1, y + Wave(x, 80, 12), Ink);
        }
        break;
    case StillScene::Typhoon:
        DrawSky(b, Sky::Storm, 100);
        DrawWater(b, 100);
        for (int x = 20; x < W; x += 40) DrawTree(b, x, 104, 12);
        // Rain falls over the trees and the water, and the lightning comes last so that no streak
        // breaks it. The three segments share their end points to form one bolt.
        DrawRain(b, 10);
        b.Line(170, 0, 160, 30, Paper, 2);
        b.Line(160, 30, 175, 45, Paper, 2);
        b.Line(175, 45, 165, 80, Paper, 2);
        break;
    case StillScene::Flood:
        DrawSky(b, Sky::Storm, 70);
        DrawMountains(b, r, 70, 24, Slate, Ink);
        DrawWater(b, 70);
        for (int i = 0; i < 5; ++i) {
            const int x = 20 + i * 46;
            // Only roofs are drawn, after the water, so the houses look sunk up to the eaves.
            b.Fill(Polygon({x - 6, 110, x + 2, 98, x + 26, 98, x + 34, 110}), Slate, Ink);
        }
        DrawRain(b, 3);
        break;
    case StillScene::Harvest:
        DrawSky(b, Sky::Day, 80);
        DrawSun(b, 190, 34, 14, Red);
        DrawMountains(b, r, 80, 26, Slate, Ink);
        DrawFields(b, 80, Tan, Red);
        // The stalk tops go through rows 132, 134 and 136 in turn: (x * 7) % 6 is 0 at x = 6, 2 at
        // 14, 4 at 22 and 0 again at 30.
        for (int x = 6; x < W; x += 8) b.Line(x, 150, x + 2, 132 + (x * 7) % 6, Ink);
        DrawCrowd(b, r, 96, 1, false);
        break;
    case StillScene::Drought:
        DrawSky(b, Sky::Dusk, 80);
        DrawSun(b, 120, 40, 18, Paper);
        b.Fill(Box(0, 80, W, 80), Tan);
        for (int i = 0; i < 60; ++i) {
            // Where the cracks start is fixed, within rows 84..157; the seed only changes where
            // they end.
            const int x = (i * 41) % W, y = 84 + (i * 23) % 74;
            b.Line(x, y, x + r.Between(-8, 8), y + r.Between(2, 6), Ink);
        }
        for (int x = 10; x < W; x += 26) b.Line(x, 120, x - 6, 110, Ink);
        break;
    case StillScene::RulerDeath:
        // A horizon of 160 makes the whole picture sky; the dark mountains then rise from its
        // lower edge.
        DrawSky(b, Sky::Night, 160);
        b.Fill(Ellipse(180, 30, 10, 10), Paper, Slate);
        b.Line(60, 20, 90, 60, Paper);
        b.Dot(90, 60, Paper);
        DrawMountains(b, r, 160, 50, Ink, Slate);
        b.Fill(Box(100, 110, 40, 50), Ink, Slate);
        b.Fill(Box(118, 96, 4, 14), Paper);
        b.Fill(Ellipse(120, 92, 2, 4), Red, Red);
        break;
    case StillScene::Rebellion:
        DrawSky(b, Sky::Smoke, 90);
        DrawCityWall(b, 70, 120, true);
        // Steps of 34 move x % 3 on by one each time, so every third banner, at 12, 114 and 216,
        // is Ink and the others Red.
        for (int x = 12; x < W; x += 34) DrawBanner(b, x, 34, x % 3 ? Red : Ink);
        DrawFire(b, r, 30, 120, 12);
        DrawFire(b, r, 210, 118, 10);
        // The ground follows the gate and the fires to cut them off at the foot of the wall, and
        // the army is set on it last.
        b.Fill(Box(0, 120, W, 40), Slate);
        DrawArmy(b, r, 126, Ink);
        break;
    case StillScene::NewRuler:
        DrawSky(b, Sky::Dusk, 100);
        // The sun spans rows 70 to 122 and must come before the ranges, which hide its lower part
        // and make it rise behind them. The nearer, darker range follows the far one for the same
        // reason.
        DrawSun(b, 120, 96, 26, Red);
        DrawMountains(b, r, 110, 30, Slate, Ink);
        DrawMountains(b, r, 130, 24, Ink, Ink);
        DrawBanner(b, 116, 60, Red, 60);
        break;
    case StillScene::CityWall:
        DrawSky(b, TimeOfDay(r), 100);
        DrawMountains(b, r, 70, 30, Slate, Ink);
        DrawCityWall(b, 70, 130, true);
        // The grass covers the lower half of the gate arch, which reaches down to row 146; the
        // moat then covers the grass from there on.
        b.Fill(Box(0, 130, W, 30), Green);
        DrawWater(b, 146);
        break;
    case StillScene::BurningField:
        DrawSky(b, Sky::Smoke, 90);
        DrawFields(b, 90, Tan, Ink);
        // Sizes go through 8, 10, 12 and 14. The highest flame is that of i = 3, with base 110 and
        // size 14, whose tip lies between rows 68 and 54, so the smoke added below, down to row
        // 39, touches no flame.
        for (int i = 0; i < 9; ++i) DrawFire(b, r, 14 + i * 27, 110 + (i % 3) * 18, 8 + (i % 4) * 2);
        b.Dither(Box(0, 0, W, 40), Tan, Slate);
        break;
    case StillScene::ThroneHall:
        DrawThroneHall(b, r, false);
        break;
    case StillScene::Storm:
        DrawSky(b, Sky::Storm, 110);
        DrawMountains(b, r, 110, 50, Ink, Slate);
        DrawWater(b, 110);
        DrawRain(b, 6);
        b.Line(60, 0, 70, 40, Paper, 2);
        b.Line(70, 40, 56, 60, Paper, 2);
        break;
    case StillScene::RiverFleet:
        DrawSky(b, TimeOfDay(r), 80);
        DrawMountains(b, r, 80, 28, Slate, Ink);
        DrawWater(b, 80);
        for (int i = 0; i < 5; ++i) {
            const int x = 20 + i * 44, y = 100 + (i % 2) * 24;
            b.Fill(Polygon({x - 16, y, x + 20, y, x + 14, y + 8, x - 10, y + 8}), Ink, Ink);
            b.Line(x, y, x, y - 26, Ink);
            b.Fill(Box(x - 8, y - 24, 14, 18), Paper, Ink);
            // The banner's pole ends at y - 26, exactly where the mast begins, and so lengthens
            // it.
            DrawBanner(b, x, y - 36, Red, 10);
        }
        break;
    case StillScene::Camp:
        DrawSky(b, Sky::Night, 100);
        DrawMountains(b, r, 100, 30, Ink, Slate);
        b.Fill(Box(0, 100, W, 60), Slate);
        for (int i = 0; i < 6; ++i) {
            const int x = 20 + i * 40, y = 120 + (i % 2) * 14;
            b.Fill(Polygon({x - 14, y + 10, x, y - 8, x + 14, y + 10}), Paper, Ink);
            b.Line(x, y - 8, x, y + 10, Ink);
        }
        DrawFire(b, r, 120, 152, 6);
        break;
    case StillScene::Arena:
    case StillScene::TeamArena: {
        // The champion crowned by day; the winning team at the close of the day.
        DrawSky(b, scene == StillScene::TeamArena ? Sky::Dusk : Sky::Day, 70);
        for (int x = 8; x < W; x += 28) DrawBanner(b, x, 20, x % 56 ? Red : Blue);
        b.Fill(Box(0, 70, W, 90), Tan);
        b.Fill(Ellipse(120, 120, 100, 30), Skin, Ink);
        DrawCrowd(b, r, 70, 1, false);
        // The champion, or the winning team, raising their spears.
        const int count = scene == StillScene::TeamArena ? 3 : 1;
        const int robes[] = {Red, Blue, Green};
        for (int i = 0; i < count; ++i) {
            // Whole-number division centres the group on x = 120: one champion gives count / 2 = 0
            // and stands at 120, a team of three stands at 86, 120 and 154.
            const int x = 120 + (i - count / 2) * 34;
            b.Fill(Box(x - 8, 92, 16, 30), robes[i], Ink);
            b.Fill(Ellipse(x, 88, 5, 5), Skin, Ink);
            b.Line(x + 10, 70, x + 10, 124, Ink, 2);
            b.Fill(Polygon({x + 6, 70, x + 14, 70, x + 10, 60}), Slate, Ink);
        }
        break;
    }
    case StillScene::Army:
        DrawSky(b, TimeOfDay(r), 80);
        DrawMountains(b, r, 80, 24, Slate, Ink);
        b.Fill(Box(0, 80, W, 80), Green);
        DrawArmy(b, r, 90, Blue);
        // The nearer army is painted second. The far one has its last row at 117, so the two
        // blocks follow on at the same spacing of 9.
        DrawArmy(b, r, 126, Red);
        break;
    case StillScene::Treasure:
        DrawTreasure(b);
        break;
    case StillScene::Palace:
        DrawSky(b, TimeOfDay(r), 110);
        DrawMountains(b, r, 90, 30, Slate, Ink);
        b.Fill(Box(0, 110, W, 50), Paper);
        for (int y = 114; y < H; y += 6) b.Line(0, y, W, y, Slate);
        b.Fill(Box(40, 78, 160, 32), Paper, Ink);
        for (int x = 46; x < 200; x += 20) b.Fill(Box(x, 80, 4, 30), Red, Ink);
        b.Fill(Polygon({20, 80, 40, 62, 200, 62, 220, 80, 200, 74, 40, 74}), Ink, Ink);
        b.Fill(Polygon({60, 62, 80, 44, 160, 44, 180, 62}), Ink, Ink);
        // The stairs widen from 60 columns at the hall to 80 at row 140, as seen from the front,
        // and cover the lines of the terrace.
        b.Fill(Polygon({90, 110, 150, 110, 160, 140, 80, 140}), Paper, Ink);
        break;
    default:
        break;
    }
    return picture;
}

// Looks for an exact match, capitals included, and leaves scene untouched when it returns false. A
// new scene needs a row here as well as a drawing in GenerateStill or DrawEventScene.
bool ParseStillScene(const std::string& name, StillScene& scene) {
    static const struct {
        const char* name;
        StillScene scene;
    } scenes[] = {
        {"riot", StillScene::Riot},         {"plague", StillScene::Plague},
        {"locusts", StillScene::Locusts},   {"typhoon", StillScene::Typhoon},
        {"flood", StillScene::Flood},       {"harvest", StillScene::Harvest},
        {"drought", StillScene::Drought},   {"ruler-death", StillScene::RulerDeath},
        {"rebellion", StillScene::Rebellion}, {"new-ruler", StillScene::NewRuler},
        {"city-wall", StillScene::CityWall}, {"burning-field", StillScene::BurningField},
        {"throne-hall", StillScene::ThroneHall}, {"storm", StillScene::Storm},
        {"river-fleet", StillScene::RiverFleet}, {"camp", StillScene::Camp},
        {"arena", StillScene::Arena},       {"team-arena", StillScene::TeamArena},       {"army", StillScene::Army},
        {"treasure", StillScene::Treasure}, {"palace", StillScene::Palace},
        {"siege", StillScene::Siege},       {"fire-ships", StillScene::FireShips},
        {"bridge", StillScene::Bridge},     {"snow-march", StillScene::SnowMarch},
        {"mountain-pass", StillScene::MountainPass}, {"cavalry", StillScene::Cavalry},
        {"banquet", StillScene::Banquet},   {"council", StillScene::Council},
        {"accession", StillScene::Accession}, {"assembly", StillScene::Assembly},
        {"realm", StillScene::Realm},       {"formation", StillScene::Formation},
        {"procession", StillScene::Procession}, {"night-palace", StillScene::NightPalace},
        {"naval-battle", StillScene::NavalBattle}, {"burning-camp", StillScene::BurningCamp},
        {"falling-star", StillScene::FallingStar}, {"hermit-hut", StillScene::HermitHut},
        {"capital-gate", StillScene::CapitalGate},
    };
    for (const auto& s : scenes)
        if (name == s.name) {
            scene = s.scene;
            return true;
        }
    return false;
}
