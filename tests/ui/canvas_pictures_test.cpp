// The canvas's pictures: the brightened eight-colour pictures, the byte a
// pixel exchange, the one-bit bitmaps and the plane-alignment test.
#include <gtest/gtest.h>

#include <vector>

#include "baselib/pixels.h"
#include "baselib/screen.h"
#include "canvas_fixture.h"
#include "ui/canvas.h"

namespace {

using CanvasPictures = CanvasTest;

TEST_F(CanvasPictures, EightColourPicturesAreBrightenedByTheirWord) {
    // 8 x 1: values 0, 3, 3, 3, 3, 3, 3, 3.
    std::vector<uint8_t> pixels = {16, 19, 19, 19, 19, 19, 19, 19};
    std::vector<uint8_t> planes(PlanarRowBytes(8, 3));
    PixelsToPlanes(8, 1, pixels.data(), planes.data(), 3);
    struct Case {
        int word;
        int first, second;  // the colours shown at x = 0 and x = 1
    };
    const Case cases[] = {
        {0x0000, 8, 11},   // copy, brightened
        {0x8000, 0, 3},    // copy, not brightened
        {0x8004, 6, 11},   // transparent: value 0 leaves the screen, the rest bright
    };
    Canvas c;
    c.Init();
    for (const Case& k : cases) {
        c.Clear(6);
        c.PutImage3Plane(16, 16, 8, 1, k.word, planes.data());
        EXPECT_EQ(At(16, 16), 16 + k.first) << std::hex << k.word;
        EXPECT_EQ(At(17, 16), 16 + k.second) << std::hex << k.word;
        EXPECT_EQ(GetColourMode(), ColourMode16);
    }
}

TEST_F(CanvasPictures, ExchangeSwapsScreenAndBuffer) {
    Canvas c;
    c.Init();
    c.SetArea(40, 40, 100, 100);
    c.FillRect(0, 0, 4, 1, 2);
    std::vector<uint8_t> buffer = {200, 201, 202, 203};
    c.ExchangeImage256(0, 0, 4, 1, buffer.data());
    EXPECT_EQ(buffer, (std::vector<uint8_t>{18, 18, 18, 18}));
    EXPECT_EQ(At(41, 40), 201);
    std::vector<uint8_t> back(4);
    c.GetImage256(0, 0, 4, 1, back.data());
    EXPECT_EQ(back, (std::vector<uint8_t>{200, 201, 202, 203}));
    EXPECT_EQ(GetColourMode(), ColourMode16);
}

TEST_F(CanvasPictures, MonoBitmapTakesModeAndColourFromItsWord) {
    Canvas c;
    c.Init();
    c.Clear(1);
    c.SetColors(15, 3);
    const uint8_t bits[1] = {0x80};
    c.PutMonoBitmap(0, 0, 8, 1, 0x40C, bits);  // set bits only, colour 12
    EXPECT_EQ(At(0, 0), 16 + 12);
    EXPECT_EQ(At(1, 0), 16 + 1);
    c.PutMonoBitmap(0, 1, 8, 1, 0x00C, bits);  // opaque: the canvas background
    EXPECT_EQ(At(1, 1), 16 + 3);
}

TEST_F(CanvasPictures, PlaneAlignmentHoldsOnlyOnTheLowResDisplay) {
    Canvas c;
    c.Init();
    c.SetArea(8, 0, 320, 200);
    EXPECT_FALSE(c.IsPlaneAligned(0, 0, 16, 16));
    ReleaseScreens();
    ResizeScreen(640, 400);
    CreateScreens();
    EXPECT_TRUE(c.IsPlaneAligned(0, 0, 16, 16));
    EXPECT_FALSE(c.IsPlaneAligned(4, 0, 16, 16));
    EXPECT_FALSE(c.IsPlaneAligned(312, 0, 16, 16));  // past the canvas
    c.SetArea(636, 0, 8, 8);
    EXPECT_FALSE(c.IsPlaneAligned(0, 0, 8, 8));
}

}  // namespace
