// The game's window frames: 14 frame styles and the frame around a face,
// as plane tiles (4 rows of 4 plane bytes, one 8-pixel group a row; colour
// c shown at palette entry 16 + c).
//
//   FrameStyles, FrameStyleTable, kFrameStyleCount, FrameBlock, FaceFrameTiles, FaceFrame
//
// Each frame style is five blocks: the side tile, the top tile, the bottom
// tile, the top corner image and the bottom corner image. Windows stand on
// 8-pixel columns, so the left half of the side tile and of the corners
// lands on a window's left edge and the right half on its right edge.
#pragma once

#include <cstdint>

constexpr int kFrameStyleCount = 14;

enum FrameBlock : int { FrameSide = 0, FrameTop = 1, FrameBottom = 2, FrameTopCorners = 3, FrameBottomCorners = 4 };

struct FrameStyles {
    uint8_t styles[kFrameStyleCount][80];  // [style][block * 16 + row * 4 + plane]
};
extern const FrameStyles FrameStyleTable;

struct FaceFrameTiles {
    uint8_t top[16];
    uint8_t bottom[16];
    uint8_t side[16];
    // 8 x 8, colour 0 transparent: top left, top right, bottom left, bottom
    // right; 8 rows of 4 plane bytes.
    uint8_t corners[4][32];
};
extern const FaceFrameTiles FaceFrame;
