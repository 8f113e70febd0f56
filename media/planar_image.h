// Plane pictures in memory: the in-buffer primitives that copy, overlay,
// mirror, shift and mask the game's 16-colour pictures before they are drawn.
//
//   OverlayPlanar, MirrorPlanar, ShiftPlanarRight, FillMaskDithered8x32,
//   FillMaskDithered16x16, PlanarColumnToChunky, OverlayPixelsPlus16,
//   PasteTileRows16, BitReversed
//
// A PlanarImage has no header: rows top to bottom, each w/8 groups of N
// bytes (N planes, 3 or 4); byte k of a group holds bit k of the colours of
// 8 pixels, bit 7 the leftmost. Colour c is shown at palette entry 16 + c.
// The primitives here work on 4-plane images, so a row of a w-pixel image
// is w/2 bytes; widths and x are in pixels, multiples of 8.
#pragma once

#include <cstdint>

constexpr int kPlanes = 4;
constexpr int PlanarImageRowBytes(int w) { return w / 8 * kPlanes; }

// The byte with its bits in the opposite order.
uint8_t BitReversed(uint8_t b);

// Overlays a w x h image onto one of the same shape; colour 0 of the source
// is transparent.
void OverlayPlanar(int w, int h, const uint8_t* src, uint8_t* dst);
// Writes the image mirrored left to right.
void MirrorPlanar(const uint8_t* src, int w, int h, uint8_t* dst);
// Shifts a 32 x 16 image right by 0..7 pixels into a 40 x 16 buffer (the
// look of a pressed button).
void ShiftPlanarRight(int shift, const uint8_t* src, uint8_t* dst);
// In an 8 x 32 image, the pixels the mask selects (one byte a row) take the
// pattern's colour for the row's parity; the others keep theirs. The
// pattern is the 4 plane bytes of even rows, then those of odd rows.
void FillMaskDithered8x32(const uint8_t pattern[8], const uint8_t mask[32], uint8_t* dst);
// The same for a 16 x 16 image, two mask bytes a row.
void FillMaskDithered16x16(const uint8_t pattern[8], const uint8_t mask[32], uint8_t* dst);
// Turns 32 rows of one 8-pixel group (4 bytes a row) into bytes colour + 16
// in the left or right 8 bytes of 16-byte rows; colour 0 is not written.
void PlanarColumnToChunky(const uint8_t* groups, uint8_t* dst, bool rightHalf);
// One byte a pixel, both w x h: every non-zero source pixel is written + 16.
void OverlayPixelsPlus16(int w, int h, const uint8_t* src, uint8_t* dst);
// Copies 'rows' rows of 16 bytes into a one-byte-a-pixel buffer of 'stride'
// bytes a row, at byte x of row y.
void PasteTileRows16(int x, int y, int rows, const uint8_t* src, int stride, uint8_t* dst);
