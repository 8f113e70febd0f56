// The tables of the command animations: the frame kinds with their sizes,
// which kinds each of the ten sprite variants has, the frame numbers that
// name a (kind, variant) pair in the sprite file, the fifteen sprite sets a
// scene loads and the nine layouts with their occluding pieces.
//
// Declared here:
//   AnimFrameKind, AnimFrameKindTable, kAnimFrameKinds, kAnimVariants,
//   kAnimFrameCount, AnimVariantHasKind, AnimFrameNumber, AnimFramePair,
//   AnimKindImages, AnimStoredImageBytes, AnimSpritePair, AnimSpriteSets,
//   kAnimSpriteSetCount, AnimLayoutPiece, AnimLayout, AnimLayoutTable,
//   kAnimLayoutCount, kAnimPieceAlways
#pragma once

#include <array>
#include <cstdint>
#include <vector>

constexpr int kAnimFrameKinds = 66;
constexpr int kAnimVariants = 10;
constexpr int kAnimFrameCount = 180;

struct AnimFrameKind {
    uint8_t frames, width, height, directions;
};
extern const std::array<AnimFrameKind, kAnimFrameKinds> AnimFrameKindTable;

bool AnimVariantHasKind(int variant, int kind);
// The frame number of (kind, variant), counted over the kinds 0..65 and
// within each the variants 0..9 that have it; -1 when the variant has no
// such kind.
int AnimFrameNumber(int kind, int variant);
// The (kind, variant) of frame number f (0..179).
struct AnimFramePair {
    int kind, variant;
};
AnimFramePair AnimFramePairOf(int f);
// min(frames x directions x 2, 32): the first half are stored, the second
// half are their mirror images.
int AnimKindImages(int kind);
// The bytes of one stored image: a 4-plane picture of width x height.
int AnimStoredImageBytes(int kind);

struct AnimSpritePair {
    uint8_t kind, variant;
};
constexpr int kAnimSpriteSetCount = 15;
// The pairs each sprite set loads, in order.
const std::vector<AnimSpritePair>& AnimSpriteSets(int set);

constexpr int kAnimPieceAlways = 0xFFFF;
struct AnimLayoutPiece {
    int entry;  // the piece's mask in the background file
    int x, y, w, h;
    int depthStart;  // kAnimPieceAlways: the piece covers every actor
    int depthY0, depthEnd, depthY1;
};
struct AnimLayout {
    int width, height;
    int pieceCount;
    AnimLayoutPiece pieces[2];
};
constexpr int kAnimLayoutCount = 9;
extern const std::array<AnimLayout, kAnimLayoutCount> AnimLayoutTable;
