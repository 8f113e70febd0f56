// The pieces the event stills are painted from: skies, mountains, fields,
// water, walls, banners, fires, crowds, houses, trees, rain, the throne
// hall, the sun, armies. Each draws into a 240 x 160 still in the portrait
// colours.
#pragma once

#include "tools/brush.h"
#include "tools/seeded_random.h"
#include "tools/still_generator.h"

namespace still_parts {

constexpr int W = StillWidth, H = StillHeight;
constexpr int Ink = 8, Blue = 9, Red = 10, Tan = 11, Green = 12, Slate = 13, Skin = 14, Paper = 15;

enum class Sky { Day, Dusk, Night, Storm, Smoke };

// A smooth integer wave of period 'period' and height -amp..amp.
int Wave(int x, int period, int amp);
void DrawSky(Brush& b, Sky sky, int horizon);
// Day, dusk or night by the still's seed.
Sky TimeOfDay(SeededRandom& r);
void DrawMountains(Brush& b, SeededRandom& r, int base, int height, int colour, int ink);
void DrawFields(Brush& b, int top, int colour, int furrow);
void DrawWater(Brush& b, int top);
void DrawCityWall(Brush& b, int top, int bottom, bool gate);
void DrawBanner(Brush& b, int x, int y, int colour, int height = 30);
void DrawFire(Brush& b, SeededRandom& r, int x, int base, int size);
void DrawCrowd(Brush& b, SeededRandom& r, int top, int rows, bool torches);
void DrawHouses(Brush& b, SeededRandom& r, int base, int count);
void DrawTree(Brush& b, int x, int base, int lean);
void DrawRain(Brush& b, int slant);
void DrawThroneHall(Brush& b, SeededRandom& r, bool empty);
void DrawSun(Brush& b, int x, int y, int r, int colour);
void DrawArmy(Brush& b, SeededRandom& r, int top, int colour);
void DrawTreasure(Brush& b);

}  // namespace still_parts

// Paints the scenes of the wars and the court; false for the others.
bool DrawEventScene(Brush& b, SeededRandom& r, StillScene scene);
