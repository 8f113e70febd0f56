// The scroll bars and the size grip: the geometry of the thumb, the
// mappings between position and thumb (also for a range that does not start
// at 0 and a span wider than the range), arrows, paging, a held arrow's
// repeat, a dragged thumb, and the grip's steps of 8.
#include <gtest/gtest.h>

#include "ui/scroll_bar.h"
#include "ui/scroll_pictures.h"
#include "ui/size_grip.h"
#include "window_fixture.h"

namespace {

// A window at (80, 40) with a vertical bar 16 x 100 at (20, 10): the up
// arrow at screen y 50..65, the track 66..133, the down arrow 134..149.
class BarWindow : public PlainWindow {
public:
    BarWindow() : PlainWindow(5) {
        bar.minimum = Point(0, 0);
        bar.maximum = Point(0, 10);
        bar.span = Point(0, 4);
        bar.position = Point(0, 3);
        bar.Layout(20, 10, 16, 100);
        AddChild(&bar);
        MoveResize(80, 40, 200, 140);
    }
    void OnEvent(PanelEvent& event) override {
        if (event.type == PanelEventLeftClick && event.id >= 0xE001 && event.id <= 0xE010)
            reported.push_back(event.id);
        PlainWindow::OnEvent(event);
    }
    int Count(int id) const {
        int n = 0;
        for (int r : reported)
            n += r == id;
        return n;
    }
    VScrollBar bar;
    std::vector<int> reported;
};

using ScrollBars = WindowTest;

TEST_F(ScrollBars, TheThumbShowsTheSpanAsAShareOfTheTrack) {
    BarWindow w;
    EXPECT_EQ(w.bar.ownTrack.rect.y, 26);
    EXPECT_EQ(w.bar.ownTrack.rect.h, 68);
    EXPECT_EQ(w.bar.ownThumb.rect.y - w.bar.ownTrack.rect.y, 20);
    EXPECT_EQ(w.bar.ownThumb.rect.h, 28);
    EXPECT_EQ(w.bar.ownThumb.rect.w, 16);
    EXPECT_EQ(w.bar.ThumbToPosition(Point(0, 20), Point(16, 68)).y, 3);
    // Span 1 of 1000: a thumb one part long, centred on its place, on the track.
    w.bar.maximum = Point(0, 1000);
    w.bar.span = Point(0, 1);
    for (int p : {0, 500, 999}) {
        w.bar.position = Point(0, p);
        w.bar.Layout(20, 10, 16, 100);
        const Rect& t = w.bar.ownThumb.rect;
        EXPECT_EQ(t.h, 16);
        EXPECT_GE(t.y, 26);
        EXPECT_LE(t.y + t.h, 26 + 68);
        if (p == 500) {
            EXPECT_EQ(t.y, 26 + 34 - 8);
        }
    }
}

struct MappingCase {
    const char* name;
    int minimum, maximum, span, offset, track;
    int position;
};

const MappingCase MappingCases[] = {
    {"zero_based", 0, 10, 4, 20, 68, 3},
    {"offset_range_start", 100, 110, 4, 0, 68, 100},
    {"offset_range_middle", 100, 110, 4, 20, 68, 103},
    {"offset_range_end", 100, 110, 4, 68, 68, 106},
    {"span_wider_than_range", 100, 110, 40, 30, 68, 100},
    {"negative_offset", 0, 10, 4, -5, 68, 0},
};

class ThumbMappings : public testing::TestWithParam<MappingCase> {};

TEST_P(ThumbMappings, HoldThePositionWithinTheRange) {
    const MappingCase& c = GetParam();
    ScrollBar bar;  // without a thumb the whole track is the way
    bar.minimum = Point(0, c.minimum);
    bar.maximum = Point(0, c.maximum);
    bar.span = Point(0, c.span);
    EXPECT_EQ(bar.ThumbToPosition(Point(0, c.offset), Point(16, c.track)).y, c.position);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThumbMappings, testing::ValuesIn(MappingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollBars, ArrowsStepWithinTheRangeAndTheTrackPages) {
    BarWindow w;
    w.bar.position = Point(0, 5);
    w.bar.Draw();
    for (int i = 0; i < 3; ++i) {
        RunScript("wait 5\nclick 108 142\n");  // down arrow
        PollUntilScriptDone();
    }
    EXPECT_EQ(w.bar.position.y, 6);
    EXPECT_GE(w.Count(0xE001), 3);
    EXPECT_GE(w.Count(0xE010), 3);
    // Page up below... the thumb is at the bottom now: a click above it pages up.
    w.bar.position = Point(0, 2);
    w.bar.Draw();
    RunScript("wait 5\nclick 108 130\n");  // below the thumb: page down from 2
    PollUntilScriptDone();
    EXPECT_EQ(w.bar.position.y, 6);
    EXPECT_EQ(w.Count(0xE00C), 1);
    w.bar.position = Point(0, 2);
    w.bar.Draw();
    RunScript("wait 5\nclick 108 68\n");  // above the thumb: page up from 2
    PollUntilScriptDone();
    EXPECT_EQ(w.bar.position.y, 0);
    EXPECT_EQ(w.Count(0xE00D), 1);
    for (int i = 0; i < 2; ++i) {
        RunScript("wait 5\nclick 108 57\n");  // up arrow at the top stays
        PollUntilScriptDone();
    }
    EXPECT_EQ(w.bar.position.y, 0);
}

// A press and its release in the same instant step an arrow once, wherever
// in the loop's reads the press lands.
TEST_F(ScrollBars, ATappedArrowStepsOnce) {
    BarWindow w;
    w.bar.position = Point(0, 0);
    w.bar.Draw();
    for (int wait : {5, 6, 7, 8}) {
        RunScript("wait " + std::to_string(wait) + "\ntap 108 142\n");  // down arrow
        PollUntilScriptDone();
    }
    EXPECT_EQ(w.bar.position.y, 4);
    RunScript("wait 5\ntap 108 57\nwait 6\ntap 108 57\n");  // up arrow, twice
    PollUntilScriptDone();
    EXPECT_EQ(w.bar.position.y, 2);
    EXPECT_FALSE(w.bar.firstArrow.pressed);
}

TEST_F(ScrollBars, AHeldArrowStepsAtOnceThenAfterThreeTicksThenEveryTick) {
    BarWindow w;
    w.bar.maximum = Point(0, 1000);
    w.bar.position = Point(0, 0);
    w.bar.Draw();
    PressAt(108, 142);
    RunScript("wait 1000\nup 108 142\n");
    PollUntilScriptDone();
    EXPECT_GE(w.bar.position.y, 17);
    EXPECT_LE(w.bar.position.y, 19);
    EXPECT_EQ(w.bar.stepHint, 0);  // the release reports no repeat
    EXPECT_FALSE(w.bar.firstArrow.pressed);
}

TEST_F(ScrollBars, ADraggedThumbSetsThePosition) {
    BarWindow w;
    w.bar.position = Point(0, 0);
    w.bar.Draw();
    const std::vector<uint8_t> shown = Screen();
    // The thumb is 66..93 on the screen; dragged down by 27 pixels.
    PressAt(108, 70);
    RunScript("wait 5\nmove 108 80\nwait 5\nmove 108 97\nwait 5\nup 108 97\n");
    PollUntilScriptDone();
    EXPECT_EQ(w.bar.position.y, 4);
    EXPECT_EQ(w.Count(0xE006), 1);
    // Dragged far past the end it stops at maximum - span.
    PressAt(108, 100);
    RunScript("wait 5\nmove 108 300\nwait 5\nup 108 300\n");
    PollUntilScriptDone();
    EXPECT_EQ(w.bar.position.y, 6);
    w.bar.position = Point(0, 0);
    w.bar.Draw();
    EXPECT_TRUE(Screen() == shown);  // the outline left nothing behind
}

TEST_F(ScrollBars, AHorizontalBarPagesLeftAndRight) {
    PlainWindow w(5);
    HScrollBar bar;
    bar.maximum = Point(20, 0);
    bar.span = Point(5, 0);
    bar.position = Point(10, 0);
    bar.Layout(0, 0, 120, 16);
    w.AddChild(&bar);
    w.MoveResize(0, 0, 160, 40);
    const Rect thumb = bar.ownThumb.rect;
    RunScript("wait 5\nclick " + std::to_string(thumb.x - 4) + " 8\n");
    PollUntilScriptDone();
    EXPECT_EQ(bar.position.x, 5);
    RunScript("wait 5\nclick 90 8\n");  // right of the thumb, on the track
    PollUntilScriptDone();
    EXPECT_EQ(bar.position.x, 10);
    RunScript("wait 5\nclick 112 8\n");  // the right arrow at 104..119
    PollUntilScriptDone();
    EXPECT_EQ(bar.position.x, 11);
}

class GripWindow : public PlainWindow {
public:
    GripWindow() : PlainWindow(5) {
        grip.id = 2454;
        grip.SetMinimum(Point(120, 80));
        grip.SetMaximum(Point(400, 300));
        grip.picture = SizeGripPicture();
        grip.SetBounds(176, 96, 24, 24);
        AddChild(&grip);
        MoveResize(80, 40, 200, 120);
    }
    SizeGrip grip;
};

struct GripCase {
    const char* name;
    int dx, dy;
    int w, h;
};

const GripCase GripCases[] = {
    {"five_grows_eight", 5, 0, 208, 120},
    {"three_stays", 3, 3, 200, 120},
    {"shrinks_to_the_minimum", -150, -100, 120, 80},
    {"grows_to_the_maximum", 400, 300, 400, 300},
};

class SizeGrips : public WindowTest, public testing::WithParamInterface<GripCase> {};

TEST_P(SizeGrips, DragANewSizeInStepsOfEight) {
    const GripCase& c = GetParam();
    GripWindow w;
    PressAt(270, 150);
    const int x = std::min(639, 270 + c.dx), y = std::min(479, 150 + c.dy);
    RunScript("wait 5\nmove " + std::to_string(x) + " " + std::to_string(y) + "\nwait 5\nup " +
              std::to_string(x) + " " + std::to_string(y) + "\n");
    PollUntilScriptDone();
    EXPECT_EQ(w.grip.newSize.x, c.w);
    EXPECT_EQ(w.grip.newSize.y, c.h);
    EXPECT_EQ(w.rect.w, c.w);
    EXPECT_EQ(w.rect.h, c.h);
}

INSTANTIATE_TEST_SUITE_P(Drags, SizeGrips, testing::ValuesIn(GripCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
