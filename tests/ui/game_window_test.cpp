// Game windows on the headless screen: the area under nested windows comes
// back byte for byte when they close in reverse order, also after the store
// spilled into the swap region; a spill that cannot fit leaves the window
// open over an area its close repaints (over what a painter draws under the
// windows); placing, moving and dragging.
#include <gtest/gtest.h>

#include "window_fixture.h"

namespace {

using GameWindows = WindowTest;

TEST_F(GameWindows, NestedWindowsCloseBackToTheSameScreenThroughSpills) {
    // 64,000 bytes hold A (200 x 150) and B (160 x 100) but not C (240 x
    // 120): C spills the block, D (120 x 80) spills it again.
    PaintScene();
    const std::vector<uint8_t> before = Screen();
    PlainWindow a(10), b(11), c(12), d(13);
    a.MoveResize(16, 16, 200, 150);
    b.MoveResize(100, 90, 160, 100);
    const std::vector<uint8_t> withAB = Screen();
    EXPECT_EQ(a.imageOffset, 0);
    EXPECT_EQ(b.imageOffset, 30000);
    c.MoveResize(180, 140, 240, 120);
    EXPECT_EQ(WindowImageStore.swapTop, 64000u);
    EXPECT_EQ(c.imageOffset, 0);
    d.MoveResize(200, 200, 120, 80);
    EXPECT_EQ(d.imageOffset, 28800);
    EXPECT_EQ(WindowImageStore.fill, 38400u);
    PlainWindow e(14);
    e.MoveResize(300, 300, 240, 160);  // 38,400 more: a second spill
    EXPECT_EQ(WindowImageStore.swapTop, 128000u);
    EXPECT_EQ(e.imageOffset, 0);
    e.Close();
    d.Close();
    c.Close();
    EXPECT_EQ(WindowImageStore.swapTop, 64000u);  // A and B are still out there
    EXPECT_TRUE(Screen() == withAB);
    b.Close();
    EXPECT_EQ(WindowImageStore.swapTop, 0u);
    a.Close();
    EXPECT_EQ(WindowImageStore.fill, 0u);
    EXPECT_TRUE(Screen() == before);
    EXPECT_EQ(GamePanelManager.top, nullptr);
}

TEST_F(GameWindows, ASpillWithNoRoomLeftOpensTheWindowUnsavedAndRepaintsItsArea) {
    PaintScene();
    const std::vector<uint8_t> before = Screen();
    PlainWindow a(10), big(11), tooLarge(12);
    a.MoveResize(16, 16, 200, 150);
    WindowImageStore.swapTop = WinExMemSize - 1000;  // the swap region is all but full
    big.MoveResize(200, 100, 240, 200);
    EXPECT_TRUE(big.areaUnsaved);
    EXPECT_EQ(big.imageOffset, -1);
    EXPECT_TRUE(GamePanelManager.IsOpen(&big));
    EXPECT_EQ(WindowImageStore.swapTop, WinExMemSize - 1000);
    EXPECT_EQ(WindowImageStore.fill, 30000u);
    big.Close();
    // The panel manager repainted the area: colour 0 where no panel lies,
    // A where it does.
    EXPECT_EQ(At(400, 250), 16);
    EXPECT_EQ(At(210, 160), 16 + 10);
    a.Close();
    EXPECT_EQ(At(100, 100), before[100 * 640 + 100]);  // A's own area came back
    // An area larger than the whole store is never saved either.
    tooLarge.MoveResize(0, 0, 640, 480);
    EXPECT_TRUE(tooLarge.areaUnsaved);
    tooLarge.Close();
    EXPECT_EQ(At(320, 240), 16);

    // With a painter of what lies under the windows (the strategic map) the
    // area is drawn by it first and the panels over it; a painter with
    // nothing to draw leaves it to be cleared.
    SetUnsavedAreaPainter([](const Rect& area) {
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x) *PixelAddress(x, y) = 40;
        return true;
    });
    a.MoveResize(16, 16, 200, 150);
    tooLarge.MoveResize(0, 0, 640, 480);
    tooLarge.Close();
    EXPECT_EQ(At(320, 240), 40);
    EXPECT_EQ(At(100, 100), 16 + 10);
    SetUnsavedAreaPainter([](const Rect&) { return false; });
    tooLarge.MoveResize(0, 0, 640, 480);
    tooLarge.Close();
    EXPECT_EQ(At(320, 240), 16);
    SetUnsavedAreaPainter(nullptr);
    a.Close();
}

TEST_F(GameWindows, OnTheFourHundredLineDisplayAreasAreSavedAsPlanes) {
    ReleaseScreens();
    ResizeScreen(640, 400);
    CreateScreens();
    SetDrawClip(FullScreenRect());
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 640; ++x)
            *PixelAddress(x, y) = static_cast<uint8_t>(16 + ((x * 7 + y * 13) & 15));
    std::vector<uint8_t> before;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 640; ++x)
            before.push_back(*PixelAddress(x, y));
    EXPECT_EQ(WindowImageSize(100, 10), 4u * 13 * 10);
    PlainWindow a(10), b(11);
    a.MoveResize(16, 16, 300, 150);   // 4 x 38 x 150 = 22,800 bytes
    b.MoveResize(200, 80, 300, 300);  // 45,600: spills the block
    EXPECT_EQ(WindowImageStore.swapTop, 64000u);
    b.MoveTo(240, 96);
    b.Close();
    a.Close();
    std::vector<uint8_t> after;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 640; ++x)
            after.push_back(*PixelAddress(x, y));
    EXPECT_TRUE(after == before);
}

TEST_F(GameWindows, PlacingOpeningAgainAndEmptyWindows) {
    PaintScene();
    PlainWindow w(10), empty(11);
    w.MoveResize(13, 20, 100, 50);
    EXPECT_EQ(w.position.x, 8);
    EXPECT_EQ(w.canvas.originX, 8);
    EXPECT_EQ(WindowImageStore.fill, 5000u);
    w.Open();  // only raised: nothing saved twice
    EXPECT_EQ(WindowImageStore.fill, 5000u);
    empty.MoveResize(200, 200, 0, 30);
    EXPECT_EQ(empty.imageOffset, -1);
    EXPECT_FALSE(empty.areaUnsaved);
    empty.Close();
    w.Close();
    EXPECT_EQ(WindowImageStore.fill, 0u);
    EXPECT_EQ(w.Close(), 0);  // closing a closed window does nothing
}

TEST_F(GameWindows, MovingAndRelocatingKeepTheBackground) {
    PaintScene();
    const std::vector<uint8_t> before = Screen();
    PlainWindow w(10);
    w.MoveResize(40, 40, 120, 80);
    w.MoveTo(200, 100);
    EXPECT_EQ(At(200, 100), 16 + 10);
    EXPECT_EQ(At(40, 40), before[40 * 640 + 40]);
    w.Relocate(Rect(64, 64, 200, 100));
    EXPECT_EQ(At(250, 150), before[150 * 640 + 250]);  // put back, not repainted yet
    EXPECT_EQ(WindowImageStore.fill, 20000u);
    w.position = Point(64, 64);
    w.rect = Rect(0, 0, 200, 100);
    w.Draw();
    w.Close();
    EXPECT_TRUE(Screen() == before);
}

struct DragCase {
    const char* name;
    int dx, dy;
    int expectedX, expectedY;
};

const DragCase DragCases[] = {
    {"three_right_stays", 3, 0, 80, 60},
    {"four_right_moves_eight", 4, 0, 88, 60},
    {"five_left_moves_eight_down_by_the_pixel", -5, 7, 72, 67},
    {"past_the_right_edge_stops", 539, 0, 520, 60},
    {"past_the_top_stops", 0, -70, 80, 0},
};

class WindowDrag : public WindowTest, public testing::WithParamInterface<DragCase> {};

TEST_P(WindowDrag, MovesOnEightPixelColumnsWithinTheScreen) {
    const DragCase& c = GetParam();
    PaintScene();
    const std::vector<uint8_t> before = Screen();
    PlainWindow w(10);
    w.MoveResize(80, 60, 120, 90);
    PressAt(100, 70);
    RunScript("wait 5\nmove " + std::to_string(100 + c.dx) + " " + std::to_string(70 + c.dy) + "\nwait 5\nup " +
              std::to_string(100 + c.dx) + " " + std::to_string(70 + c.dy) + "\n");
    EXPECT_EQ(w.DragWithMouse(), 1);
    EXPECT_EQ(w.position.x, c.expectedX);
    EXPECT_EQ(w.position.y, c.expectedY);
    EXPECT_EQ(At(c.expectedX + 60, c.expectedY + 45), 16 + 10);
    w.Close();
    EXPECT_TRUE(Screen() == before);  // no outline left behind
}

INSTANTIATE_TEST_SUITE_P(Drags, WindowDrag, testing::ValuesIn(DragCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameWindows, ADragThatStartsOffTheWindowDoesNothing) {
    PlainWindow w(10);
    w.MoveResize(80, 60, 120, 90);
    PressAt(300, 300);
    EXPECT_EQ(w.DragWithMouse(), 0);
    EXPECT_EQ(w.position.x, 80);
}

}  // namespace
