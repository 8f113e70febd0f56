// The planar and packed converters and the raster operations on pixels.
#include <gtest/gtest.h>

#include <vector>

#include "baselib/pixels.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Planes hold one byte per plane for each group of up to 8 pixels, leftmost pixel in the highest
// used bit, and a pixel is 16 plus its colour. In the first case 0x80 in plane 0 makes pixel 0
// 0x11, and 0x01 in plane 1 makes pixel 7 0x12.
struct PlanarCase {
    const char* name;
    int width, rows, planeCount;
    Bytes planes, pixels;
};

class PlanesToPixelsCases : public testing::TestWithParam<PlanarCase> {};

// Each direction starts from the table and not from the other's output, so matching mistakes in
// the two converters cannot cancel out.
TEST_P(PlanesToPixelsCases, ConvertsBothWays) {
    const PlanarCase& c = GetParam();
    Bytes pixels(c.pixels.size());
    PlanesToPixels(c.width, c.rows, c.planes.data(), pixels.data(), c.planeCount);
    EXPECT_EQ(pixels, c.pixels);
    Bytes planes(c.planes.size());
    PixelsToPlanes(c.width, c.rows, c.pixels.data(), planes.data(), c.planeCount);
    EXPECT_EQ(planes, c.planes);
}

INSTANTIATE_TEST_SUITE_P(
    Planar, PlanesToPixelsCases,
    testing::Values(
        PlanarCase{"TwoPlanesFullGroup", 8, 1, 2, {0x80, 0x01}, {0x11, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x12}},
        PlanarCase{"ShortGroupUsesLowBits", 4, 1, 1, {0x01}, {0x10, 0x10, 0x10, 0x11}},
        // 10 pixels: a full group, then a group of 2 in the low bits; rows
        // follow without padding.
        PlanarCase{"FullThenShortGroupTwoRows",
                   10,
                   2,
                   4,
                   {0xFF, 0x00, 0x00, 0x80, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00},
                   {0x19, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x12,
                    0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x18, 0x10, 0x11}}),
    [](const testing::TestParamInfo<PlanarCase>& info) { return info.param.name; });

// A row of 3 pixels takes 2 bytes. The 0xEE filling shows that packing writes the unused nibble as
// 0.
TEST(PackedPixels, OddWidthUsesTheHighNibbleOfTheLastByte) {
    const Bytes pixels = {0x1A, 0x1B, 0x1C, 0x11, 0x12, 0x13};
    Bytes packed(4, 0xEE);
    PackPixels(3, 2, pixels.data(), packed.data());
    EXPECT_EQ(packed, (Bytes{0xAB, 0xC0, 0x12, 0x30}));
    Bytes back(6);
    const Bytes withNoise = {0xAB, 0xCF, 0x12, 0x3F};  // the unused nibbles are ignored
    UnpackPixels(3, 2, withNoise.data(), back.data());
    EXPECT_EQ(back, pixels);
}

struct CombineCase {
    int mode, op;
    uint8_t screen, source, result;
};

// Mode 3 combines the low four bits and puts 16 back: 19 xor 18 gives 3 ^ 2 = 1, so 17. Mode 7
// uses the whole byte. Op 4 keeps the screen where the source is colour 0, which is 0x10 in mode 3
// but 0x00 in mode 7.
TEST(CombinePixel, FollowsTheRasterOpInEachColourModel) {
    const CombineCase cases[] = {
        {3, 0, 0x13, 0x12, 0x12}, {3, 1, 19, 18, 17},       {7, 1, 0xF0, 0x0F, 0xFF}, {3, 1, 0x1F, 0x1F, 0x10},
        {3, 2, 0x1C, 0x16, 0x14}, {3, 3, 0x11, 0x12, 0x13}, {7, 4, 0x55, 0x00, 0x55}, {3, 4, 0x15, 0x10, 0x15},
        {7, 4, 0x55, 0x10, 0x10}, {3, 5, 0x15, 0x1A, 0x1A},
    };
    for (const CombineCase& c : cases)
        EXPECT_EQ(CombinePixel(c.screen, c.source, c.op, c.mode), c.result)
            << "mode " << c.mode << " op " << c.op << " screen " << int(c.screen) << " source " << int(c.source);
}

}  // namespace
