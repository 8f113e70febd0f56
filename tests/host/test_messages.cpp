// The message queue and the headless backend's input and clock.
#include <gtest/gtest.h>

#include <vector>

#include "host/headless.h"
#include "host/host.h"

namespace {

using host::Message;
using host::MessageId;

// Checks the order and content of the messages the host hands out, using input and a clock that
// the headless backend controls. Input is queued first and then drained through PeekMessage, which
// moves the clock on as it goes. Queue, clock and window are shared by the process, so each test
// starts from a reset.
class HostMessages : public testing::Test {
protected:
    void SetUp() override { host::headless::Reset(); }
    // Drains the queue in order. Each message is translated before the next peek, because a
    // key-down's character has to come ahead of input that is already waiting.
    std::vector<Message> TakeAll() {
        std::vector<Message> taken;
        Message m;
        while (host::PeekMessage(m)) {
            host::TranslateMessage(m);
            taken.push_back(m);
        }
        return taken;
    }
};

TEST_F(HostMessages, PeekNeverBlocksAndAdvancesTheVirtualClock) {
    Message m;
    uint64_t before = host::Milliseconds();
    EXPECT_FALSE(host::PeekMessage(m));
    EXPECT_FALSE(host::PeekMessage(m));
    // Each of the two empty peeks adds one millisecond, so a loop that only polls still sees time
    // pass.
    EXPECT_EQ(host::Milliseconds(), before + 2);
    host::headless::AdvanceClock(1000);
    EXPECT_EQ(host::Milliseconds(), before + 1002);
}

TEST_F(HostMessages, EnterKeyDownIsFollowedByItsCharacterBeforeLaterInput) {
    host::headless::PressKey(host::Key::Enter);
    host::headless::PressKey(host::Key::F1);
    auto taken = TakeAll();
    // Two keys give three messages: Enter has a character, the carriage return 13, and F1 has
    // none.
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0].id, MessageId::KeyDown);
    EXPECT_EQ(taken[1].id, MessageId::Char);
    EXPECT_EQ(taken[1].wParam, 13u);
    EXPECT_EQ(taken[2].wParam, static_cast<uintptr_t>(host::Key::F1));
}

TEST_F(HostMessages, TypedTextArrivesAsShiftJisBytes) {
    host::headless::TypeText("A\xE6\xBC\xA2");  // "A" and the kanji for "Han", 0x8ABF
    auto taken = TakeAll();
    // A character message carries one byte, so the kanji arrives as two of them, lead byte first.
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0].wParam, 'A');
    EXPECT_EQ(taken[1].wParam, 0x8Au);
    EXPECT_EQ(taken[2].wParam, 0xBFu);
}

// Thrown by the exit hook to get out of ExitProcess, so that the test program goes on running.
struct ExitCalled {
    int code;
};

TEST_F(HostMessages, ExitHookSeesTheExitCodeFirst) {
    host::headless::SetExitHook([](int code) { throw ExitCalled{code}; });
    try {
        host::ExitProcess(5);
    } catch (const ExitCalled& exit) {
        EXPECT_EQ(exit.code, 5);
    }
    host::headless::SetExitHook(nullptr);
}

TEST_F(HostMessages, DestroyingTheWindowDispatchesDestroyAtOnce) {
    // The window procedure is a lambda without captures, so it can reach the list only if that is
    // static. It is cleared because it would keep its entries if the test ran again in the same
    // process.
    static std::vector<MessageId> seen;
    seen.clear();
    host::SetWindowProc([](const Message& m) -> intptr_t {
        seen.push_back(m.id);
        return host::DefaultWindowProc(m);
    });
    ASSERT_TRUE(host::CreateMainWindow("t"));
    host::DestroyMainWindow();
    // No peek has run, so the message can only have come from within DestroyMainWindow.
    EXPECT_EQ(seen, std::vector<MessageId>{MessageId::Destroy});
    EXPECT_FALSE(host::HasMainWindow());
    host::DestroyMainWindow();  // only once
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(HostMessages, PaintComesOnceAfterTheWaitingInput) {
    ASSERT_TRUE(host::CreateMainWindow("t"));
    host::InvalidateMainWindow();
    host::headless::PressKey(host::Key::F2);
    // The window is invalidated before and after the key press, yet one Paint comes, and it comes
    // after the key.
    host::InvalidateMainWindow();
    auto taken = TakeAll();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].id, MessageId::KeyDown);
    EXPECT_EQ(taken[1].id, MessageId::Paint);
    EXPECT_TRUE(TakeAll().empty());
}

TEST_F(HostMessages, PointParamsKeepNegativeCoordinates) {
    intptr_t p = host::MakePointParam(-5, 700);
    // Both coordinates share one integer, so the sign of -5 must survive the packing and must not
    // disturb the 700 beside it.
    EXPECT_EQ(host::PointParamX(p), -5);
    EXPECT_EQ(host::PointParamY(p), 700);
}

}  // namespace
