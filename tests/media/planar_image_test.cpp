// Plane pictures in memory buffers: the clipped blits, the tile operations
// and the fixed-point sine.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "media/planar_blit.h"
#include "media/planar_image.h"
#include "media/planar_tile.h"
#include "media/scaled_sine.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The colour of pixel (x, y) of a four-plane image w pixels wide.
int ColourAt(const Bytes& image, int w, int x, int y) {
    // Four bits a pixel make w / 2 bytes a row. Each eight pixels form a group of four bytes, one
    // per plane. With w = 32, pixel (9, 1) is in the group at 16 + 4 = 20. The width must be a
    // multiple of 8.
    const uint8_t* group = image.data() + y * (w / 2) + (x / 8) * 4;
    int c = 0;
    // Plane k gives bit k of the colour, and the leftmost pixel of a group is the top bit of each
    // byte.
    for (int k = 0; k < 4; ++k)
        c |= ((group[k] >> (7 - x % 8)) & 1) << k;
    return c;
}

// A w x h image whose pixel (x, y) has colour f(x, y).
template <typename F>
Bytes MakeImage(int w, int h, F f) {
    // Starts all zero, because the loops only set bits and never clear them.
    Bytes image(static_cast<size_t>(w / 2 * h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 4; ++k)
                if ((f(x, y) >> k) & 1)
                    image[static_cast<size_t>(y * (w / 2) + (x / 8) * 4 + k)] |= static_cast<uint8_t>(0x80 >> (x % 8));
    return image;
}

TEST(ScaledSine, FoldsEveryQuadrantAndRoundsTowardZero) {
    struct Case {
        int a, deg, sine;
    };
    // 3 sin 30 is 1.5 and gives 1, while -3 gives -1; rounding down would make that -2. The angles
    // outside 0 to 360 check the folding: -210 is the same as 150, so 100 gives 50.
    const Case cases[] = {{100, 90, 100},  {100, -90, -100}, {100, 270, -100}, {100, 450, 100}, {3, 30, 1},
                          {-3, 30, -1},    {100, 0, 0},      {100, 180, 0},    {100, 210, -50}, {100, -210, 50},
                          {100, 720, 0},   {100, -330, 50}};
    for (const Case& c : cases)
        EXPECT_EQ(ScaledSin(c.a, c.deg), c.sine) << c.a << " sin " << c.deg;
    EXPECT_EQ(ScaledCos(100, 0), 100);
    EXPECT_EQ(ScaledCos(100, 180), -100);
    // x is the cosine part, 200 x 0.5 = 100, and y the sine part, 173.2 cut to 173.
    const Point p = PolarOffset(200, 60);
    EXPECT_EQ(p.x, 100);
    EXPECT_EQ(p.y, 173);
}

TEST(ScaledSine, LargeRadiiDoNotOverflow) {
    // 16384 x 200000 is past 32 bits.
    EXPECT_EQ(ScaledSin(200000, 90), 200000);
    EXPECT_EQ(ScaledSin(-2000000000, 90), -2000000000);
    // Checks the cosine at the largest int angle against the sine of 90 less that angle. The
    // remainder is -37 degrees, and 2147483647 itself leaves 127, whose cosine is the same.
    EXPECT_EQ(ScaledCos(1000000, 2147483647), ScaledSin(1000000, static_cast<int>((90 - 2147483647LL) % 360)));
}

TEST(PlanarBlit, ClipsByWholeGroups) {
    // The left group has colour 3 and the right one 5, so a colour read back tells which half of
    // the source landed there.
    const Bytes src = MakeImage(16, 4, [](int x, int) { return x < 8 ? 3 : 5; });
    struct Case {
        int x, y;
        int column0, column8, row0;  // colours expected at (0, y0), (8, y0), and what row 0 holds
    };
    {
        // x = -8: only the right half, at column 0.
        Bytes dst(32 / 2 * 8, 0);
        BlitPlanarClipped(dst.data(), 32, 8, -8, 0, 16, 4, false, src.data());
        EXPECT_EQ(ColourAt(dst, 32, 0, 0), 5);
        EXPECT_EQ(ColourAt(dst, 32, 8, 0), 0);
    }
    {
        // x = 12 lands on the group at 8; y = -2 skips two rows.
        Bytes dst(32 / 2 * 8, 0);
        BlitPlanarClipped(dst.data(), 32, 8, 12, -2, 16, 4, false, src.data());
        EXPECT_EQ(ColourAt(dst, 32, 8, 0), 3);
        EXPECT_EQ(ColourAt(dst, 32, 16, 1), 5);
        // Only two source rows are left after the skip, so row 2 stays empty.
        EXPECT_EQ(ColourAt(dst, 32, 8, 2), 0);
    }
    {
        // Past the right edge: the part that fits, nothing beyond the row.
        Bytes dst(32 / 2 * 8, 0);
        // Only the left group fits in the last eight columns, and only two of the four rows fit
        // below y = 6.
        BlitPlanarClipped(dst.data(), 32, 8, 24, 6, 16, 4, false, src.data());
        EXPECT_EQ(ColourAt(dst, 32, 24, 7), 3);
        // Rows lie end to end in memory, so a right group written past the end of row 6 would show
        // up here, at the start of row 7.
        EXPECT_EQ(ColourAt(dst, 32, 0, 7), 0);
    }
    {
        // Wholly outside: untouched.
        Bytes dst(32 / 2 * 8, 0x5A);
        const Bytes before = dst;
        BlitPlanarClipped(dst.data(), 32, 8, 32, 0, 16, 4, false, src.data());
        // By pixels, -9 would still leave seven columns in view, but it rounds down to the group
        // at -16, and sixteen columns from there end at -1.
        BlitPlanarClipped(dst.data(), 32, 8, -9, 0, 16, 4, false, src.data());
        BlitPlanarClipped(dst.data(), 32, 8, 0, -4, 16, 4, false, src.data());
        EXPECT_EQ(dst, before);
    }
}

TEST(PlanarBlit, TransparentKeepsColourZeroAndGrabCopiesOut) {
    const Bytes src = MakeImage(8, 2, [](int x, int) { return x % 2 == 0 ? 0 : 9; });
    Bytes dst = MakeImage(16, 2, [](int, int) { return 6; });
    // Source pixel 0 has colour 0 and leaves the 6 at column 8; source pixel 1 puts its 9 at
    // column 9.
    BlitPlanarClipped(dst.data(), 16, 2, 8, 0, 8, 2, true, src.data());
    EXPECT_EQ(ColourAt(dst, 16, 8, 0), 6);
    EXPECT_EQ(ColourAt(dst, 16, 9, 0), 9);
    Bytes out(8 / 2 * 2, 0);
    // Reads back the group just drawn, so the output holds the mix of old and new colours, here
    // checked in its second row.
    GrabPlanarClipped(dst.data(), 16, 2, 8, 0, 8, 2, out.data());
    EXPECT_EQ(ColourAt(out, 8, 0, 1), 6);
    EXPECT_EQ(ColourAt(out, 8, 1, 1), 9);
}

TEST(PlanarBlit, MaskModes) {
    // The left four pixels are selected and the right four are not; columns 0 and 7 stand for the
    // two halves.
    const Bytes mask = {0xF0};
    struct Case {
        int mode, selected, other;
    };
    // Over a ground of colour 7, mode 0 writes both halves, 15 and 0. Mode 0x200 clears the
    // selected pixels and 0x40C gives them colour 12, its low digit; both leave the others at 7.
    // With 0x100 both halves read 7.
    const Case cases[] = {{0x000, 15, 0}, {0x200, 0, 7}, {0x40C, 12, 7}, {0x100, 7, 7}};
    for (const Case& c : cases) {
        Bytes dst = MakeImage(8, 1, [](int, int) { return 7; });
        BlitMaskClipped(dst.data(), 8, 1, 0, 0, 8, 1, c.mode, mask.data());
        EXPECT_EQ(ColourAt(dst, 8, 0, 0), c.selected) << std::hex << c.mode;
        EXPECT_EQ(ColourAt(dst, 8, 7, 0), c.other) << std::hex << c.mode;
    }
    const Bytes mono = {0x01, 0x80, 0xFF, 0x00};  // 16 x 2
    Bytes part(1 * 2, 0);
    // One bit a pixel, two bytes a row: starting at column 8 takes the second byte of each row,
    // 0x80 and then 0x00.
    BlitMonoClipped(mono.data(), 16, 2, 8, 0, 8, 2, part.data());
    EXPECT_EQ(part, (Bytes{0x80, 0x00}));
}

TEST(PlanarImage, MirrorShiftOverlayAndChunky) {
    const Bytes src = MakeImage(16, 1, [](int x, int) { return x == 0 ? 1 : x == 9 ? 14 : 0; });
    Bytes mirrored(src.size());
    MirrorPlanar(src.data(), 16, 1, mirrored.data());
    // Column x goes to 15 - x: 0 to 15 and 9 to 6, across the group border.
    EXPECT_EQ(ColourAt(mirrored, 16, 15, 0), 1);
    EXPECT_EQ(ColourAt(mirrored, 16, 6, 0), 14);

    const Bytes button = MakeImage(32, 16, [](int x, int y) { return x == 31 && y == 3 ? 10 : x == 0 ? 2 : 0; });
    // Rows of 20 bytes hold 40 pixels, room for the 32 of the button moved right by 5.
    Bytes shifted(20 * 16, 0);
    ShiftPlanarRight(5, button.data(), shifted.data());
    // 31 + 5 = 36 and 0 + 5 = 5; the columns opened at the left are colour 0.
    EXPECT_EQ(ColourAt(shifted, 40, 36, 3), 10);
    EXPECT_EQ(ColourAt(shifted, 40, 5, 0), 2);
    EXPECT_EQ(ColourAt(shifted, 40, 0, 0), 0);

    Bytes under = MakeImage(16, 1, [](int, int) { return 4; });
    OverlayPlanar(16, 1, src.data(), under.data());
    // The source colour replaces the one below; merging the bits would give 1 | 4 = 5. Where the
    // source is 0 the 4 remains.
    EXPECT_EQ(ColourAt(under, 16, 0, 0), 1);
    EXPECT_EQ(ColourAt(under, 16, 1, 0), 4);

    const Bytes column = MakeImage(8, 32, [](int x, int y) { return x == 2 && y == 31 ? 6 : 0; });
    Bytes chunky(16 * 32, 0xEE);
    PlanarColumnToChunky(column.data(), chunky.data(), true);
    // One byte a pixel, 16 to a row: the pixel (2, 31) lands eight columns further right, and its
    // colour 6 is stored as 6 + 16 = 22. Colour 0 writes nothing, so the next byte keeps 0xEE.
    EXPECT_EQ(chunky[31 * 16 + 8 + 2], 22);
    EXPECT_EQ(chunky[31 * 16 + 8 + 3], 0xEE);

    // Four plane bytes for the even rows, then four for the odd ones.
    const uint8_t pattern[8] = {0xFF, 0, 0, 0, 0, 0xFF, 0, 0};  // colour 1 on even rows, 2 on odd
    // One mask byte a row, selecting only the leftmost pixel, so column 1 must keep the ground
    // colour 8.
    Bytes mask(32, 0x80);
    Bytes strip = MakeImage(8, 32, [](int, int) { return 8; });
    FillMaskDithered8x32(pattern, mask.data(), strip.data());
    EXPECT_EQ(ColourAt(strip, 8, 0, 0), 1);
    EXPECT_EQ(ColourAt(strip, 8, 0, 1), 2);
    EXPECT_EQ(ColourAt(strip, 8, 1, 0), 8);
}

TEST(PlanarTile, QuadrantsHighlightShadeAndMask) {
    PlanarTile tile{};
    for (int i = 0; i < 32; ++i)
        tile.planes[3][i] = 0xFF;  // all colour 8
    uint8_t image[16 * 32] = {};
    // Quadrant 3 is the lower right one, columns and rows 16 to 31. The checks at (15, 31) and
    // (16, 15) look just outside its left and upper edges.
    PlaceTileQuadrant(3, tile, image);
    const Bytes placed(image, image + sizeof image);
    EXPECT_EQ(ColourAt(placed, 32, 16, 16), 8);
    EXPECT_EQ(ColourAt(placed, 32, 31, 31), 8);
    EXPECT_EQ(ColourAt(placed, 32, 15, 31), 0);
    EXPECT_EQ(ColourAt(placed, 32, 16, 15), 0);

    PlanarTile lit{};
    OverlayTile16Highlighted(tile, lit);
    EXPECT_EQ(lit.planes[0][5], 0xFF);  // colour 15
    ShadeTile16(lit);
    // Two bytes make a row, so bytes 0 and 1 are row 0 and byte 2 begins row 1. The pattern shifts
    // by one pixel between rows, like a chequerboard.
    EXPECT_EQ(lit.planes[2][0], 0xAA);
    EXPECT_EQ(lit.planes[2][1], 0xAA);
    EXPECT_EQ(lit.planes[2][2], 0x55);

    uint8_t mask[32] = {};
    mask[0] = 0x80;
    // Colour 5 sets planes 0 and 2 and clears 1 and 3 at the one masked pixel, so plane 3 goes
    // from 0xFF to 0x7F. The tile is changed in place, which is why this step comes after those
    // that need it all colour 8.
    FillTile16Mask(tile, mask, 5);
    EXPECT_EQ(tile.planes[0][0], 0x80);
    EXPECT_EQ(tile.planes[1][0], 0x00);
    EXPECT_EQ(tile.planes[2][0], 0x80);
    EXPECT_EQ(tile.planes[3][0], 0x7F);
}

}  // namespace
