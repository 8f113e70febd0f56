/*
 * Gives the map's palette entries their colours, in two ways. SeasonRgb computes the full colour
 * of an entry for a season, and SeasonPaletteBlock lists these in the byte order of the file.
 * DitherTo16 maps the same entries to the 16 base colours for the map with fewer colours. Both
 * split the entries into the same families by the same ranges, so a family that is added or moved
 * has to be changed in both.
 */
#include "tools/map_palette.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace MapColour;

// The base set as (blue, red, green) at 4 bits.
constexpr uint8_t kBase[16][3] = {{0, 0, 0},  {0, 3, 4},  {2, 8, 5},  {4, 11, 8}, {1, 6, 6},   {6, 0, 2},
                                  {6, 6, 6},  {4, 9, 8},  {1, 2, 2},  {7, 1, 4},  {0, 11, 3},  {4, 11, 7},
                                  {1, 2, 6},  {9, 6, 8},  {8, 14, 10}, {12, 14, 13}};

// The two ends of a colour run, in the order red, green, blue; the palette bytes and the base set
// use blue, red, green instead.
struct Ramp {
    float r0, g0, b0, r1, g1, b1;
};

// At t = 0 this gives the first end, at t = 1 the second. Fractions are cut off, not rounded:
// halfway from 204 to 132 is 168.
Rgb8 Mix(const Ramp& ramp, float t) {
    auto c = [&](float a, float b) { return static_cast<uint8_t>(std::clamp(a + (b - a) * t, 0.0f, 255.0f)); };
    return {c(ramp.r0, ramp.r1), c(ramp.g0, ramp.g1), c(ramp.b0, ramp.b1)};
}

Rgb8 Lit(Rgb8 c, int light) {
    // Lights 0..5: deep shadow to full sun on the paper.
    static constexpr float kLight[kLights] = {0.62f, 0.74f, 0.85f, 0.94f, 1.02f, 1.10f};
    // The clamp matters for the brightest light: snow's 240 times 1.10 is 264 and would wrap round
    // in a byte. The light itself is not checked and must be 0 to 5.
    auto f = [&](uint8_t v) { return static_cast<uint8_t>(std::clamp(v * kLight[light], 0.0f, 255.0f)); };
    return {f(c.r), f(c.g), f(c.b)};
}

// The land from the plains to the high peaks, per season: spring fresh
// green, summer deep green, autumn gold, winter pale under snow.
constexpr Ramp kLandRamp[4] = {{204, 204, 150, 132, 116, 88},
                               {134, 170, 98, 112, 104, 78},
                               {214, 184, 106, 146, 106, 72},
                               {214, 212, 198, 170, 166, 160}};
// Only the first end of these ramps is used, as SeasonRgb mixes them at t = 0; the zeros of the
// second end never reach a colour.
constexpr Ramp kForestRamp[4] = {{92, 142, 74, 0, 0, 0},
                                 {46, 100, 52, 0, 0, 0},
                                 {176, 96, 40, 0, 0, 0},
                                 {76, 100, 84, 0, 0, 0}};
constexpr Ramp kSteppeRamp[4] = {{214, 196, 140, 0, 0, 0},
                                 {206, 186, 128, 0, 0, 0},
                                 {212, 178, 116, 0, 0, 0},
                                 {222, 214, 196, 0, 0, 0}};

}  // namespace

// Scales 4 bits to 8 by 16, so a component of 14 becomes 224, and puts the stored order back to
// red, green, blue. Colour 2, stored as 2, 8, 5, becomes red 128, green 80, blue 32. The mask
// wraps colours beyond 15.
Rgb8 BaseColourRgb(int colour) {
    const uint8_t* t = kBase[colour & 15];
    return {static_cast<uint8_t>(t[1] * 16), static_cast<uint8_t>(t[2] * 16), static_cast<uint8_t>(t[0] * 16)};
}

// Only land, forest, steppe and snow depend on the season; the other families look the same all
// year. The season wraps, so 4 is spring again, and an entry outside the families gets a default
// colour.
Rgb8 SeasonRgb(int season, int entry) {
    season &= 3;
    if (entry >= 16 && entry < 32) return BaseColourRgb(entry - 16);
    if (entry >= kSea && entry < kSea + kSeaCount) {
        const float t = static_cast<float>(entry - kSea) / (kSeaCount - 1);
        return Mix({38, 62, 92, 126, 160, 170}, t);
    }
    if (entry >= kWater && entry < kWater + 4) {
        static constexpr Rgb8 kWaters[4] = {{44, 70, 100}, {74, 112, 146}, {92, 134, 160}, {126, 162, 176}};
        return kWaters[entry - kWater];
    }
    if (entry >= kLand && entry < kLand + kLandHeights * kLights) {
        // Undoes the packing used by the painter, height * kLights + light. With six lights, i =
        // 27 is height 4 in light 3.
        const int i = entry - kLand;
        const float t = static_cast<float>(i / kLights) / (kLandHeights - 1);
        Rgb8 c = Mix(kLandRamp[season], t);
        return Lit(c, i % kLights);
    }
    if (entry >= kForest && entry < kForest + kLights) return Lit(Mix(kForestRamp[season], 0), entry - kForest);
    if (entry >= kSteppe && entry < kSteppe + kLights) return Lit(Mix(kSteppeRamp[season], 0), entry - kSteppe);
    if (entry >= kSnow && entry < kSnow + kLights) {
        // Summer has a duller, brownish cap in place of the white of the other seasons.
        const Rgb8 snow = season == 1 ? Rgb8{178, 170, 156} : Rgb8{236, 236, 240};
        return Lit(snow, entry - kSnow);
    }
    if (entry >= kInk && entry < kInk + 8) {
        const float t = static_cast<float>(entry - kInk) / 7;
        return Mix({22, 20, 24, 150, 146, 140}, t);
    }
    if (entry >= kRoad && entry < kRoad + 4) {
        static constexpr Rgb8 kRoads[4] = {{110, 56, 34}, {164, 88, 52}, {196, 136, 92}, {190, 40, 30}};
        return kRoads[entry - kRoad];
    }
    if (entry >= kCity && entry < kCity + 8) {
        static constexpr Rgb8 kCities[8] = {{40, 34, 30},   {74, 66, 70},   {110, 98, 96},  {150, 128, 104},
                                            {178, 156, 124}, {206, 186, 150}, {226, 210, 176}, {244, 234, 210}};
        return kCities[entry - kCity];
    }
    if (entry >= kShore && entry < kShore + 4) {
        static constexpr Rgb8 kShores[4] = {{220, 204, 160}, {196, 214, 210}, {92, 124, 146}, {150, 180, 186}};
        return kShores[entry - kShore];
    }
    if (entry == kSilt) return {92, 70, 40};
    if (entry == kSilt + 1) return {158, 118, 58};
    return {};
}

std::vector<uint8_t> SeasonPaletteBlock(int season) {
    std::vector<uint8_t> block;
    block.reserve(kSeasonPaletteBytes);
    for (int i = 0; i < kSeasonPaletteColours; ++i) {
        // The block begins at entry 16, so a reader must add 16 to a position in it to get the
        // pixel value, and its first 48 bytes are the base colours.
        const Rgb8 c = SeasonRgb(season, 16 + i);
        block.push_back(c.b);
        block.push_back(c.r);
        block.push_back(c.g);
    }
    return block;
}

// Picks one of two base colours for a pixel by comparing the family's share with a 4 x 4 threshold
// pattern fixed to the map's coordinates. The same entry can therefore come out differently at
// neighbouring places. The season plays no part.
int DitherTo16(int entry, int x, int y) {
    // Each family of the map has its pair of base colours and the share of
    // the second one, chosen by eye for a map drawn in 16 colours.
    struct Pair {
        int a, b;
        float share;
    };
    // An entry outside the families keeps this pair and becomes colour 0.
    Pair p{0, 0, 0};
    if (entry >= 16 && entry < 32) {
        p = {entry - 16, entry - 16, 0};
    } else if (entry >= kSea && entry < kSea + kSeaCount) {
        const float t = static_cast<float>(entry - kSea) / (kSeaCount - 1);
        // The two halves meet in plain colour 9: the first ends with a share near 1 of it, the
        // second starts with a share of 0 for colour 13, which grows to 0.7 at the shore.
        p = t < 0.5f ? Pair{5, 9, t * 2} : Pair{9, 13, (t - 0.5f) * 1.4f};
    } else if (entry >= kWater && entry < kWater + 4) {
        static constexpr Pair kWaters[4] = {{5, 9, 0.5f}, {9, 9, 0}, {9, 13, 0.3f}, {13, 9, 0.3f}};
        p = kWaters[entry - kWater];
    } else if (entry == kSilt || entry == kSilt + 1) {
        p = entry == kSilt ? Pair{2, 8, 0.3f} : Pair{2, 11, 0.4f};
    } else if (entry >= kLand && entry < kLand + kLandHeights * kLights) {
        const int band = (entry - kLand) / kLights, light = (entry - kLand) % kLights;
        static constexpr Pair kBands[kLandHeights] = {{7, 3, 0.2f}, {7, 3, 0.35f}, {7, 3, 0.5f}, {3, 7, 0.4f},
                                                      {3, 2, 0.2f}, {3, 2, 0.4f}, {2, 3, 0.4f}, {2, 6, 0.3f},
                                                      {2, 6, 0.5f}, {6, 15, 0.3f}};
        p = kBands[band];
        // Shadow and full sun replace the second colour but keep the first, so the height can
        // still be read. Band 4 in light 0 turns from 3 with some 2 into 3 with 8 at a share of
        // 0.45. Lights 2 to 4 leave the band's pair alone.
        if (light <= 1) p = {p.a, light == 0 ? 8 : 4, light == 0 ? 0.45f : 0.35f};
        else if (light == 5) p = {p.a, 14, 0.25f};
    } else if (entry >= kForest && entry < kForest + kLights) {
        p = entry - kForest < 2 ? Pair{1, 12, 0.4f} : entry - kForest < 4 ? Pair{12, 4, 0.3f} : Pair{12, 12, 0};
    } else if (entry >= kSteppe && entry < kSteppe + kLights) {
        p = {7, entry - kSteppe < 2 ? 2 : 11, 0.35f};
    } else if (entry >= kSnow && entry < kSnow + kLights) {
        // From light 3 up both colours are 15, so the share has no effect and the snow is plain.
        p = {15, entry - kSnow < 3 ? 13 : 15, 0.4f};
    } else if (entry >= kInk && entry < kInk + 8) {
        static constexpr int kInks[8] = {0, 8, 8, 1, 6, 6, 13, 13};
        p = {kInks[entry - kInk], kInks[entry - kInk], 0};
    } else if (entry >= kRoad && entry < kRoad + 4) {
        static constexpr int kRoads[4] = {2, 10, 11, 10};
        p = {kRoads[entry - kRoad], kRoads[entry - kRoad], 0};
    } else if (entry >= kCity && entry < kCity + 8) {
        static constexpr int kCities[8] = {0, 8, 6, 2, 3, 7, 14, 15};
        p = {kCities[entry - kCity], kCities[entry - kCity], 0};
    } else if (entry >= kShore && entry < kShore + 4) {
        static constexpr int kShores[4] = {14, 15, 9, 13};
        p = {kShores[entry - kShore], kShores[entry - kShore], 0};
    }
    static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The half keeps a share of 0 from ever choosing the second colour, as the lowest threshold is
    // 1/32. A share of 0.3 lets thresholds 0 to 4 pass, which is 5 pixels in 16.
    return (kBayer[y & 3][x & 3] + 0.5f) / 16.0f < p.share ? p.b : p.a;
}
