// The canvas and the game text device on the headless screen: the codes of
// the text device, the cursor and margin of a print call, the frames, the
// background tiles by season and the nested deferred update.
#include <gtest/gtest.h>

#include <cstring>

#include "baselib/screen.h"
#include "canvas_fixture.h"
#include "data/game_state.h"
#include "ui/canvas.h"
#include "ui/digit_glyphs.h"
#include "ui/frame_styles.h"

namespace {

// Whether the 8 x 16 cell at screen (x, y) holds any pixel other than 'paper'.
bool CellInked(int x, int y, int width, int paper) {
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < width; ++i)
            if (ScreenTest::At(x + i, y + j) != paper)
                return true;
    return false;
}

// The cell as glyph bits, a set bit where the pixel is 'ink'.
void CellBits(int x, int y, int width, int ink, uint8_t out[32]) {
    std::memset(out, 0, 32);
    const int bytesPerRow = width / 8;
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < width; ++i)
            if (ScreenTest::At(x + i, y + j) == ink)
                out[j * bytesPerRow + i / 8] |= static_cast<uint8_t>(0x80 >> (i % 8));
}

constexpr int kPaper = 16 + 5, kInk = 16 + 15;

class TextCodes : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        canvas.Init();
        canvas.SetArea(64, 40, 320, 200);
        canvas.Clear(5);
        canvas.SetColors(15, 5);
    }
    Canvas canvas;
};

TEST_F(TextCodes, WaitCodeWaitsAndTakesNoRoom) {
    const uint64_t start = host::Milliseconds();
    canvas.PutTextAt(0, 0, "12\x1aW34");
    // One unit of the default display time: 12 tenths.
    EXPECT_GE(host::Milliseconds() - start, 1200u);
    EXPECT_EQ(canvas.cursorX, 32);
    uint8_t bits[32];
    CellBits(64 + 16, 40, 8, kInk, bits);
    EXPECT_EQ(std::memcmp(bits, BuiltInDigits.half[3], 16), 0);
    EXPECT_FALSE(CellInked(64 + 32, 40, 8, kPaper));
}

TEST_F(TextCodes, DimmingCodeTurnsACheckerboardOnAndOff) {
    canvas.PutTextAt(0, 0, "\x1a" "A18\x1a" "A08");
    EXPECT_EQ(canvas.cursorX, 16);
    EXPECT_FALSE(GameTextDimmed());
    uint8_t dim[32], plain[32];
    CellBits(64, 40, 8, kInk, dim);
    CellBits(72, 40, 8, kInk, plain);
    for (int row = 0; row < 16; ++row) {
        EXPECT_EQ(plain[row], BuiltInDigits.half[8][row]) << row;
        EXPECT_EQ(dim[row], BuiltInDigits.half[8][row] & kDimMasks[row % 2]) << row;
    }
    // Dimming left on lasts into the next text, even on another canvas.
    canvas.PutText("\x1a" "A1");
    EXPECT_TRUE(GameTextDimmed());
}

TEST_F(TextCodes, OtherBytesAfterTheCodeAreSwallowedUntilAWait) {
    canvas.PutTextAt(0, 0, "\x1axyz");
    EXPECT_FALSE(CellInked(64, 40, 24, kPaper));
    canvas.PutText("W5");
    // Three swallowed bytes still moved the cursor; the wait backed up two.
    EXPECT_EQ(canvas.cursorX, 8 * 5 - 16 + 8);
    EXPECT_TRUE(CellInked(64 + 24, 40, 8, kPaper));
}

TEST_F(TextCodes, LineFeedReturnsToWherePrintingBegan) {
    canvas.PutTextAt(40, 0, "a\nb\x1aW\nc");
    EXPECT_EQ(canvas.cursorY, 40);
    EXPECT_EQ(canvas.cursorX, 48);
    EXPECT_TRUE(CellInked(64 + 40, 40 + 40, 8, kPaper));
    canvas.Printf("%d", 42);
    EXPECT_EQ(canvas.cursorX, 64);
}

TEST_F(TextCodes, FullWidthDigitsComeFromTheGamesOwnGlyphs) {
    canvas.PutTextAt(0, 20, "\x82\x52");  // full-width 3
    uint8_t bits[32];
    CellBits(64, 60, 16, kInk, bits);
    EXPECT_EQ(std::memcmp(bits, BuiltInDigits.full[3], 32), 0);
    EXPECT_EQ(canvas.cursorX, 16);
}

using CanvasDrawing = CanvasTest;

TEST_F(CanvasDrawing, DrawsRelativeToItsOriginAndClipsToItsArea) {
    Canvas c;
    c.Init();
    EXPECT_EQ(c.textColour, 15);
    EXPECT_EQ(c.lineHeight, 20);
    EXPECT_EQ(c.width, 640);
    c.SetArea(100, 50, 40, 30);
    Canvas inner;
    inner.SetAreaWithin(c, 8, 4, 16, 16);
    EXPECT_EQ(inner.GetArea().x, 108);
    EXPECT_EQ(inner.GetArea().y, 54);
    c.FillRect(-10, -10, 100, 100, 12);
    EXPECT_EQ(At(100, 50), 16 + 12);
    EXPECT_EQ(At(139, 79), 16 + 12);
    EXPECT_EQ(At(140, 79), 16);
    EXPECT_EQ(At(99, 50), 16);
    // A drag outline: exclusive or of colour 15, twice, leaves the screen.
    c.DrawBox(0, 0, 10, 10, 1, 0x10F);
    EXPECT_EQ(At(105, 50), 16 + (12 ^ 15));
    c.DrawBox(0, 0, 10, 10, 1, 0x10F);
    EXPECT_EQ(At(105, 50), 16 + 12);
    EXPECT_EQ(GetColourMode(), ColourMode16);
}

TEST_F(CanvasDrawing, FrameStylesPastTheLastDrawTheLast) {
    Canvas c;
    c.Init();
    c.SetArea(0, 0, 320, 96);
    c.DrawFrame(0, 0, 64, 48, 20);
    c.DrawFrame(64, 0, 64, 48, 13);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(At(x, y), At(64 + x, y)) << x << "," << y;
    // Style 0's side tile: c, d, c, 8 across the left edge.
    c.DrawFrame(128, 0, 64, 48, 0);
    EXPECT_EQ(At(128, 10), 16 + 12);
    EXPECT_EQ(At(129, 10), 16 + 13);
    EXPECT_EQ(At(131, 10), 16 + 8);
    EXPECT_EQ(At(128, 0), 16 + 15);  // the highlight
    EXPECT_EQ(At(132, 10), 16);      // the inside is untouched
}

TEST_F(CanvasDrawing, BackgroundTileFollowsTheSeasonOrThePattern) {
    const std::vector<uint8_t> tiles = BackgroundTiles();
    auto expectTile = [&](int k) {
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 128; ++x) {
                const bool ink = (tiles[static_cast<size_t>(k * 1024 + y * 16 + x / 8)] >> (7 - x % 8)) & 1;
                ASSERT_EQ(At(64 + x, 32 + y), ink ? 16 + 9 : 16 + 5) << "tile " << k << " at " << x << "," << y;
            }
    };
    Canvas c;
    c.Init();
    c.SetArea(64, 32, 256, 128);
    SetSeason(2);
    c.FillBackground(0, 0, 256, 128, 9, 5, 0);
    expectTile(2);
    c.FillBackground(0, 0, 256, 128, 9, 5, 1);
    expectTile(0);
    SetSeason(0);
}

TEST_F(CanvasDrawing, FaceFrameCoversItsCellAndKeepsItsTransparentCorners) {
    Canvas c;
    c.Init();
    c.Clear(6);
    EXPECT_EQ(c.DrawStateFrame(16, 24), 104);
    EXPECT_EQ(At(16, 24), 16 + 6);          // rounded corner, transparent
    EXPECT_EQ(At(18, 24), 16 + 8);
    EXPECT_EQ(At(16 + 71, 24 + 40), 16 + 8);  // the right side's outer column
    EXPECT_EQ(At(16 + 72, 24 + 40), 16 + 6);
    EXPECT_EQ(At(16 + 40, 24 + 87), 16 + 8);
    EXPECT_EQ(At(16 + 40, 24 + 88), 16 + 6);
    EXPECT_EQ(At(16 + 40, 24 + 40), 16 + 6);  // where the face goes
}

TEST_F(CanvasDrawing, NestedDeferredUpdatesReachTheWindowAtTheOutermostEnd) {
    Canvas c;
    c.Init();
    c.SetArea(0, 0, 64, 64);
    DeferScreenUpdate(&c, 0);
    DeferScreenUpdate(&c, 0);
    c.FillRect(0, 0, 8, 8, 10);
    DeferScreenUpdate(&c, 1);
    EXPECT_EQ(At(0, 0), 16 + 10);
    EXPECT_NE(Shown(0, 0), 16 + 10);
    DeferScreenUpdate(&c, 1);
    EXPECT_EQ(Shown(0, 0), 16 + 10);
    DeferScreenUpdate(&c, 1);  // an end without a begin does nothing
    EXPECT_EQ(DeferDepth(), 0);
}

TEST_F(CanvasDrawing, FillPatternStartsOnTheAreasTopRow) {
    const uint8_t tile[3 * 4] = {0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0};  // rows of colour 1, 2, 4
    Canvas c;
    c.Init();
    c.SetArea(0, 7, 64, 64);
    c.FillPatterned(0, 5, 8, 6, tile, 3);
    EXPECT_EQ(At(0, 12), 16 + 1);
    EXPECT_EQ(At(0, 13), 16 + 2);
    EXPECT_EQ(At(0, 14), 16 + 4);
    EXPECT_EQ(At(0, 15), 16 + 1);
}

}  // namespace
