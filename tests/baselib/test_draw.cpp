// The drawing front end's clip and origin, the text console and the flood
// fill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "baselib/glyph.h"
#include "baselib/primitives.h"
#include "screen_fixture.h"

namespace {

using FrontEnd = ScreenTest;

TEST_F(FrontEnd, EmptyClipDrawsNothing) {
    SetDrawMode(0, 15, 0);
    SetDrawClipBounds(0, 0, 0, 480);
    ScreenDevice.DrawPixel(5, 5);
    ScreenDevice.DrawBox(0, 0, 20, 20, BoxFill);
    ScreenDevice.PutText("A", 10);
    EXPECT_FALSE(DrawClipNotEmpty());
    EXPECT_EQ(At(5, 5), 16);
    // The flag is recomputed only when a clip is set, not by a reset.
    ResetDrawing();
    EXPECT_FALSE(DrawClipNotEmpty());
    SetDrawClip(FullScreenRect());
    ScreenDevice.DrawPixel(Point(5, 5));
    EXPECT_EQ(At(5, 5), 31);
}

TEST_F(FrontEnd, ClipIsInScreenCoordinatesWhateverTheOrigin) {
    SetDrawMode(0, 15, 0);
    SetDrawOrigin(100, 100);
    SetDrawClipBounds(10, 10, 20, 20);
    ScreenDevice.DrawBox(-100, -100, 500, 500, BoxFill);
    EXPECT_EQ(At(9, 10), 16);
    EXPECT_EQ(At(10, 10), 31);
    EXPECT_EQ(At(29, 29), 31);
    EXPECT_EQ(At(30, 29), 16);
    // Coordinates are moved by the origin.
    SetDrawClip(FullScreenRect());
    ScreenDevice.DrawPixel(1, 2);
    EXPECT_EQ(At(101, 102), 31);
}

TEST_F(FrontEnd, SavedStateComesBack) {
    SetDrawOrigin(7, 8);
    SetDrawClipBounds(1, 2, 3, 4);
    DrawingStateRecord* saved = SaveDrawingState();
    SetDrawOrigin(0, 0);
    SetDrawClip(FullScreenRect());
    RestoreDrawingState(saved);
    EXPECT_EQ(GetDrawOrigin().x, 7);
    EXPECT_EQ(GetDrawClip().h, 4);
    EXPECT_EQ(CurrentScreen()->clipRight, 3);
    RestoreDrawingState(nullptr);
}

// A text device that records what the console asks it to draw.
class RecordingDevice : public TextDevice {
public:
    struct Drawn {
        int x, y;
        unsigned code;
        int foreground, background, mode;
        bool operator==(const Drawn&) const = default;
    };
    std::vector<Drawn> drawn;
    void DrawChar(int x, int y, unsigned code) override {
        drawn.push_back({x, y, code, TextConsoleState.foreground, TextConsoleState.background, TextConsoleState.mode});
    }
};

class Console : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        TextConsoleState = TextConsole{};
        TextConsoleState.lineHeight = 20;
    }
    RecordingDevice device;
};

TEST_F(Console, ColourEscapesSetTheAttributes) {
    device.PutText("\x1b" "CAx\x1b" "Bf\x1b" "Cg\x1b" "M4y", 100);
    ASSERT_EQ(device.drawn.size(), 2u);
    EXPECT_EQ(device.drawn[0], (RecordingDevice::Drawn{0, 0, 'x', 10, 0, 0}));
    EXPECT_EQ(device.drawn[1], (RecordingDevice::Drawn{8, 0, 'y', 0, 15, 4}));
}

TEST_F(Console, UnknownEscapeDrawsBothBytes) {
    device.PutText("\x1bZ", 100);
    ASSERT_EQ(device.drawn.size(), 2u);
    EXPECT_EQ(device.drawn[0].code, 0x1Bu);
    EXPECT_EQ(device.drawn[1].code, unsigned('Z'));
    EXPECT_EQ(device.drawn[1].x, 8);
    EXPECT_EQ(TextConsoleState.escape, 0);
}

TEST_F(Console, TabsStopEvery64Pixels) {
    const struct {
        int from, to;
    } cases[] = {{0, 64}, {60, 64}, {64, 128}, {127, 128}};
    for (const auto& c : cases) {
        TextConsoleState.cursorX = c.from;
        device.PutChar('\t');
        EXPECT_EQ(TextConsoleState.cursorX, c.to) << c.from;
    }
}

TEST_F(Console, LineEndsReturnToTheMargin) {
    TextConsoleState.leftMargin = 16;
    TextConsoleState.cursorX = 16;
    device.PutText("ab\ncd\re", 100);
    std::vector<std::pair<int, int>> at;
    for (const auto& d : device.drawn)
        at.emplace_back(d.x, d.y);
    EXPECT_EQ(at, (std::vector<std::pair<int, int>>{{16, 0}, {24, 0}, {16, 20}, {24, 20}, {16, 20}}));
}

TEST_F(Console, ShiftJisPairsAreOneCharacter) {
    device.PutText("\x82\xa0z\x88", 100);
    ASSERT_EQ(device.drawn.size(), 2u);
    EXPECT_EQ(device.drawn[0].code, 0x82A0u);
    EXPECT_EQ(device.drawn[1].x, 16);
    EXPECT_EQ(TextConsoleState.cursorX, 24);
    EXPECT_EQ(TextConsoleState.escape, 0x88);  // the lone lead byte waits
}

TEST_F(Console, PutTextCountsColumns) {
    device.PutText("\tabcdefghijkl", 10);
    EXPECT_EQ(device.drawn.size(), 2u);
    EXPECT_EQ(TextConsoleState.cursorX, 80);
}

TEST_F(Console, PutTextStopsBeforeACharacterThatDoesNotFitWhole) {
    // Two columns are left for the double-byte character after "abc".
    device.PutText("abc\x82\xa0z", 4);
    EXPECT_EQ(device.drawn.size(), 3u);
    EXPECT_EQ(TextConsoleState.escape, 0) << "a lead byte was left waiting for its trail";
    device.PutText("d", 10);
    ASSERT_EQ(device.drawn.size(), 4u);
    EXPECT_EQ(device.drawn[3].code, unsigned('d'));
    // With room for it the character is drawn whole.
    device.PutText("\x82\xa0", 2);
    ASSERT_EQ(device.drawn.size(), 5u);
    EXPECT_EQ(device.drawn[4].code, 0x82a0u);
}

TEST_F(Console, PrintfFeedsTheConsole) {
    device.Printf("%d-%s", 42, "ok");
    std::string text;
    for (const auto& d : device.drawn)
        text += static_cast<char>(d.code);
    EXPECT_EQ(text, "42-ok");
}

TEST_F(Console, BaseDeviceDrawsGlyphsInTheTextColours) {
    ASSERT_TRUE(OpenGlyphRendering());
    // A one-byte character is 8 pixels wide, a Shift-JIS one 16.
    const struct {
        const char* text;
        int width;
    } cases[] = {{"I", 8}, {"\x8a\xbf", 16}};
    for (const auto& c : cases) {
        ClearScreen();
        TextConsoleState = TextConsole{};
        TextConsoleState.foreground = 14;
        TextConsoleState.background = 1;
        ScreenDevice.PutText(c.text, 10);
        int ink = 0, paper = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < c.width; ++x) {
                ink += At(x, y) == 30;
                paper += At(x, y) == 17;
            }
        EXPECT_GT(ink, 0) << c.width;
        EXPECT_EQ(ink + paper, 16 * c.width) << c.width;
        EXPECT_EQ(At(c.width, 0), 16) << c.width;
        EXPECT_EQ(TextConsoleState.cursorX, c.width);
    }
}

TEST(Embolden, ThickensTowardsTheLeftEdge) {
    TextConsoleState.bold = 1;
    uint8_t narrow[16] = {0x01};
    EmboldenGlyph(narrow, true);
    EXPECT_EQ(narrow[0], 0x03);
    uint8_t full[32] = {0x00, 0x80};
    EmboldenGlyph(full, false);
    EXPECT_EQ(full[0], 0x01);  // carried from the right half into the left
    EXPECT_EQ(full[1], 0x80);
    TextConsoleState.bold = 0;
    EmboldenGlyph(narrow, true);
    EXPECT_EQ(narrow[0], 0x03);
}

TEST(HexDigits, AnyOtherByteIsZero) {
    EXPECT_EQ(HexDigitValue('7'), 7);
    EXPECT_EQ(HexDigitValue('b'), 11);
    EXPECT_EQ(HexDigitValue('F'), 15);
    EXPECT_EQ(HexDigitValue('g'), 0);
}

using FloodFill = ScreenTest;

TEST_F(FloodFill, FillsUpToTheBorder) {
    SetDrawMode(0, 4, 0);
    DrawBox(10, 10, 40, 30, BoxOutline);
    DrawLine(10, 20, 25, 20, kSolidLine);  // a wall halfway across
    SetDrawMode(0, 2, 0);
    ScreenDevice.FloodFillArea(20, 15, 4, false);
    EXPECT_EQ(At(11, 11), 18);
    EXPECT_EQ(At(11, 29), 18);  // reached around the wall
    EXPECT_EQ(At(39, 29), 18);
    EXPECT_EQ(At(10, 15), 20);  // border kept
    EXPECT_EQ(At(9, 15), 16);   // outside untouched
    EXPECT_EQ(At(41, 15), 16);
}

TEST_F(FloodFill, TiledFillAndClip) {
    const uint8_t planes[4] = {0xFF, 0x00, 0x00, 0x00};  // one row of colour 1
    SetTilePattern(1, planes);
    SetDrawMode(0, 4, 0);
    DrawBox(100, 100, 200, 200, BoxOutline);
    SetDrawClipBounds(0, 0, 150, 480);
    ScreenDevice.FloodFillArea(120, 120, 4, true);
    EXPECT_EQ(At(149, 150), 17);
    EXPECT_EQ(At(150, 150), 16);
    ScreenDevice.FloodFillArea(160, 120, 4, true);  // outside the clip: nothing
    EXPECT_EQ(At(149, 110), 17);
}

// The pixels of a rectangle of the screen that hold a colour.
int CountColour(int left, int top, int right, int bottom, int colour) {
    int count = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            count += ScreenTest::At(x, y) == colour;
    return count;
}

TEST_F(FloodFill, LargeRegionIsFilledWhole) {
    // Spans painted in the fill colour are not found again as new runs, so
    // the queues never fill on a plain region however large.
    SetDrawMode(0, 4, 0);
    DrawBox(0, 0, 639, 479, BoxOutline);
    SetDrawMode(0, 2, 0);
    ScreenDevice.FloodFillArea(320, 240, 4, false);
    EXPECT_EQ(CountColour(1, 1, 638, 478, 18), 638 * 478);
}

TEST_F(FloodFill, FullQueueEndsTheFillWithItsSpansPainted) {
    // Under the first span lie 99 separate runs: more seeds than the queue
    // holds, so the fill ends after its first row, which is still painted in
    // the fill colour and not left in the border's.
    SetDrawMode(0, 4, 0);
    DrawBox(0, 100, 200, 120, BoxOutline);
    for (int x = 2; x <= 198; x += 2)
        PutPixel(x, 102);
    const int border = CountColour(0, 100, 200, 120, 20);
    SetDrawMode(0, 2, 0);
    ScreenDevice.FloodFillArea(100, 101, 4, false);
    EXPECT_EQ(CountColour(1, 101, 199, 101, 18), 199);
    EXPECT_EQ(CountColour(0, 100, 200, 120, 20), border);
    EXPECT_EQ(At(1, 103), 16);
}

}  // namespace
