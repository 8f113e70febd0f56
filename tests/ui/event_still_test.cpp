// Event stills and item pictures: where the still window goes, how a still
// is drawn with and without its frame, and what a missing or damaged
// picture draws.
#include <gtest/gtest.h>

#include "picture_files_fixture.h"
#include "tests/baselib/expect_rect.h"
#include "ui/canvas.h"
#include "ui/event_still.h"

namespace {

// Still 26 is the bare 240 x 160 picture, while 27 and 33 add 4 pixels of frame on each side. The
// x is centred and rounded down to a multiple of 8: (640 - 248) / 2 = 196 becomes 192.
TEST(EventStillPlace, ByStillAndDisplay) {
    struct Case {
        int still, screenW, screenH;
        Rect place;
    } cases[] = {
        {26, 640, 480, Rect(200, 64, 240, 160)},
        {27, 640, 480, Rect(192, 64, 248, 168)},
        {0, 640, 400, Rect(200, 32, 240, 160)},
        {33, 800, 592, Rect(272, 96, 248, 168)},
    };
    for (const Case& c : cases) {
        // Names the still in a failure, since the checks inside ExpectRect do not know the case.
        SCOPED_TRACE(c.still);
        ExpectRect(EventStillPlace(c.still, c.screenW, c.screenH), c.place.x, c.place.y, c.place.w, c.place.h);
    }
}

using EventStillTest = PictureFileTest;

TEST_F(EventStillTest, AFramelessStillFillsItsWindowAndAFramedOneSitsInsideTheFrame) {
    WriteStills(28);
    Canvas window = CanvasAt(16, 16, 240, 160);
    DrawEventStill(window, 26);
    EXPECT_EQ(MarkAt(16, 16), 26u);
    EXPECT_EQ(At(16 + 100, 16 + 100), 16 + 8 + 26 % 7 + 1);
    window.SetArea(296, 16, 248, 168);
    DrawEventStill(window, 27);
    EXPECT_EQ(MarkAt(300, 20), 27u);
    // The framed still starts at 300, 20, so its last pixel is 300 + 239 = 296 + 243 across and 20
    // + 159 = 16 + 163 down.
    EXPECT_EQ(At(296 + 243, 16 + 163), 16 + 8 + 27 % 7 + 1);  // the still's last pixel
    EXPECT_NE(At(296 + 245, 16 + 100), 16 + 8 + 27 % 7 + 1);  // the frame
}

TEST_F(EventStillTest, AStillThatIsMissingOrNotWholeIsNotDrawn) {
    Canvas window = CanvasAt(0, 0, 240, 160);
    EXPECT_FALSE(LoadEventStill(0));  // no archive
    CompressedArchiveWriter writer;
    writer.AddEntry(ThreePlanes(EventStillWidth, EventStillHeight, MarkedPixels(240, 160, 3, 0)));
    // One byte short of a full still: the entry exists in the archive but must be refused for its
    // size.
    const std::vector<uint8_t> shortStill(EventStillBytes - 1, 0xFF);
    writer.AddEntry(shortStill);
    ASSERT_TRUE(WriteDataFile("ESTL.Q7", writer.Build()));
    EXPECT_TRUE(LoadEventStill(0));
    EXPECT_FALSE(LoadEventStill(1));
    EXPECT_FALSE(LoadEventStill(2));
    EXPECT_FALSE(LoadEventStill(-1));
    // Still 0 loaded successfully just before, so this also shows that its pixels are not drawn in
    // place of the refused one.
    DrawEventStill(window, 1);
    EXPECT_EQ(At(100, 100), 16);
}

TEST_F(EventStillTest, ItemPicturesAreDrawnEightPixelsIn) {
    WriteItems(3);
    Canvas window = CanvasAt(40, 40, 96, 96);
    DrawItemPicture(window, 2);
    EXPECT_EQ(MarkAt(48, 48), 2u);
    // The picture is 80 x 80, so offset 79 is its last pixel and offset 80 is already the window's
    // untouched ground.
    EXPECT_EQ(At(48 + 79, 48 + 79), 16 + 3);
    EXPECT_EQ(At(48 + 80, 48 + 79), 16);
    window.SetArea(200, 40, 96, 96);
    DrawItemPicture(window, 3);  // past the file's end
    EXPECT_EQ(At(240, 80), 16);
}

}  // namespace
