// Clipped copies between plane pictures in memory buffers: a picture or a
// one-bit mask into a larger four-plane buffer, and rectangles out of one.
//
//   BlitPlanarClipped, GrabPlanarClipped, BlitMaskClipped, BlitMonoClipped,
//   MaskMode
//
// Buffers are four-plane images (w/2 bytes a row) or one-bit images (w/8
// bytes a row). Columns go by whole 8-pixel groups: an x that is not a
// multiple of 8 lands on the group that holds it.
#pragma once

#include <cstdint>

// Copies the w x h image src into dst (dstW x dstH) at x, y; with
// 'transparent' colour 0 of the source leaves the destination alone.
void BlitPlanarClipped(uint8_t* dst, int dstW, int dstH, int x, int y, int w, int h, bool transparent,
                       const uint8_t* src);
// Copies the rectangle x, y, w, h of src (srcW x srcH) into the w x h image
// dst; what lies outside src is left as dst had it.
void GrabPlanarClipped(const uint8_t* src, int srcW, int srcH, int x, int y, int w, int h, uint8_t* dst);

// How BlitMaskClipped draws (mode & 0xF00).
enum MaskMode : int {
    MaskAllPlanes = 0x000,   // the mask into every plane: selected 15, others 0
    MaskClear = 0x200,       // selected pixels become colour 0
    MaskPaint = 0x400,       // selected pixels become colour mode & 0xF
};
// Draws the w x h one-bit mask into the four-plane dst at x, y. Any other
// mode draws nothing.
void BlitMaskClipped(uint8_t* dst, int dstW, int dstH, int x, int y, int w, int h, int mode, const uint8_t* mask);
// Copies the rectangle x, y, w, h of the one-bit src (srcW x srcH) into the
// w x h one-bit image dst.
void BlitMonoClipped(const uint8_t* src, int srcW, int srcH, int x, int y, int w, int h, uint8_t* dst);
