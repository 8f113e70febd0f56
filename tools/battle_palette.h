// The battle's 16 colours as its pictures are drawn in: 0..7 change with the
// season (six sets), 8..15 are the base colours 8..15. The pictures of the
// battle files use the numbers only; the previews show them in a set's
// colours.
//
// Declared here:
//   kBattleColourSets, BattlePreviewColours, BattleColour (names of the
//   colours the generators paint with)
#pragma once

#include <array>

#include "tools/picture_preview.h"

constexpr int kBattleColourSets = 6;

// The 16 colours of a set (0..5) at 8 bits a component.
std::array<PreviewColour, 16> BattlePreviewColours(int set);

// What the generators paint each colour number as (set 0, spring).
namespace BattleColour {
constexpr uint8_t kClear = 0;      // transparent in overlays; black
constexpr uint8_t kSage = 1;       // grey-green: marsh, rock shade
constexpr uint8_t kEarth = 2;      // olive brown: bare earth, furrows
constexpr uint8_t kLawn = 3;       // yellow-green grass
constexpr uint8_t kLeaf = 4;       // dark green: woods
constexpr uint8_t kDeep = 5;       // dark blue: deep water
constexpr uint8_t kMeadow = 6;     // pale yellow-green
constexpr uint8_t kSand = 7;       // tan: sand, fields, paving
constexpr uint8_t kInk = 8;        // near black outlines
constexpr uint8_t kWater = 9;      // blue; side 1's colour
constexpr uint8_t kRed = 10;       // red; side 3's colour
constexpr uint8_t kOrange = 11;    // orange brown; side 4's colour
constexpr uint8_t kGreen = 12;     // green highlights
constexpr uint8_t kMist = 13;      // light blue-grey; side 2's colour
constexpr uint8_t kSkin = 14;      // peach: faces, stone
constexpr uint8_t kWhite = 15;     // white
}  // namespace BattleColour
