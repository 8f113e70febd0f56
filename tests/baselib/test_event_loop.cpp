// The event loop: what PollEvent and WaitEvent deliver from the headless
// backend's input and virtual clock, and a small scene run from a script.
#include <gtest/gtest.h>

#include "baselib/keyboard.h"
#include "baselib/random.h"
#include "test_panel_support.h"

namespace {

class EventLoop : public PanelTest {
protected:
    static void PollUntilTheScriptHasRun() {
        PanelEvent event;
        for (int i = 0; i < 5000 && !host::headless::ScriptFinished(); ++i) PollEvent(event);
        for (int i = 0; i < 50; ++i) PollEvent(event);
    }
};

// A control that takes the keys it is given and right clicks on it.
class KeyTaker : public Control {
public:
    KeyTaker(int id, Rect rect, uint16_t key) : Control(id, rect), key(key) {}
    int OnKey(PanelEvent& event) override { return event.id == key ? 1 : 0; }
    int OnRightClick(PanelEvent& event) override {
        if (!PointInRect(Point(event.x, event.y), rect)) return 0;
        event.id = id;
        return 1;
    }
    uint16_t key;
};

// With a modal panel on top, a click outside it reaches no panel below, nor
// does a key; ticks still reach every panel.
TEST_F(EventLoop, ModalPanelKeepsInputFromThePanelsBelow) {
    LoggingPanel below("A", 1, 0, Rect(0, 0, 300, 300), 3);
    KeyTaker taker(5, Rect(0, 0, 300, 300), 'x');
    below.AddChild(&taker);
    LoggingPanel modal("M", 2, PanelModal, Rect(400, 0, 100, 100), 4);
    below.Open();
    modal.Open();

    const char* input = "click 50 50\nwait 20\ntext x\nwait 20\nclick 50 50 right\n";
    RunScript(input);
    PollUntilTheScriptHasRun();
    host::headless::AdvanceClock(200);
    PollUntilTheScriptHasRun();
    EXPECT_TRUE(below.Events(PanelEventLeftClick).empty());
    EXPECT_TRUE(below.Events(PanelEventRightClick).empty());
    EXPECT_TRUE(below.Events(PanelEventKey).empty());
    EXPECT_GT(below.ticks, 1);
    EXPECT_EQ(modal.ticks, below.ticks);
    EXPECT_EQ(GamePanelManager.top, &modal);

    // Without the modal bit the same input reaches the panel below.
    modal.state &= ~PanelModal;
    RunScript(input);
    PollUntilTheScriptHasRun();
    EXPECT_FALSE(below.Events(PanelEventLeftClick).empty());
    ASSERT_EQ(below.Events(PanelEventKey).size(), 1u);
    EXPECT_EQ(below.Events(PanelEventKey)[0].id, 'x');
    ASSERT_FALSE(below.Events(PanelEventRightClick).empty());
    EXPECT_EQ(below.Events(PanelEventRightClick)[0].id, 5);
}

TEST_F(EventLoop, HeldButtonMakesAnEventOnEveryPoll) {
    LoggingPanel panel("A", 1, 0, Rect(0, 0, 300, 300), 3);
    panel.Open();
    host::headless::ButtonDown(20, 30);
    for (int i = 0; i < 5; ++i) {
        PanelEvent event;
        ASSERT_TRUE(PollEvent(event));
        EXPECT_EQ(event.type, PanelEventLeftClick);
        EXPECT_EQ(event.id, 0xF001);
        EXPECT_EQ(event.x, 20);
        EXPECT_EQ(event.y, 30);
    }
    EXPECT_EQ(panel.Events(PanelEventLeftClick).size(), 5u);
    host::headless::ButtonUp(20, 30);
    PumpMessages();
}

// A press and its release that come in the same instant are one click,
// whichever read takes the press: the mouse's or the keyboard's poll, or a
// pump of some wait that does not look at the mouse at all.
TEST_F(EventLoop, APressAndItsReleaseInOneInstantAreOneClick) {
    LoggingPanel panel("A", 1, 0, Rect(0, 0, 300, 300), 3);
    KeyTaker taker(5, Rect(0, 0, 300, 300), 0);
    panel.AddChild(&taker);
    panel.Open();
    for (int wait : {5, 6, 7, 8}) {  // the press lands on each of a poll's reads
        panel.events.clear();
        RunScript("wait " + std::to_string(wait) + "\ntap 20 30\nwait 50\ntap 40 50 right\n");
        PollUntilTheScriptHasRun();
        const std::vector<PanelEvent> left = panel.Events(PanelEventLeftClick);
        ASSERT_EQ(left.size(), 1u) << "wait " << wait;
        EXPECT_EQ(left[0].x, 20);
        EXPECT_EQ(left[0].y, 30);
        ASSERT_EQ(panel.Events(PanelEventRightClick).size(), 1u) << "wait " << wait;
        EXPECT_EQ(panel.Events(PanelEventRightClick)[0].id, 5);
        EXPECT_EQ(ButtonState, 0);
    }
    panel.events.clear();
    host::headless::Click(60, 70);
    PumpMessages();
    PumpMessages();
    PanelEvent event;
    ASSERT_TRUE(PollEvent(event));
    EXPECT_EQ(event.type, PanelEventLeftClick);
    // Seen once, the click is over.
    EXPECT_FALSE(PollMouseEvent(event));
    EXPECT_EQ(panel.Events(PanelEventLeftClick).size(), 1u);
}

// The mouse comes before the keys and the keys before the tick; a key that
// nobody takes is lost.
TEST_F(EventLoop, PollTakesTheMouseThenAKeyThenTheTick) {
    LoggingPanel panel("A", 1, 0, Rect(0, 0, 300, 300), 3);
    KeyTaker taker(5, Rect(0, 0, 1, 1), 'k');
    panel.AddChild(&taker);
    panel.Open();
    host::headless::Click(10, 10);
    host::headless::TypeText("qk");
    std::vector<int> types;
    PanelEvent event;
    for (int i = 0; i < 4; ++i) {
        event = PanelEvent{};
        types.push_back(PollEvent(event) ? event.type : 0);
    }
    // The click; the lost 'q' lets the tick through; then 'k'; then nothing.
    EXPECT_EQ(types, (std::vector<int>{PanelEventLeftClick, PanelEventTick, PanelEventKey, 0}));
    EXPECT_EQ(event.type, PanelEventNone);
}

TEST_F(EventLoop, TickFiresOncePerTickValue) {
    LoggingPanel panel("A", 1, 0, Rect(0, 0, 300, 300), 3);
    panel.Open();
    host::headless::AdvanceClock(1000);  // tick 20
    PanelEvent event;
    ASSERT_TRUE(PollTickEvent(event));
    EXPECT_EQ(event.type, PanelEventTick);
    EXPECT_EQ(event.tick, 20);
    EXPECT_FALSE(PollTickEvent(event));
    host::headless::AdvanceClock(50);
    EXPECT_TRUE(PollTickEvent(event));
    EXPECT_EQ(panel.ticks, 2);
}

// While the stir flag is set every poll draws one random number.
TEST_F(EventLoop, StirFlagDrawsOneRandomNumberAPoll) {
    for (int stir : {1, 0}) {
        GamePanelManager.stirRandom = stir;
        SetRandomSeed(1234);
        PanelEvent event;
        PollEvent(event);
        PollEvent(event);
        RandomGenerator expected;
        expected.SetRandomSeed(1234);
        for (int i = 0; i < 2 * stir; ++i) expected.NextRandom();
        EXPECT_EQ(GetRandomSeed(), expected.GetRandomSeed()) << "stir " << stir;
    }
}

TEST_F(EventLoop, MouseAndKeyboardReaders) {
    EXPECT_EQ(GameMouse.Hide(), 0);
    EXPECT_EQ(GameMouse.Show(), 1);
    EXPECT_EQ(GameMouse.Show(), 0);
    EXPECT_EQ(GameMouse.hideCount, 0);

    GameMouse.origin = Point(100, 50);
    host::headless::ButtonDown(130, 70, true);
    Point relative(0, 0), absolute(0, 0);
    GameMouse.PositionRelative(relative);
    GameMouse.Position(absolute);
    EXPECT_EQ(relative.x, 30);
    EXPECT_EQ(relative.y, 20);
    EXPECT_EQ(absolute.x, 130);
    EXPECT_EQ(GameMouse.RightDown(), 1);
    EXPECT_EQ(GameMouse.LeftDown(), 0);
    host::headless::ButtonUp(130, 70, true);
    EXPECT_EQ(GameMouse.RightDown(), 0);

    EXPECT_EQ(GameKeyboard.PollKey(), 0);
    host::headless::TypeText("ab");
    host::headless::PressKey(host::Key::F2);
    EXPECT_EQ(GameKeyboard.WaitKey(), 'a');
    EXPECT_EQ(GameKeyboard.Flush(), 0);
    EXPECT_EQ(GameKeyboard.PollKey(), 0);
}

// Two overlapping panels with a button, run through the real event loop from
// a script: a click on the covered panel raises it over the other, a click on
// the button, now covered, goes to the panel on top; after the other panel is
// raised again a held click on its button reports the button.
TEST_F(EventLoop, ScriptedSceneRunsThroughWaitEvent) {
    class Scene : public LoggingPanel {
    public:
        using LoggingPanel::LoggingPanel;
        void OnEvent(PanelEvent& event) override {
            LoggingPanel::OnEvent(event);
            if (event.type == PanelEventLeftClick && event.id == 21) result = event.id;
        }
        int result = 0;
    };
    Scene back("A", 1, 0, Rect(0, 0, 300, 200), 3);
    Scene front("B", 2, 0, Rect(200, 100, 300, 200), 4);
    LoggingButton button(21, Rect(20, 20, 60, 30));  // at 220..279, 120..149
    front.AddChild(&button);
    back.Open();
    front.Open();
    EXPECT_EQ(At(250, 130), 4);

    RunScript(
        "click 50 50\n"       // on the back panel: raised
        "wait 100\n"
        "click 250 130\n"     // where the button is, now under the back panel
        "wait 100\n"
        "click 450 250\n"     // the front panel's free part: raised again
        "wait 100\n"
        "down 250 130\n"
        "wait 100\n"
        "up 250 130\n");
    PanelEvent event;
    int events = 0;
    while (front.result == 0 && events < 5000) {
        WaitEvent(event);
        ++events;
    }
    EXPECT_EQ(front.result, 21);
    // A click held over several polls makes an event on each: one line each.
    std::vector<std::string> clicks;
    for (const std::string& line : PanelLog)
        if (line.find("click") != std::string::npos && (clicks.empty() || clicks.back() != line))
            clicks.push_back(line);
    EXPECT_EQ(clicks, (std::vector<std::string>{"A click 61441", "B click 61442", "B click 21"}));
    // The click on the covered button went to the back panel on top of it.
    bool backTookIt = false;
    for (const PanelEvent& e : back.Events(PanelEventLeftClick)) backTookIt |= e.x == 250 && e.y == 130;
    EXPECT_TRUE(backTookIt);
    // Drawn when opened and when raised again, then pressed and released.
    EXPECT_EQ(button.drawn, (std::vector<int>{0, 0, 1, 0}));
    EXPECT_EQ(GamePanelManager.top, &front);
    EXPECT_EQ(front.below, &back);
    EXPECT_EQ(At(250, 130), 4);
    EXPECT_EQ(At(100, 100), 3);
    Settle();
}

}  // namespace
