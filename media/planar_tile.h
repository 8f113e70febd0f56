// The 16 x 16 tiles of four planes that button icons and map pieces are
// built from.
//
//   PlanarTile, OverlayTile16, OverlayTile16Highlighted, ShadeTile16,
//   FillTile16Mask, PlaceTileQuadrant
//
// A PlanarTile is stored plane after plane: 4 x 32 bytes, each plane 16
// rows of 2 bytes, bit 7 the leftmost pixel.
#pragma once

#include <cstdint>

struct PlanarTile {
    uint8_t planes[4][32];
};
static_assert(sizeof(PlanarTile) == 128);

// Overlays src on dst; colour 0 of src is transparent.
void OverlayTile16(const PlanarTile& src, PlanarTile& dst);
// The same, but source pixels of colour 8 are written as colour 15.
void OverlayTile16Highlighted(const PlanarTile& src, PlanarTile& dst);
// Clears every other pixel in a checkerboard (the look of a disabled icon).
void ShadeTile16(PlanarTile& tile);
// Sets the pixels a 32-byte mask selects (2 bytes a row) to colour c.
void FillTile16Mask(PlanarTile& tile, const uint8_t mask[32], int c);
// Copies the tile into quadrant q of a 32 x 32 four-plane image (16 bytes a
// row): bit 0 of q the right half, bit 1 the lower half.
void PlaceTileQuadrant(int q, const PlanarTile& tile, uint8_t* dst);
