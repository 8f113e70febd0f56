// The base library's host contact: keys, mouse buttons, time, the pump,
// the base window procedure, window placement and the end of the process.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "baselib/keyqueue.h"
#include "baselib/mouse.h"
#include "baselib/platform.h"
#include "baselib/platform_boxes.h"
#include "baselib/platform_help.h"
#include "host/headless.h"
#include "screen_fixture.h"

namespace {

using host::Key;

class Platform : public ScreenTest {
protected:
    // The key queue and ButtonState are globals that outlive a test, so both are emptied before
    // each one.
    void SetUp() override {
        ScreenTest::SetUp();
        host::SetWindowProc(BaseWindowProc);
        ClearKeyQueue();
        ButtonState = 0;
    }
    // The callbacks are global too; left in place, a test's lambda would be called during later
    // tests.
    void TearDown() override {
        SetCloseCallback(nullptr);
        SetActivateCallback(nullptr);
    }
    // Pumps a fixed fifty times without asking whether messages remain, so a test that injects
    // many more may need a larger count.
    static void PumpAll() {
        for (int i = 0; i < 50; ++i) PumpMessages();
    }
    // Empties the queue while reading it, so a second call returns nothing until more keys arrive.
    // The loop goes by count, so TakeKey is not called on an empty queue.
    static std::vector<uint16_t> Keys() {
        std::vector<uint16_t> keys;
        uint16_t key, aux;
        while (GameKeyQueue.count > 0) {
            TakeKey(key, aux);
            EXPECT_EQ(aux, 0);
            keys.push_back(key);
        }
        return keys;
    }
};

// Function keys share the high byte 0x3B and count up in the low byte, from 0x3B00 for F1 to
// 0x3B09 for F10. The cursor and editing keys have a code of their own in the high byte and 0
// below it, while Enter, Escape, Backspace and Tab queue plain character codes. A key without a
// code queues nothing.
TEST_F(Platform, KeyDownsQueueTheirCodes) {
    struct Case {
        Key key;
        std::vector<uint16_t> codes;
    };
    const Case cases[] = {
        {Key::F1, {0x3B00}},     {Key::F2, {0x3B01}},      {Key::F10, {0x3B09}},     {Key::Home, {0x4700}},
        {Key::Up, {0x4800}},     {Key::PageUp, {0x4900}},  {Key::Left, {0x4B00}},    {Key::Right, {0x4D00}},
        {Key::End, {0x4F00}},    {Key::Down, {0x5000}},    {Key::PageDown, {0x5100}}, {Key::Insert, {0x5200}},
        {Key::Delete, {0x5300}}, {Key::Enter, {13}},       {Key::Escape, {27}},      {Key::Backspace, {8}},
        {Key::Tab, {9}},         {Key::Other, {}},
    };
    for (const Case& c : cases) {
        host::headless::PressKey(c.key);
        PumpAll();
        EXPECT_EQ(Keys(), c.codes) << static_cast<int>(c.key);
    }
}

// A full queue drops the new key and does not overwrite the oldest: 'a' to 'p' stay, 'q' to 't'
// are lost.
TEST_F(Platform, TwentyKeysKeepTheFirstSixteen) {
    for (int i = 0; i < 20; ++i) host::headless::Inject(host::Message{host::MessageId::Char, uintptr_t('a' + i), 0});
    PumpAll();
    std::vector<uint16_t> expected;
    for (int i = 0; i < 16; ++i) expected.push_back(static_cast<uint16_t>('a' + i));
    EXPECT_EQ(Keys(), expected);
    EXPECT_FALSE(KeyAvailable());
}

// The key is wParam & 0xFF, so 0x141 becomes 0x41. A result of 0 is not queued.
TEST_F(Platform, CharacterBytesBecomeKeysExceptZero) {
    struct Case {
        uintptr_t wParam;
        std::vector<uint16_t> codes;
    };
    const Case cases[] = {
        {0, {}},      // would read as "no key"
        {0x100, {}},  // only the low byte counts, and it is 0
        {13, {13}},
        {0x141, {0x41}},
        {0xFF, {0xFF}},
    };
    for (const Case& c : cases) {
        host::headless::Inject(host::Message{host::MessageId::Char, c.wParam, 0});
        PumpAll();
        EXPECT_EQ(Keys(), c.codes) << c.wParam;
    }
}

// In all 10 + 12 = 22 keys go through 16 places before the queue is emptied, so the indices must
// wrap while keys are waiting.
TEST_F(Platform, KeyOrderHoldsAcrossTheWrapOfTheRing) {
    // Pumping inside the helper makes sure the keys are in the queue before the test takes any or
    // types more.
    auto type = [](char first, int n) {
        for (int i = 0; i < n; ++i)
            host::headless::Inject(host::Message{host::MessageId::Char, uintptr_t(first + i), 0});
        PumpAll();
    };
    type('a', 10);
    uint16_t key, aux;
    for (int i = 0; i < 6; ++i) TakeKey(key, aux);  // 'f' was the last taken
    type('A', 12);  // 4 wait, so 12 more fill the ring to 16
    std::vector<uint16_t> expected = {'g', 'h', 'i', 'j'};
    for (int i = 0; i < 12; ++i) expected.push_back(static_cast<uint16_t>('A' + i));
    EXPECT_EQ(GameKeyQueue.count, 16);
    EXPECT_EQ(Keys(), expected);
    type('z', 1);  // the ring is empty again, its indices past the wrap
    EXPECT_EQ(Keys(), std::vector<uint16_t>{'z'});
}

// The text goes in as three UTF-8 bytes and comes out as two separate keys, lead byte first, so a
// reader has to take two keys for such a character.
TEST_F(Platform, DoubleByteCharactersQueueBothBytes) {
    host::headless::TypeText("\xE6\xBC\xA2");  // one kanji, Shift-JIS 0x8A 0xBF
    PumpAll();
    EXPECT_EQ(Keys(), (std::vector<uint16_t>{0x8A, 0xBF}));
}

// A pointer outside is reported at the nearest edge pixel with no buttons held: x = 700 reads as
// 639 and buttons as 0. The last case, exactly on the corner pixel 639, 479, still counts as
// inside.
TEST_F(Platform, ButtonsAreClearedWhenThePointerLeavesTheScreen) {
    struct Case {
        int x, y, heldX, heldY, buttons;
    };
    const Case cases[] = {
        {100, 50, 100, 50, 1}, {700, 50, 639, 50, 0}, {-3, 50, 0, 50, 0}, {100, 480, 100, 479, 0}, {639, 479, 639, 479, 1},
    };
    for (const Case& c : cases) {
        // The press itself must land on the screen, so 700 becomes 700 % 640 = 60 and a negative x
        // becomes 0; it is the later move that leaves.
        host::headless::ButtonDown(c.x < 0 ? 0 : c.x % 640, 10);
        PumpAll();
        host::headless::MovePointer(c.x, c.y);
        int x, y, buttons;
        ReadMouse(x, y, buttons);
        EXPECT_EQ(x, c.heldX);
        EXPECT_EQ(y, c.heldY);
        EXPECT_EQ(buttons, c.buttons) << c.x << "," << c.y;
        // Cases that end inside keep their button, which would otherwise carry over into the next
        // case.
        ButtonState = 0;
    }
}

// The left button is bit 0 and the right one bit 1, so both give 3, and releasing the left leaves
// 2.
TEST_F(Platform, ButtonStateFollowsBothButtons) {
    host::headless::ButtonDown(5, 5);
    host::headless::ButtonDown(5, 5, true);
    PumpAll();
    EXPECT_EQ(ButtonState, 3);
    host::headless::ButtonUp(5, 5);
    PumpAll();
    EXPECT_EQ(ButtonState, 2);
}

// The count is multiplied before it is divided: 60 * 50 / 3 = 1000. Rounding each sixtieth to 16
// first would give 960.
TEST_F(Platform, DelayCountsSixtiethsOnTheVirtualClock) {
    uint64_t start = host::Milliseconds();
    Delay(0);
    EXPECT_EQ(host::Milliseconds(), start);
    Delay(60);
    EXPECT_EQ(host::Milliseconds() - start, 1000u);
    start = host::Milliseconds();
    Delay(1);  // 50 / 3 = 16 milliseconds
    EXPECT_EQ(host::Milliseconds() - start, 16u);
}

// A tick is 50 milliseconds, so the step of 2^32 milliseconds must add 85899345 ticks; a 32-bit
// clock would come back to its old value and add none.
TEST_F(Platform, TicksGoOnPastFortyNineDays) {
    uint64_t before = GetTick();
    host::headless::AdvanceClock(uint64_t{1} << 32);  // beyond a 32-bit millisecond count
    EXPECT_EQ(GetTick() - before, (uint64_t{1} << 32) / 50);
}

// The request made inside the callback is dropped, not kept for later: calls is still 1 after the
// remaining pumps. The guard must also be lifted when the callback returns, or the third request
// would not raise calls to 2.
TEST_F(Platform, CloseCallbackIsHeldOffWhileItRuns) {
    static int calls;
    // A static is initialised once per process, so it is set again here for repeated runs. It is
    // static so that the lambda can use it without a capture.
    calls = 0;
    SetCloseCallback([] {
        ++calls;
        host::headless::RequestClose();  // a second close during the question
        for (int i = 0; i < 10; ++i) PumpMessages();
    });
    host::headless::RequestClose();
    PumpAll();
    EXPECT_EQ(calls, 1);
    host::headless::RequestClose();
    PumpAll();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(host::HasMainWindow());  // the close box never destroys the window
}

// The callback gets 1 for a nonzero wParam and not the value itself, so 5 arrives as 1.
TEST_F(Platform, ActivateCallbackHearsBothStates) {
    static std::vector<int> seen;
    seen.clear();
    SetActivateCallback([](int active) { seen.push_back(active); });
    host::headless::Inject(host::Message{host::MessageId::Activate, 5, 0});
    host::headless::Inject(host::Message{host::MessageId::Activate, 0, 0});
    PumpAll();
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
}

// DiscardInput(2) takes the button messages away before the window procedure sees them but still
// tracks the buttons: the left click ends released and the right button stays down, leaving 2.
// DiscardInput(1) empties the key queue.
TEST_F(Platform, DiscardingMessagesKeepsOnlyTheButtonState) {
    static int clicksSeen;
    clicksSeen = 0;
    host::SetWindowProc([](const host::Message& m) -> intptr_t {
        if (m.id == host::MessageId::LButtonDown || m.id == host::MessageId::RButtonDown) ++clicksSeen;
        return BaseWindowProc(m);
    });
    host::headless::Click(3, 3);
    host::headless::ButtonDown(3, 3, true);
    host::headless::PressKey(Key::F3);
    DiscardInput(2);
    EXPECT_EQ(clicksSeen, 0);
    EXPECT_EQ(ButtonState, 2);
    EXPECT_TRUE(KeyAvailable());  // the key message was handled, so its key waits
    DiscardInput(1);
    EXPECT_EQ(GameKeyQueue.count, 0);
}

// The first two metrics, 18 + 19 = 37, come off the height, and the 3-pixel borders do not. When
// the work area is unknown the desktop size takes its place, giving 600 - 37 = 563.
TEST_F(Platform, WorkAreaLosesACaptionAndAMenuBar) {
    host::headless::SetWindowMetrics({18, 19, 3, 3});
    host::headless::SetWorkArea(1024, 738);
    int w, h;
    GetWorkArea(w, h);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 738 - 37);
    host::headless::SetWorkAreaUnknown();
    host::headless::SetDesktopSize(800, 600);
    GetWorkArea(w, h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600 - 37);
}

// The outer size is 640 + 2 * 3 = 646 by 480 + 18 + 18 + 2 * 3 = 522, so centring gives x = 189
// and y = 108.
TEST_F(Platform, PlaceWindowCentresOrPullsTheWindowBackIn) {
    host::headless::SetWindowMetrics({18, 18, 3, 3});
    host::headless::SetWorkArea(1024, 738);
    PlaceWindow(640, 480, 1);
    auto w = host::headless::Window();
    EXPECT_EQ(w.x, (1024 - 646) / 2);
    EXPECT_EQ(w.y, (738 - 522) / 2);
    EXPECT_EQ(w.width, 640);
    EXPECT_EQ(w.height, 480);
    // Here the window sticks out at the right and the bottom. With 0x8000 it is moved back just
    // far enough, to 381, 219, where only the 3-pixel border hangs over the work area.
    host::MoveMainWindow(900, 600, 640, 480);
    PlaceWindow(640, 480, 0x8000);
    w = host::headless::Window();
    EXPECT_EQ(w.x, 1024 + 3 - 646);
    EXPECT_EQ(w.y, 738 + 3 - 522);
    PlaceWindow(2000, 2000, 1);  // held within the screen
    EXPECT_EQ(host::headless::Window().width, 640);
}

// A placement asked for while minimised is remembered and carried out by the restore message. The
// 1 by 1 size is a marker that shows PlaceWindow left the window alone until then.
TEST_F(Platform, MinimisedWindowIsPlacedAgainWhenRestored) {
    host::headless::SetWindowMetrics({0, 0, 0, 0});
    host::headless::SetWorkArea(1000, 800);
    host::headless::Inject(host::Message{host::MessageId::Size, host::SizeMinimised, 0});
    PumpAll();
    host::MoveMainWindow(0, 0, 1, 1);
    PlaceWindow(320, 200, 1);
    EXPECT_EQ(host::headless::Window().width, 1);
    host::headless::Inject(host::Message{host::MessageId::Size, host::SizeRestored, 0});
    PumpAll();
    auto w = host::headless::Window();
    EXPECT_EQ(w.width, 320);
    EXPECT_EQ(w.x, (1000 - 320) / 2);
}

// The result 1 asks for another try and depends only on a callback being set: this one frees
// nothing and the answer is still 1. The real callback is global, so it is put back at the end.
TEST_F(Platform, OutOfMemoryHandlerRetriesOnlyWithACallback) {
    void (*saved)() = OutOfMemoryCallback;
    OutOfMemoryCallback = nullptr;
    EXPECT_EQ(OutOfMemoryHandler(), 0);
    static int called;
    called = 0;
    OutOfMemoryCallback = [] { ++called; };
    EXPECT_EQ(OutOfMemoryHandler(), 1);
    EXPECT_EQ(called, 1);
    OutOfMemoryCallback = saved;
}

// The Destroy message arrives while ExitProgram(1) is running, so the procedure calls it a second
// time from within. That inner call must return 0 and leave the exit code at 1, not 9. The death
// test runs this in a child process and matches the text on its stderr.
TEST_F(Platform, ExitProgramEndsWithItsCodeAndASecondCallReturns) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    host::SetWindowProc([](const host::Message& m) -> intptr_t {
        if (m.id == host::MessageId::Destroy) std::fprintf(stderr, "inner call returned %d\n", ExitProgram(9));
        return BaseWindowProc(m);
    });
    EXPECT_EXIT(ExitProgram(1), testing::ExitedWithCode(1), "inner call returned 0");
}

TEST_F(Platform, DeviceCallsDoNothing) {
    EXPECT_EQ(QueryMachineOption(5), 0);
    EXPECT_EQ(QueryMachineOption(3), 0);
    EXPECT_EQ(IsDiskReady(1), 0);
    FlushFileWrites();
    SetMousePosition(320, 240);
    SetColourMask(15);
    SetDeviceValue(2, 2);
    SetDeviceOption(5, 1);
    // Holding the pointer in a range does nothing either: it still reads where it is.
    GameMouse.ConfineToBox(Box::Init(100, 100, 200, 200));
    GameMouse.ConfineToPoints(Point{100, 100}, Point{200, 200});
    host::headless::MovePointer(20, 30);
    int x, y, buttons;
    ReadMouse(x, y, buttons);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 30);
}

// PopHelpContext returns the id that is on top after the pop. Popping 380 leaves the bottom entry
// 0, which stays however often it is popped, so 29 pushes fit above it and the thirtieth is
// ignored.
TEST(HelpContexts, StackHoldsTwentyNineIds) {
    ResetHelpContexts();
    EXPECT_EQ(CurrentHelpContext(), 380);
    EXPECT_EQ(PopHelpContext(), 0);
    for (int i = 1; i <= 29; ++i) PushHelpContext(1000 + i);
    EXPECT_EQ(CurrentHelpContext(), 1029);
    PushHelpContext(5555);  // lost
    EXPECT_EQ(CurrentHelpContext(), 1029);
    int top = 0;
    for (int i = 0; i < 29; ++i) top = PopHelpContext();
    EXPECT_EQ(top, 0);
    EXPECT_EQ(CurrentHelpContext(), 0);
    EXPECT_EQ(PopHelpContext(), 0);
}


// The limit of 128 bytes includes the terminating zero, so 127 characters remain. One queued
// answer serves one box, which is why the second AskRetryBox gets none and returns 0.
TEST_F(Platform, ErrorBoxesCutTheirTextAt128Bytes) {
    std::string longText(300, 'x');
    EXPECT_EQ(ShowErrorBox("%s", longText.c_str()), static_cast<int>(host::BoxResult::Ok));
    EXPECT_EQ(host::headless::Boxes()[0].text, std::string(127, 'x'));
    host::headless::QueueBoxAnswer(host::BoxResult::Retry);
    EXPECT_EQ(AskRetryBox("%d", 5), 1);
    EXPECT_EQ(AskRetryBox("%d", 6), 0);  // unanswered: cancel
    EXPECT_EQ(host::headless::Boxes()[1].buttons, host::BoxButtons::RetryCancel);
    EXPECT_EQ(host::headless::Boxes()[1].text, "5");
}


}  // namespace
