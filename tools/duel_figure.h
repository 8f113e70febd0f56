// The duel's fighters, drawn by a generator from a small skeleton (hip,
// torso, head, two arms and two legs of two bones each, a halberd in the
// hands) and a costume: every one of the 61 frames is a pose of joint
// angles, so that the walk, the stances, the strikes, the parries, the
// hits, the victory, the fall, the turning, the flight, the talk, the
// special strikes, the shooting run and the standing poses each read as
// what the duel's scripts mean by them. The figure faces right; colour 0
// is transparent, colour 8 the outline (it flashes white in a special
// blow).
//
// Declared here:
//   DuelCostume, kDuelFrames, kDuelFrameWidth, kDuelFrameHeight,
//   DrawDuelFrame, DrawDuelArrow, DrawDuelDart, MirrorPicture
#pragma once

#include <cstdint>

#include "tools/pixel_art.h"

constexpr int kDuelFrames = 61;
constexpr int kDuelFrameWidth = 64, kDuelFrameHeight = 56;

struct DuelCostume {
    uint8_t armour;  // the body armour and the sleeves
    uint8_t trim;    // the skirt, the helmet's crest, the shaft's tassel
    uint8_t cloth;   // the trousers
};

// Frame 0..60 of the fighter facing right.
Picture DrawDuelFrame(int frame, const DuelCostume& costume);
// The two projectiles, flying right: an arrow of 24 x 16 and a dart of 8 x 8.
Picture DrawDuelArrow();
Picture DrawDuelDart();
// The picture turned left to right.
Picture MirrorPicture(const Picture& p);
