// The input waits and the frame pacing, on the headless backend's virtual
// clock (one millisecond a poll): no test here takes real time.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "baselib/keyqueue.h"
#include "baselib/platform.h"
#include "host/headless.h"
#include "media/frame_pacing.h"
#include "media/input_waits.h"
#include "tests/baselib/screen_fixture.h"

namespace {

class Waits : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        host::SetWindowProc(BaseWindowProc);
        FrameCounter = 0;
        ButtonState = 0;
        ClearKeyQueue();
        SetDisplayTimeSource(nullptr);
        // Start on a tick boundary.
        host::headless::AdvanceClock(50 - host::Milliseconds() % 50);
        start_ = host::Milliseconds();
    }
    void TearDown() override { SetDisplayTimeSource(nullptr); }
    uint64_t Elapsed() const { return host::Milliseconds() - start_; }
    static void Script(const std::string& text) {
        std::string error;
        ASSERT_TRUE(host::headless::LoadScript(text, error)) << error;
    }
    uint64_t start_ = 0;
};

TEST_F(Waits, ThreeFramesMakeATick) {
    WaitFrame();
    WaitFrame();
    EXPECT_EQ(Elapsed(), 0u);
    WaitFrame();
    EXPECT_EQ(Elapsed(), 50u);
    start_ = host::Milliseconds();
    WaitFrames(60);  // a second of animation
    EXPECT_EQ(Elapsed(), 1000u);
}

TEST_F(Waits, TimedWaitRunsItsTenthsWithoutInput) {
    EXPECT_EQ(WaitTenthsOrClick(0), 0);
    EXPECT_EQ(Elapsed(), 0u);
    EXPECT_EQ(WaitTenthsOrClick(10), 0);
    // 60 frames, 20 ticks; the looks for input cost a few polls.
    EXPECT_GE(Elapsed(), 1000u);
    EXPECT_LT(Elapsed(), 1050u);
}

TEST_F(Waits, KeyOrClickCutsATimedWaitShortWithinAFrame) {
    Script("wait 300\ntext x\n");
    EXPECT_EQ(WaitTenthsOrClick(10), 1);
    EXPECT_GE(Elapsed(), 300u);
    EXPECT_LE(Elapsed(), 300u + 50u);
    EXPECT_EQ(GameKeyQueue.count, 0);  // the key was taken as the click

    start_ = host::Milliseconds();
    Script("wait 200\nclick 100 100\n");
    EXPECT_EQ(WaitTenthsOrClick(10), 1);
    EXPECT_LE(Elapsed(), 200u + 60u);
    EXPECT_EQ(ButtonState, 0);
}

TEST_F(Waits, DisplayTimeFollowsTheSettingAndHasAFloor) {
    static int setting = 2;
    SetDisplayTimeSource([] { return setting; });
    EXPECT_EQ(WaitDisplayTime(1), 0);  // 8 tenths
    EXPECT_GE(Elapsed(), 800u);
    EXPECT_LT(Elapsed(), 850u);
    setting = 0;
    start_ = host::Milliseconds();
    EXPECT_EQ(WaitDisplayTime(2), 0);  // the floor: a tenth a unit
    EXPECT_GE(Elapsed(), 200u);
    EXPECT_LT(Elapsed(), 250u);
}

TEST_F(Waits, TheLongestWaitsStillWaitUntilAClick) {
    // Units and tenths whose frames pass what an int holds wait on; a key
    // ends them as any other.
    static int setting = 5;
    SetDisplayTimeSource([] { return setting; });
    for (int units : {INT32_MAX, INT32_MAX / 20 + 1}) {
        start_ = host::Milliseconds();
        Script("wait 500\ntext x\n");
        EXPECT_EQ(WaitDisplayTime(units), 1) << units;
        EXPECT_GE(Elapsed(), 500u) << units;
    }
    start_ = host::Milliseconds();
    Script("wait 500\ntext x\n");
    EXPECT_EQ(WaitTenthsOrClick(INT32_MAX), 1);
    EXPECT_GE(Elapsed(), 500u);
}

TEST_F(Waits, ClickWaitsEndOnTheirButtons) {
    Script("wait 100\nclick 10 10 right\n");
    WaitClick();
    EXPECT_GE(Elapsed(), 100u);
    EXPECT_FALSE(IsAnyButtonDown());

    Script("down 10 10\nwait 50\nup 10 10\nwait 50\n");
    start_ = host::Milliseconds();
    WaitClickOrEscape();
    EXPECT_GE(Elapsed(), 50u);

    host::headless::TypeText("\x1b");
    WaitClickOrEscape();
    EXPECT_EQ(GameKeyQueue.count, 0);

    Script("wait 40\ntext k\n");
    WaitKeyOrClick();
    EXPECT_GE(Elapsed(), 40u);
    EXPECT_EQ(GameKeyQueue.count, 0);
}

// A press and its release that come in the same instant end every wait for
// a click, whichever of the wait's reads or flushes takes them; a key comes
// long after, to end a wait that passed the click by.
TEST_F(Waits, APressAndItsReleaseInOneInstantEndTheClickWaits) {
    struct Case {
        const char* name;
        void (*wait)();
    };
    const Case cases[] = {
        {"WaitClick", [] { WaitClick(); }},
        {"WaitLeftClick", [] { WaitLeftClick(); }},
        {"WaitKeyOrClick", [] { WaitKeyOrClick(); }},
        {"WaitClickOrEscape", [] { WaitClickOrEscape(); }},
        {"WaitTenthsOrClick", [] { WaitTenthsOrClick(20); }},
    };
    for (const Case& c : cases) {
        for (int wait : {100, 101, 102}) {  // the tap lands on each of a pass's reads
            Script("wait " + std::to_string(wait) + "\ntap 10 10\nwait 1500\nchar 27\ndown 10 10\nwait 20\nup 10 10\n");
            start_ = host::Milliseconds();
            c.wait();
            EXPECT_LT(Elapsed(), 1000u) << c.name << " after " << wait << " ms";
            EXPECT_EQ(ButtonState, 0);
            while (!host::headless::ScriptFinished()) PumpMessages();
            FlushInput();
            WaitButtonsReleased();
        }
    }
}

TEST_F(Waits, KeyReadersAndTheFlush) {
    host::headless::TypeText("ab");
    EXPECT_EQ(ReadKey(), 'a');
    EXPECT_EQ(PollKey(), 'b');
    EXPECT_EQ(PollKey(), 0);
    host::headless::TypeText("cd");
    host::headless::ButtonDown(5, 5);
    FlushInput();
    EXPECT_FALSE(IsKeyWaiting());
    EXPECT_TRUE(IsLeftButtonDown());
    EXPECT_FALSE(AreBothButtonsDown());
    host::headless::ButtonUp(5, 5);
    WaitButtonsReleased();
    EXPECT_EQ(PollClickOrKey(), 0);
}

}  // namespace
