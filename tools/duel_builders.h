// The builders of the duel's data files, one file each:
//   duelsprites  IKKI1.Q7 (the fighter facing left) and IKKI2.Q7 (facing
//                right): 61 frames of 64 x 56 in four planes, frame n at
//                1,792 n, then an arrow of 24 x 16 and a dart of 8 x 8
//   duelarena    IKKIHAI.Q7, the arena's raw four-plane pieces at their
//                fixed offsets
// and the duel's 16 colours for the previews.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/data_kinds.h"
#include "tools/picture_preview.h"

constexpr int kDuelFrameBytes = 64 * 56 / 2;
constexpr int kDuelArrowAt = 61 * kDuelFrameBytes;
constexpr int kDuelDartAt = kDuelArrowAt + 24 * 16 / 2;
constexpr int kDuelSpriteBytes = kDuelDartAt + 8 * 8 / 2;
static_assert(kDuelSpriteBytes == 109536);
// The three pieces the duel screen reads the sprite set in.
static_assert(49152 + 49152 + 11232 == kDuelSpriteBytes);

// The arena's pieces: offset, width, height.
struct DuelArenaPiece {
    int offset, width, height;
};
constexpr DuelArenaPiece kDuelArenaPieces[] = {
    {0, 80, 296},       {11840, 80, 296},  {23680, 80, 296},  {35520, 80, 296},  {47360, 640, 56},
    {65280, 640, 40},   {78080, 320, 400}, {142080, 320, 400}, {206080, 640, 40}, {218880, 640, 56},
    {236800, 624, 116}, {272992, 624, 116},
};
constexpr int kDuelArenaBytes = 309184;

// The duel's palette at 8 bits a component: its own 8 colours, then the
// battle's 8 fixed ones.
std::array<PreviewColour, 16> DuelPreviewColours();

bool BuildDuelSprites(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
bool BuildDuelArena(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
