// The layout rules of the small dialogs: message boxes sized by their
// lines and widths and kept on the screen, list menus with and without a
// scroll bar, and the number pad's slider, buttons and keys.
#include <gtest/gtest.h>

#include "tests/baselib/expect_rect.h"
#include "ui/list_menu_layout.h"
#include "ui/message_box_layout.h"
#include "ui/number_pad_rules.h"

namespace {

// The expected sizes follow width = widest * 8 + 32, never under 160, and height = lines * 20 plus
// 52 for an information box, 76 for a question or 32 for a timed box. So 17 columns give 168, and
// 15 question lines give 300 + 76 = 376.
TEST(MessageBoxLayout, SizesByLinesAndWidestLine) {
    struct Case {
        int widest, lines, kind, w, h;
    } cases[] = {
        {10, 1, kInformationBox, 160, 72},  // 112 is below the least width
        {16, 1, kQuestionBox, 160, 96},
        {17, 2, kTimedBox, 168, 72},
        {70, 20, kInformationBox, 592, 452},
        {76, 15, kQuestionBox, 640, 376},
    };
    for (const Case& c : cases) {
        const MessageBoxLayout l = LayOutMessageBox(0, 0, c.widest, c.lines, c.kind, 640, 480);
        EXPECT_EQ(l.box.w, c.w) << c.widest << " x " << c.lines;
        EXPECT_EQ(l.box.h, c.h) << c.widest << " x " << c.lines;
    }
}

// Thirty columns make the box 272 wide, so a 128-pixel button starts at x 72. Both kinds put the
// first button at y 60, because the question box is 24 taller and counts 56 rather than 32 up from
// its bottom edge.
TEST(MessageBoxLayout, ButtonsSitCentredUnderTheText) {
    const MessageBoxLayout question = LayOutMessageBox(0, 0, 30, 2, kQuestionBox, 640, 480);
    EXPECT_EQ(question.buttonX, (272 - 128) / 2);
    EXPECT_EQ(question.firstY, 116 - 56);
    EXPECT_EQ(question.secondY, 116 - 32);
    EXPECT_TRUE(question.firstShown && question.secondShown);
    const MessageBoxLayout info = LayOutMessageBox(0, 0, 30, 2, kInformationBox, 640, 480);
    EXPECT_EQ(info.firstY, 92 - 32);
    EXPECT_TRUE(info.firstShown);
    EXPECT_FALSE(info.secondShown);
    const MessageBoxLayout timed = LayOutMessageBox(0, 0, 30, 2, kTimedBox, 640, 480);
    EXPECT_FALSE(timed.firstShown || timed.secondShown);
}

TEST(MessageBoxLayout, StaysOnTheScreenOnEightPixelColumns) {
    // A question near the right edge, near the top, and off the bottom.
    Point p = QuestionBoxPlace(630, 100, 20, 1);
    // The place is half a box left of the point and 50 above it. Here 630 - 96 = 534 would run off
    // the right edge, so the layout pulls x back to 640 - 192 = 448.
    ExpectRect(LayOutMessageBox(p.x, p.y, 20, 1, kQuestionBox, 640, 480).box, 448, 50, 192, 96);
    p = QuestionBoxPlace(300, 20, 20, 1);
    // The place itself may be off the screen; it is LayOutMessageBox that brings y -30 to 0. In x,
    // 300 - 96 = 204 drops to the 8-pixel column at 200.
    EXPECT_EQ(p.y, -30);
    ExpectRect(LayOutMessageBox(p.x, p.y, 20, 1, kQuestionBox, 640, 480).box, 200, 0, 192, 96);
    // The bottom limit is 480 - 112 = 368, and x 13 rounds down to 8.
    ExpectRect(LayOutMessageBox(13, 470, 10, 3, kInformationBox, 640, 480).box, 8, 368, 160, 112);
    ExpectRect(LayOutMessageBox(-20, 0, 10, 1, kTimedBox, 640, 480).box, 0, 0, 160, 52);
}

// The first argument is the y, with 0xFFFF asking for the vertical centre; x is centred in either
// case. With 21 columns the box is 200 wide, so x is (800 - 200) / 2 = 300, rounded down to 296.
TEST(MessageBoxLayout, CentredBoxes) {
    EXPECT_EQ(CentredMessageBoxPlace(0xFFFF, 20, 2, kInformationBox, 640, 480).x, 224);
    EXPECT_EQ(CentredMessageBoxPlace(0xFFFF, 20, 2, kInformationBox, 640, 480).y, (480 - 60 - 32) / 2);
    EXPECT_EQ(CentredMessageBoxPlace(0xFFFF, 20, 2, kTimedBox, 640, 480).y, (480 - 40 - 32) / 2);
    EXPECT_EQ(CentredMessageBoxPlace(300, 21, 2, kTimedBox, 800, 600).y, 300);
    EXPECT_EQ(CentredMessageBoxPlace(300, 21, 2, kTimedBox, 800, 600).x, 296);
}

// Height is 20 per visible row plus 20, centred in the 400-line play area, which starts at y 40 on
// a 480-line screen. Fifteen items with a limit of ten show ten rows, and the scroll bar makes the
// window 16 wider than the 112 of the seven-row menu.
TEST(ListMenuLayout, HeightsWithAndWithoutAScrollBar) {
    const ListMenuLayout seven = LayOutListMenu(0xFFFF, 0, 7, 10, 12, 0, 640, 480);
    EXPECT_FALSE(seven.scrollBar);
    EXPECT_EQ(seven.visibleRows, 7);
    EXPECT_EQ(seven.window.w, 12 * 8 + 16);
    EXPECT_EQ(seven.window.h, 160);
    EXPECT_EQ(seven.window.x, (640 - 112) / 2 / 8 * 8);
    EXPECT_EQ(seven.window.y, 40 + (400 - 160) / 2);

    const ListMenuLayout fifteen = LayOutListMenu(0xFFFF, 0, 15, 10, 12, 0, 640, 480);
    EXPECT_TRUE(fifteen.scrollBar);
    EXPECT_EQ(fifteen.window.h, 220);
    EXPECT_EQ(fifteen.window.w, 13 * 8 + 24);
    ExpectRect(fifteen.bar, 128 - 20, 16, 16, 200);

    // The least width wins over short texts; ten rows of ten fit exactly.
    const ListMenuLayout wide = LayOutListMenu(0xFFFF, 0, 10, 10, 3, 112, 640, 480);
    EXPECT_FALSE(wide.scrollBar);
    EXPECT_EQ(wide.itemWidth, 112);
    EXPECT_EQ(wide.window.w, 120);
}

// A given position is only clamped: 640 - 96 = 544 and 480 - 80 = 400. With 0xFFFF the menu is
// centred in the play area, not the screen, so the area's own offset of 80, 96 is added.
TEST(ListMenuLayout, IsPlacedWithinTheScreen) {
    ExpectRect(LayOutListMenu(600, 470, 3, 10, 10, 0, 640, 480).window, 544, 400, 96, 80);
    ExpectRect(LayOutListMenu(-5, -5, 3, 10, 10, 0, 640, 480).window, 0, 0, 96, 80);
    ExpectRect(LayOutListMenu(0xFFFF, 0, 2, 2, 20, 0, 800, 592).window, 80 + 232, 96 + 170, 176, 60);
    const Rect play = PlayAreaOf(800, 592);
    ExpectRect(play, 80, 96, 640, 400);
    ExpectRect(PlayAreaOf(640, 400), 0, 0, 640, 400);
}

// The numbers fit a slider that works in whole percents of the range. 19 of 1000 is 1 percent, bar
// 1, while 20 is 2 percent, bar 176 * 2 / 100 = 3. 5 rounds to 0 percent yet shows 1, so a value
// above the minimum doesn't look like the minimum.
TEST(NumberPadSlider, BetweenTheLimits) {
    struct Case {
        uint32_t value, minimum, maximum;
        int bar;
    } cases[] = {
        {0, 0, 1000, 0}, {5, 0, 1000, 1}, {19, 0, 1000, 1}, {20, 0, 1000, 3},
        {500, 0, 1000, 88}, {1000, 0, 1000, 176}, {2000, 0, 1000, 176}, {3, 5, 60, 0},
        {60, 3, 60, 176}, {4, 3, 60, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(PadBarAtValue(c.value, c.minimum, c.maximum), c.bar) << c.value;
    // Backwards, 96 * 100 / 176 is 54 percent, hence 540 and not 545.
    EXPECT_EQ(PadValueAtBar(96, 0, 1000), 540u);
    EXPECT_EQ(PadValueAtBar(0, 3, 60), 3u);
    EXPECT_EQ(PadValueAtBar(176, 3, 60), 60u);
    EXPECT_EQ(PadValueAtBar(176, 0, 30000), 30000u);
}

TEST(NumberPadState, ButtonsBuildTheValue) {
    NumberPadState pad;
    // The start value 0xFFFF leaves the pad empty, which reads as 0.
    pad.Start(0, 99999, 0xFFFF, true);
    EXPECT_EQ(pad.value, 0u);
    EXPECT_EQ(pad.Press(kPadAppend0), PadOutcome::Unchanged);  // "0" on an empty value
    for (int d = 1; d <= 6; ++d) pad.Press(kPadFirstDigit + d - 1);
    EXPECT_EQ(pad.value, 12345u);  // the sixth digit is refused
    pad.Press(kPadClear);
    pad.Press(kPadFirstDigit);
    pad.Press(kPadFirstDigit + 1);
    EXPECT_EQ(pad.Press(kPadAppend000), PadOutcome::Changed);
    EXPECT_EQ(pad.value, 12000u);
    pad.Press(kPadDelete);
    EXPECT_EQ(pad.value, 1200u);
    // Two more zeros on 1200 would make six digits, so the press is refused whole instead of
    // adding the one zero that fits.
    EXPECT_EQ(pad.Press(kPadAppend00), PadOutcome::Unchanged);
    EXPECT_EQ(pad.Press(kPadAppend0), PadOutcome::Changed);
    EXPECT_EQ(pad.value, 12000u);
    EXPECT_EQ(pad.Press(kPadMaximum), PadOutcome::Changed);
    EXPECT_TRUE(pad.barSet);
    EXPECT_EQ(pad.bar, kPadBarLength);
    EXPECT_EQ(pad.Press(600), PadOutcome::NotHandled);
}

// An OK button press that is refused answers Unchanged, while a refused Enter answers NotHandled.
// Esc is still consumed when cancelling is not allowed.
TEST(NumberPadState, AcceptsOnlyValuesInRangeAndCancelsOnlyWhenAllowed) {
    NumberPadState pad;
    pad.Start(3, 60, 2, false);
    EXPECT_EQ(pad.Press(kPadOk), PadOutcome::Unchanged);  // below the minimum
    EXPECT_EQ(pad.Key(13), PadOutcome::NotHandled);
    EXPECT_EQ(pad.Press(kPadCancel), PadOutcome::Unchanged);
    EXPECT_EQ(pad.Key(27), PadOutcome::Unchanged);  // taken, not cancelled
    EXPECT_EQ(pad.Key('4'), PadOutcome::Changed);
    // Typing appends to the start value: 2 followed by 4 is 24.
    EXPECT_EQ(pad.value, 24u);
    EXPECT_EQ(pad.Key(13), PadOutcome::Accepted);
    pad.Start(3, 60, 61, true);
    EXPECT_EQ(pad.Press(kPadOk), PadOutcome::Unchanged);  // above the maximum
    EXPECT_EQ(pad.Key(27), PadOutcome::Cancelled);
    EXPECT_EQ(pad.Press(kPadCancel), PadOutcome::Cancelled);
}

TEST(NumberPadState, Keys) {
    NumberPadState pad;
    pad.Start(3, 60, 0xFFFF, true);
    for (const char* k = "12345"; *k != '\0'; ++k) pad.Key(*k);
    // Typing is limited by the digit count, not by the maximum of 60; the range is checked on
    // accepting.
    EXPECT_EQ(pad.value, 12345u);
    EXPECT_EQ(pad.Key('6'), PadOutcome::NotHandled);
    pad.Key(8);
    EXPECT_EQ(pad.value, 1234u);
    // The letters jump to the minimum (n) and the maximum (x, in either case), moving the bar
    // along, or clear the value (c).
    EXPECT_EQ(pad.Key('n'), PadOutcome::Changed);
    EXPECT_EQ(pad.value, 3u);
    EXPECT_EQ(pad.bar, 0);
    EXPECT_EQ(pad.Key('X'), PadOutcome::Changed);
    EXPECT_EQ(pad.value, 60u);
    EXPECT_EQ(pad.bar, kPadBarLength);
    EXPECT_EQ(pad.Key('c'), PadOutcome::Changed);
    EXPECT_EQ(pad.value, 0u);
    EXPECT_EQ(pad.Key('q'), PadOutcome::NotHandled);
}

// The strip's bar begins 8 pixels in, so 8 + 96 means bar 96. Positions before it or past its end,
// such as 3 and 190, clamp to the limits.
TEST(NumberPadState, TheSliderStrip) {
    NumberPadState pad;
    pad.Start(0, 1000, 0, true);
    EXPECT_EQ(pad.SlideTo(8 + 96), PadOutcome::Changed);
    EXPECT_EQ(pad.value, 540u);
    EXPECT_EQ(pad.bar, 96);
    EXPECT_EQ(pad.SlideTo(8 + 96), PadOutcome::Unchanged);
    pad.SlideTo(3);
    EXPECT_EQ(pad.value, 0u);
    pad.SlideTo(190);
    EXPECT_EQ(pad.value, 1000u);
    EXPECT_EQ(pad.bar, kPadBarLength);
}

TEST(NumberPadState, NoAcceptedValueLooksLikeTheCancel) {
    NumberPadState pad;
    pad.Start(0, 99999, 0xFFFF, true);
    // Start lowers the requested 99999 to the largest value the pad may return. 65535 can still be
    // typed, having five digits, but Enter does not take it.
    EXPECT_EQ(pad.maximum, kNumberPadLargest);
    for (const char* k = "65535"; *k != '\0'; ++k) pad.Key(*k);
    EXPECT_EQ(pad.Key(13), PadOutcome::NotHandled);
    pad.Key('x');
    EXPECT_EQ(pad.Key(13), PadOutcome::Accepted);
    EXPECT_NE(pad.value, kNumberPadCancelled);
}

}  // namespace
