// Pixel converters between the picture layouts the game stores and the
// frame buffer's one byte a pixel, and the raster operations that combine a
// source pixel with the screen.
//
// Planar rows: for every group of 8 pixels, planeCount bytes, plane 0 first,
// bit 7 the leftmost pixel; a short last group of k pixels uses the k low bits
// of its bytes. Packed rows: two pixels a byte, high nibble first.
// Pixels of the 16-colour model are stored as 16 + colour.
#pragma once

#include <cstddef>
#include <cstdint>

// Colour mode of the 256-colour screens; modes 0 to 3 are the 16-colour model.
constexpr int kColourMode256 = 7;

// Bytes of one planar row of 'width' pixels in 'planeCount' planes.
constexpr size_t PlanarRowBytes(int width, int planeCount) {
    return width <= 0 || planeCount <= 0 ? 0 : static_cast<size_t>((width + 7) / 8) * static_cast<size_t>(planeCount);
}
// Bytes of one packed row of 'width' pixels.
constexpr size_t PackedRowBytes(int width) {
    return width <= 0 ? 0 : static_cast<size_t>((width + 1) / 2);
}

void PlanesToPixels(int width, int rows, const uint8_t* planes, uint8_t* out, int planeCount);
void PixelsToPlanes(int width, int rows, const uint8_t* pixels, uint8_t* out, int planeCount);
void PackPixels(int width, int rows, const uint8_t* pixels, uint8_t* out);
void UnpackPixels(int width, int rows, const uint8_t* packed, uint8_t* out);

// Whether a source pixel counts as transparent: 0 in 256 colours, colour 0
// (low 4 bits clear) in the 16-colour model.
constexpr bool IsTransparentPixel(uint8_t source, int colourMode) {
    return colourMode == kColourMode256 ? source == 0 : (source & 15) == 0;
}

// Combines source s with screen byte d by raster op: 0 and 5 copy, 1 xor,
// 2 and, 3 or, 4 transparent copy. In the 16-colour model xor stays within
// 16..31.
constexpr uint8_t CombinePixel(uint8_t d, uint8_t s, int rasterOp, int colourMode) {
    switch (rasterOp) {
    case 1:
        return colourMode == kColourMode256 ? static_cast<uint8_t>(s ^ d) : static_cast<uint8_t>(16 + ((s ^ d) & 15));
    case 2:
        return static_cast<uint8_t>(s & d);
    case 3:
        return static_cast<uint8_t>(s | d);
    case 4:
        return IsTransparentPixel(s, colourMode) ? d : s;
    default:
        return s;
    }
}

// Combines a row of n source pixels into the screen row.
void CombineRow(uint8_t* dst, const uint8_t* src, int n, int rasterOp, int colourMode);
