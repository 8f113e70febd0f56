// The frame buffer's settings, updates and primitives on pixels.
#include <gtest/gtest.h>

#include <vector>

#include "baselib/primitives.h"
#include "screen_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Screen = ScreenTest;

// In the 16-colour model a colour is stored as 16 + (colour & 15), so 35 becomes 16 + 3 = 19. In
// the 256-colour model the number is stored unchanged.
TEST_F(Screen, ColoursAreStoredByTheColourModel) {
    SetDrawMode(0, 2, 0);
    EXPECT_EQ(DrawingSettings.drawForeground, 18);
    SetTextColours(0, 35, 1);
    EXPECT_EQ(DrawingSettings.textForeground, 19);
    EXPECT_EQ(DrawingSettings.textBackground, 17);
    SetColourMode(ColourMode256);
    SetDrawMode(0, 200, 35);
    EXPECT_EQ(DrawingSettings.drawForeground, 200);
    EXPECT_EQ(DrawingSettings.drawBackground, 35);
}

// The buffer goes on below the 480 visible rows, and rows 480 and 495 must be cleared as well.
// Colour 0 is the byte 0 in 256 colours but 16 in the 16-colour model.
TEST_F(Screen, ClearFillsTheHiddenRowsToo) {
    for (int mode : {ColourMode256, ColourMode16}) {
        SetColourMode(mode);
        ClearScreen();
        const int fill = mode == ColourMode256 ? 0 : 16;
        EXPECT_EQ(At(0, 0), fill);
        EXPECT_EQ(At(639, 479), fill);
        EXPECT_EQ(At(639, 495), fill);
        EXPECT_EQ(At(0, 480), fill);
    }
}

struct PixelCase {
    const char* name;
    int mode, op, foreground, background;
    uint8_t before, after;
};

class PixelOps : public ScreenTest, public testing::WithParamInterface<PixelCase> {};

// The old pixel is written straight into the buffer, so the colour model does not change it. With
// 19 on the screen and colour 2 stored as 18, xor gives 17.
TEST_P(PixelOps, CombineWithTheScreen) {
    const PixelCase& c = GetParam();
    SetColourMode(c.mode);
    *PixelAddress(5, 5) = c.before;
    SetDrawMode(c.op, c.foreground, c.background);
    PutPixel(5, 5);
    EXPECT_EQ(At(5, 5), c.after);
}

// PutPixel has no transparent colour: op 4 with foreground 0 still replaces 0x17 by 0x10, where
// CombinePixel would keep the screen. Op 5 stores the background instead, here 5 as 0x15.
INSTANTIATE_TEST_SUITE_P(
    Modes, PixelOps,
    testing::Values(PixelCase{"CopyStoresSixteenPlusColour", 3, 0, 2, 0, 0x10, 18},
                    PixelCase{"XorStaysInTheSixteenColours", 3, 1, 2, 0, 19, 17},
                    PixelCase{"And", 3, 2, 6, 0, 0x1C, 0x14}, PixelCase{"Or", 3, 3, 1, 0, 0x12, 0x13},
                    PixelCase{"TransparentStoresTheForeground", 3, 4, 0, 5, 0x17, 0x10},
                    PixelCase{"BackgroundOp", 3, 5, 2, 5, 0x10, 0x15},
                    PixelCase{"XorIn256Colours", 7, 1, 0x0F, 0, 0xF0, 0xFF},
                    PixelCase{"CopyIn256Colours", 7, 0, 0xAB, 0, 0, 0xAB}),
    [](const testing::TestParamInfo<PixelCase>& info) { return info.param.name; });

// With the origin at 630, 470 the three last points fall at x = 650, x = -70 and y = 570, all
// outside, and read as 0.
TEST_F(Screen, GetPixelReadsLowBitsAndNothingOutside) {
    *PixelAddress(3, 4) = 0x1B;
    EXPECT_EQ(GetPixel(3, 4), 0x0B);
    SetColourMode(ColourMode256);
    EXPECT_EQ(GetPixel(3, 4), 0x1B);
    SetScreenOrigin(630, 470);
    EXPECT_EQ(GetPixel(20, 0), 0);
    EXPECT_EQ(GetPixel(-700, 0), 0);
    EXPECT_EQ(GetPixel(0, 100), 0);
}

// The row of n pixels from (x, y) as low colour bits.
std::vector<int> Row(int x, int y, int n) {
    std::vector<int> row;
    for (int i = 0; i < n; ++i)
        row.push_back(ScreenTest::At(x + i, y) & 15);
    return row;
}

// The pattern is read from its highest bit: a set bit draws the foreground, a clear one the
// background. Mode 4 leaves the pixels of clear bits as they are, hence the zeros in the second
// row.
TEST_F(Screen, PatternedLineAlternatesColours) {
    SetDrawMode(0, 1, 2);
    DrawLine(0, 0, 15, 0, 0xF0F0);
    EXPECT_EQ(Row(0, 0, 16), (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1, 2, 2, 2, 2}));
    ClearScreen();
    SetDrawMode(4, 1, 2);
    DrawLine(15, 1, 0, 1, 0xF0F0);  // drawn left to right all the same
    EXPECT_EQ(Row(0, 1, 16), (std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0}));
    // The pattern starts at the first pixel inside the clip.
    ClearScreen();
    SetDrawMode(0, 1, 2);
    SetClipBox(4, 0, 639, 479);
    DrawLine(0, 2, 15, 2, 0xF000);
    EXPECT_EQ(Row(0, 2, 10), (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 2, 2}));
}

// A line must cover the same pixels from either end, as the first two cases show. An exact half
// goes to the smaller coordinate: from 0, 0 to 4, 2 the height at x = 1 is 0.5, and the pixel is
// at y = 0.
TEST_F(Screen, SlopedLinesFollowBresenham) {
    const struct {
        int x1, y1, x2, y2;
        std::vector<std::pair<int, int>> pixels;
    } cases[] = {
        {0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {4, 2, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {0, 0, 2, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},
        {0, 4, 4, 0, {{0, 4}, {1, 3}, {2, 2}, {3, 1}, {4, 0}}},
    };
    SetDrawMode(0, 15, 0);
    for (const auto& c : cases) {
        ClearScreen();
        DrawLine(c.x1, c.y1, c.x2, c.y2, kSolidLine);
        int count = 0;
        // Counting the drawn pixels in the corner catches extra ones, which the check of the
        // expected positions would miss.
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x)
                count += At(x, y) == 31;
        EXPECT_EQ(count, static_cast<int>(c.pixels.size()));
        for (const auto& [x, y] : c.pixels)
            EXPECT_EQ(At(x, y), 31) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2 << " at " << x << "," << y;
    }
}

// The pattern counts pixels along the whole line and does not start again when the line steps down
// a row. The two set bits of 0xC000 are used up at x = 0 and 1, so the four pixels on row 1 are
// all background.
TEST_F(Screen, PatternedSlopedLineRestartsAtTheFirstDrawnPixel) {
    SetDrawMode(0, 1, 2);
    DrawLine(0, 0, 7, 1, 0xC000);
    EXPECT_EQ(Row(0, 0, 4), (std::vector<int>{1, 1, 2, 2}));
    EXPECT_EQ(Row(4, 1, 4), (std::vector<int>{2, 2, 2, 2}));
}

// The top edge at y = 5 lies above the clip and is not moved down to row 10. The sides at x = 2
// and 8 start on that row, and the bottom edge at 20 is whole.
TEST_F(Screen, OutlineCutByTheClipLosesThatEdge) {
    SetDrawMode(0, 15, 0);
    SetClipBox(0, 10, 639, 479);
    DrawBox(2, 5, 8, 20, BoxOutline);
    EXPECT_EQ(At(5, 10), 16);  // no top edge on the clip's first row
    EXPECT_EQ(At(2, 10), 31);
    EXPECT_EQ(At(8, 15), 31);
    EXPECT_EQ(At(5, 20), 31);
    EXPECT_EQ(At(5, 15), 16);
}

// The tile position comes from the screen coordinates, not from the corner of the box. Column 21 &
// 7 = 5 gives the sixth tile pixel, and row 4 takes tile row 0 although the box starts at row 3.
TEST_F(Screen, TileIsAlignedToTheScreen) {
    // Two rows of 8 pixels in 4 planes: row 0 colours 1,2,3,...; row 1 all 15.
    const Bytes planes = {0xAA, 0x66, 0x1E, 0x01, 0xFF, 0xFF, 0xFF, 0xFF};
    SetTilePattern(2, planes.data());
    DrawBox(3, 3, 10, 10, BoxTile);
    DrawBox(21, 20, 30, 30, BoxTile);
    for (int x : {3, 8, 10})
        EXPECT_EQ(At(x, 4), DrawingSettings.tile[0][x & 7]);
    EXPECT_EQ(At(5, 5), 31);
    EXPECT_EQ(At(21, 20), DrawingSettings.tile[0][5]);
    EXPECT_EQ(At(22, 21), 31);
    EXPECT_EQ(DrawingSettings.tile[0][0], 0x11);
    EXPECT_EQ(DrawingSettings.tile[0][7], 0x18);
}

TEST_F(Screen, PackedImagesInBothColourModels) {
    const Bytes packed = {0x12, 0x3F, 0x45, 0x6F};  // width 3: low nibbles of bytes 2 and 4 unused
    PutPackedImage(0, 0, 3, 2, packed.data());
    EXPECT_EQ(Row(0, 0, 4), (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(Row(0, 1, 4), (std::vector<int>{4, 5, 6, 0}));
    // The buffer starts as 0xFF and its unused low nibbles still read F afterwards, whereas
    // PackPixels stores 0 there.
    Bytes back(4, 0xFF);
    GetPackedImage(0, 0, 3, 2, back.data());
    EXPECT_EQ(back, (Bytes{0x12, 0x3F, 0x45, 0x6F}));
    SetColourMode(ColourMode256);
    const Bytes bytes = {200, 201, 202};
    PutPackedImage(10, 0, 3, 1, bytes.data());
    EXPECT_EQ(At(12, 0), 202);
}

// Both directions use the packed form, high nibble first: 0x9A becomes the pixels 9 and 10, and
// the old pixels 7 and 0 come back as 0x70.
TEST_F(Screen, SwapImageExchangesTheArea) {
    *PixelAddress(0, 0) = 0x17;
    Bytes buffer = {0x9A};
    SwapImage(0, 0, 2, 1, buffer.data());
    EXPECT_EQ(At(0, 0), 0x19);
    EXPECT_EQ(At(1, 0), 0x1A);
    EXPECT_EQ(buffer[0], 0x70);
}

// In the 256-colour model the call draws nothing. In the 8-colour model the columns whose pattern
// bit is set get 8 added: 0x81 marks the first and the last, so colour 1 becomes 9 and colour 0
// becomes 8.
TEST_F(Screen, PlanarImagesOnlyInTheSixteenColourModel) {
    const Bytes planes = {0x80, 0x00, 0x00, 0x00};  // 4 planes: leftmost pixel colour 1
    SetColourMode(ColourMode256);
    ClearScreen();
    PutPlanarImage(0, 0, 8, 1, false, 0, planes.data());
    EXPECT_EQ(At(0, 0), 0);
    SetColourMode(ColourMode16);
    PutPlanarImage(0, 0, 8, 1, false, 0, planes.data());
    EXPECT_EQ(At(0, 0), 0x11);
    Bytes back(4, 0);
    GetPlanarImage(0, 0, 8, 1, back.data());
    EXPECT_EQ(back, planes);
    // Three planes in 8 colours, brightened by the pattern's columns.
    SetColourMode(ColourMode8);
    PutPlanarImage(0, 2, 8, 1, true, 0x81, planes.data());
    EXPECT_EQ(Row(0, 2, 8), (std::vector<int>{9, 0, 0, 0, 0, 0, 0, 8}));
}

// Mode 0 draws set bits in the foreground and clear bits in the background, 4 skips the clear
// bits, 5 swaps the two colours, and 1 combines by xor with the screen: 7 ^ 1 = 6 and 7 ^ 2 = 5.
TEST_F(Screen, BitmapsFollowTheTextMode) {
    const Bytes bits = {0xA0};  // set, clear, set
    const struct {
        int mode;
        std::vector<int> row;
    } cases[] = {{0, {1, 2, 1}}, {4, {1, 7, 1}}, {5, {2, 1, 2}}, {1, {6, 5, 6}}};
    for (const auto& c : cases) {
        // Modes 1 and 4 depend on what is already on the screen, so each case starts again from
        // colour 7.
        for (int x = 0; x < 3; ++x)
            *PixelAddress(x, 0) = 0x17;
        SetTextColours(c.mode, 1, 2);
        PutBitmap(0, 0, 3, 1, bits.data());
        EXPECT_EQ(Row(0, 0, 3), c.row) << "text mode " << c.mode;
    }
}

TEST_F(Screen, CopyScreenAreaStaysInsideTheScreen) {
    *PixelAddress(0, 0) = 0x15;
    *PixelAddress(1, 1) = 0x16;
    // The pixel at 1, 1 is both source and target. It has to reach 2, 2 before it is overwritten,
    // or 0x15 would appear in both places.
    CopyScreenArea(0, 0, 4, 4, 1, 1);  // overlapping, down and right
    EXPECT_EQ(At(1, 1), 0x15);
    EXPECT_EQ(At(2, 2), 0x16);
    // A source partly off the screen copies only what lies on it.
    *PixelAddress(0, 10) = 0x1A;
    // Cutting off the five columns left of the screen moves the target start along with them, so
    // source column 0 lands at 105 and not at 100.
    CopyScreenArea(-5, 10, 10, 1, 100, 10);
    EXPECT_EQ(At(105, 10), 0x1A);
    EXPECT_EQ(At(104, 10), 0x10);
    // These areas reach past the screen or lie wholly off it. Nothing is compared; the calls just
    // have to return without touching memory outside the buffer.
    CopyScreenArea(630, 470, 100, 100, 0, 0);
    CopyScreenArea(-1000, -1000, 20, 20, 0, 0);
}

// DeferBlits(0) begins a deferral and DeferBlits(1) ends one. Only the outermost end shows the
// pixels drawn since the beginning, and an extra end must not upset the count for later drawing.
TEST_F(Screen, NestedDeferralsBlitOnceAtTheEnd) {
    DeferBlits(0);
    DeferBlits(0);
    SetDrawMode(0, 15, 0);
    PutPixel(1, 1);
    DeferBlits(1);
    PutPixel(600, 400);
    EXPECT_EQ(Shown(1, 1), 16);
    DeferBlits(1);
    EXPECT_EQ(Shown(1, 1), 31);
    EXPECT_EQ(Shown(600, 400), 31);
    DeferBlits(1);  // an end without a begin
    PutPixel(2, 2);
    EXPECT_EQ(Shown(2, 2), 31);  // outside a deferral it blits at once
}

TEST_F(Screen, ResizeMakesTheScreensAgain) {
    EXPECT_EQ(ResizeScreen(800, 592), 1);
    int w = 0, h = 0;
    GetScreenSize(w, h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 592);
    ResetDrawing();
    SetDrawMode(0, 15, 0);
    PutPixel(799, 591);
    EXPECT_EQ(At(799, 591), 31);
    EXPECT_EQ(host::headless::CurrentFrame().width, 800);
    EXPECT_EQ(Shown(799, 591), 31);
    // The size lasts beyond this test, and the other tests rely on 640 by 480.
    EXPECT_EQ(ResizeScreen(640, 480), 1);
}

}  // namespace
