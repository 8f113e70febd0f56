// The colours of the painted map. The 256-colour map uses palette entries
// 16..228, which the season palettes (PAL256) fill: entries 16..31 are the
// game's 16 base colours in every season (the flags and the city
// animations are drawn in them), the map's own colours follow in families
// of shades, and only the land's families change with the season.
//
// Declared here:
//   MapColour (the families), SeasonPaletteBlock, SeasonRgb,
//   BaseColourRgb, DitherTo16
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace MapColour {
constexpr int kSea = 32;       // 12 shades, deep to shallow
constexpr int kSeaCount = 12;
constexpr int kWater = 44;     // river edge, river, lake, lake shallows
constexpr int kLand = 48;      // 10 heights x 6 lights
constexpr int kLandHeights = 10;
constexpr int kLights = 6;
constexpr int kForest = 108;   // 6 lights
constexpr int kSteppe = 114;   // 6 lights
constexpr int kSnow = 120;     // 6 lights
constexpr int kInk = 126;      // 8 shades, black ink to pale wash
constexpr int kRoad = 134;     // 4: dark, road, light, gate red
constexpr int kCity = 138;     // 8: wall shadow .. courtyard
constexpr int kShore = 146;    // 4: sand, foam, wave, pale wave
constexpr int kSilt = 150;     // 2: the muddy rivers' edge and water
constexpr int kLast = 151;     // entries above are black
}  // namespace MapColour

constexpr int kSeasonPaletteColours = 213;  // entries 16..228
constexpr int kSeasonPaletteBytes = kSeasonPaletteColours * 3;

struct Rgb8 {
    uint8_t r = 0, g = 0, b = 0;
};

// The 16 base colours at 8 bits.
Rgb8 BaseColourRgb(int colour);
// The colour of palette entry 16..228 in a season 0..3.
Rgb8 SeasonRgb(int season, int entry);
// The 639 bytes of a season's block, as (blue, red, green) triplets.
std::vector<uint8_t> SeasonPaletteBlock(int season);
// The 16-colour pixel for a map entry at a pixel: the nearest base colour,
// or an ordered dither of the two nearest.
int DitherTo16(int entry, int x, int y);
