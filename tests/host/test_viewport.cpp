// The whole-number scale and letterboxing of the real window, and the
// mapping of window pixels back to game pixels.
#include <gtest/gtest.h>

#include "host/viewport.h"

namespace {

using host::detail::FittingScale;
using host::detail::FitViewport;
using host::detail::WindowToContent;

TEST(Viewport, FittingScaleIsTheLargestWholeOne) {
    struct Case {
        int areaW, areaH, contentW, contentH, scale;
    };
    // The smaller of the two axis ratios decides: 1279 is one pixel short of 2 x 640, so the scale
    // is 1 although 1024 holds 500 twice. An area smaller than the content, 600 x 400, still gives
    // 1, not 0.
    const Case cases[] = {
        {1920, 1080, 640, 500, 2}, {1280, 1024, 640, 500, 2}, {3840, 2160, 640, 500, 4},
        {1279, 1024, 640, 500, 1}, {600, 400, 640, 500, 1},   {2000, 1500, 640, 500, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FittingScale(c.areaW, c.areaH, c.contentW, c.contentH), c.scale) << c.areaW << "x" << c.areaH;
}

TEST(Viewport, FullScreenIsLetterboxedAndCentred) {
    auto v = FitViewport(1920, 1080, 640, 500);
    EXPECT_EQ(v.scale, 2);
    // The doubled picture is 1280 x 1000, so the bars are 320 wide at each side and 40 high above
    // and below.
    EXPECT_EQ(v.offsetX, (1920 - 1280) / 2);
    EXPECT_EQ(v.offsetY, (1080 - 1000) / 2);
}

TEST(Viewport, WindowPixelsMapBackToContentPixelsRoundingDown) {
    auto v = FitViewport(1920, 1080, 640, 500);
    struct Case {
        int wx, wy, cx, cy;
    };
    // With offsets 320 and 40, window x 319 gives -1 / 2, which must round down to -1; C++
    // division would truncate it to 0 and turn a bar pixel into content column 0. Results are not
    // clamped: 1600 gives 640, one past the last column.
    const Case cases[] = {
        {320, 40, 0, 0}, {321, 41, 0, 0}, {322, 42, 1, 1}, {1599, 1039, 639, 499},
        {1600, 1040, 640, 500}, {319, 39, -1, -1}, {0, 0, -160, -20},
    };
    for (const Case& c : cases) {
        int x, y;
        WindowToContent(v, c.wx, c.wy, x, y);
        EXPECT_EQ(x, c.cx) << c.wx;
        EXPECT_EQ(y, c.cy) << c.wy;
    }
}

}  // namespace
