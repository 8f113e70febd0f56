/*
 * Converts pictures row by row between bit planes or nibbles and one byte a pixel, and merges rows
 * into the screen. The converters move running pointers through both buffers with no gap between
 * rows, so buffers must hold exactly packed rows. A width or count of zero or less leaves the
 * output untouched.
 */
#include "baselib/pixels.h"

#include <cstring>

void PlanesToPixels(int width, int rows, const uint8_t* planes, uint8_t* out, int planeCount) {
    if (width <= 0 || rows <= 0 || planeCount <= 0)
        return;
    for (int row = 0; row < rows; ++row) {
        for (int x0 = 0; x0 < width; x0 += 8) {
            const int k = width - x0 < 8 ? width - x0 : 8;
            for (int i = 0; i < k; ++i) {
                const int bit = k - 1 - i;  // a short group sits in the low bits
                uint8_t colour = 0;
                // Plane p supplies bit p of the colour: bits 1, 0, 1 from planes 0 to 2 give 5,
                // stored as 0x15.
                for (int p = 0; p < planeCount; ++p)
                    colour |= static_cast<uint8_t>(((planes[p] >> bit) & 1) << p);
                *out++ = static_cast<uint8_t>(0x10 | colour);
            }
            planes += planeCount;
        }
    }
}

void PixelsToPlanes(int width, int rows, const uint8_t* pixels, uint8_t* out, int planeCount) {
    if (width <= 0 || rows <= 0 || planeCount <= 0)
        return;
    for (int row = 0; row < rows; ++row) {
        for (int x0 = 0; x0 < width; x0 += 8) {
            const int k = width - x0 < 8 ? width - x0 : 8;
            // The bits are ORed in below, so old buffer contents would survive without this
            // clearing.
            std::memset(out, 0, static_cast<size_t>(planeCount));
            for (int i = 0; i < k; ++i) {
                const int bit = k - 1 - i;
                const uint8_t colour = *pixels++;
                // Only the low planeCount bits are kept: with 4 planes, 0x15 is stored as 5.
                for (int p = 0; p < planeCount; ++p)
                    out[p] |= static_cast<uint8_t>(((colour >> p) & 1) << bit);
            }
            out += planeCount;
        }
    }
}

void PackPixels(int width, int rows, const uint8_t* pixels, uint8_t* out) {
    if (width <= 0 || rows <= 0)
        return;
    for (int row = 0; row < rows; ++row) {
        for (int x = 0; x < width; x += 2) {
            uint8_t b = static_cast<uint8_t>((pixels[0] & 15) << 4);
            if (x + 1 < width)
                b |= static_cast<uint8_t>(pixels[1] & 15);
            *out++ = b;
            // An odd row ends on a single pixel, its low nibble 0; stepping by 2 there would skip
            // the next row's first pixel.
            pixels += x + 1 < width ? 2 : 1;
        }
    }
}

void UnpackPixels(int width, int rows, const uint8_t* packed, uint8_t* out) {
    if (width <= 0 || rows <= 0)
        return;
    for (int row = 0; row < rows; ++row) {
        for (int x = 0; x < width; x += 2) {
            const uint8_t b = *packed++;
            *out++ = static_cast<uint8_t>(0x10 | (b >> 4));
            // The spare nibble of an odd row is dropped, so width 3 reads 2 bytes and writes 3.
            if (x + 1 < width)
                *out++ = static_cast<uint8_t>(0x10 | (b & 15));
        }
    }
}

void CombineRow(uint8_t* dst, const uint8_t* src, int n, int rasterOp, int colourMode) {
    if (n <= 0)
        return;
    // Plain copies ignore the screen byte, so the whole row is copied at once; the two rows must
    // not overlap.
    if (rasterOp == 0 || rasterOp == 5) {
        std::memcpy(dst, src, static_cast<size_t>(n));
        return;
    }
    for (int i = 0; i < n; ++i)
        dst[i] = CombinePixel(dst[i], src[i], rasterOp, colourMode);
}
