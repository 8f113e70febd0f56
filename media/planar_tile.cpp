/*
 * Combines 16 x 16 four-plane tiles with byte-wide logic, eight pixels at a time. Index i means
 * the same eight pixels in every plane, so one mask byte serves all four. The highlighted overlay
 * prepares a changed copy and hands it to the plain one.
 */
#include "media/planar_tile.h"

namespace {

// A bit is 1 where any plane has it set, that is, where the colour is not 0.
uint8_t OpaqueAt(const PlanarTile& t, int i) {
    return static_cast<uint8_t>(t.planes[0][i] | t.planes[1][i] | t.planes[2][i] | t.planes[3][i]);
}

}  // namespace

void OverlayTile16(const PlanarTile& src, PlanarTile& dst) {
    for (int i = 0; i < 32; ++i) {
        const uint8_t keep = static_cast<uint8_t>(~OpaqueAt(src, i));
        // The source needs no masking: its transparent pixels are 0 in every plane, so the OR
        // leaves them alone.
        for (int k = 0; k < 4; ++k)
            dst.planes[k][i] = static_cast<uint8_t>((dst.planes[k][i] & keep) | src.planes[k][i]);
    }
}

void OverlayTile16Highlighted(const PlanarTile& src, PlanarTile& dst) {
    PlanarTile lit = src;
    for (int i = 0; i < 32; ++i) {
        // Colour 8: plane 3 alone.
        const uint8_t eight =
            static_cast<uint8_t>(src.planes[3][i] & ~(src.planes[0][i] | src.planes[1][i] | src.planes[2][i]));
        for (int k = 0; k < 3; ++k)
            lit.planes[k][i] = static_cast<uint8_t>(lit.planes[k][i] | eight);
    }
    OverlayTile16(lit, dst);
}

void ShadeTile16(PlanarTile& tile) {
    // i / 2 is the row, so the kept columns alternate from row to row.
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 32; ++i)
            tile.planes[k][i] &= (i / 2) % 2 == 0 ? 0xAA : 0x55;
}

void FillTile16Mask(PlanarTile& tile, const uint8_t mask[32], int c) {
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 32; ++i)
            tile.planes[k][i] = static_cast<uint8_t>((c >> k) & 1 ? tile.planes[k][i] | mask[i]
                                                                  : tile.planes[k][i] & ~mask[i]);
}

void PlaceTileQuadrant(int q, const PlanarTile& tile, uint8_t* dst) {
    // q = 3 gives group 2 and row 16, so the first byte goes to 16 * 16 + 2 * 4 = 264.
    const int firstGroup = (q & 1) * 2;
    const int firstRow = (q & 2) ? 16 : 0;
    for (int r = 0; r < 16; ++r)
        for (int g = 0; g < 2; ++g)
            for (int k = 0; k < 4; ++k)
                dst[(firstRow + r) * 16 + (firstGroup + g) * 4 + k] = tile.planes[k][r * 2 + g];
}
