// The modal loop on scripted input: a click on a button ends it with the
// button's id, Esc taken by the window ends it by the done flag, a modal
// window keeps clicks from the windows below, a handler can skip the wait
// for the buttons' release, and nested dialogs keep the loop's state.
#include <gtest/gtest.h>

#include "ui/text_button.h"
#include "window_fixture.h"

namespace {

using ModalLoop = WindowTest;

// A modal window with one button that ends the loop and a key that does.
struct Dialog {
    explicit Dialog(int x = 160) : window(5) {
        button.InitBounds(256, 16, 16, 128, 20);
        button.label = "OK";
        window.AddChild(&button);
        window.AddChild(&escape);
        window.MoveResize(x, 120, 160, 64);
    }
    PlainWindow window;
    TextButton button;
    KeyControl escape{27, 27};
};

TEST_F(ModalLoop, AClickOnAButtonEndsItWithTheButtonsId) {
    Dialog d;
    RunScript("wait 10\nclick 200 145\n");
    EXPECT_EQ(WaitDialogResult(), 256);
    EXPECT_EQ(ButtonState, 0);  // it waited for the release
}

TEST_F(ModalLoop, TheWindowIsDraggedByItsBackgroundWhileTheLoopRuns) {
    PaintScene();
    const std::vector<uint8_t> before = Screen();
    Dialog d;
    // Dragged 40 right and 30 down by its background, then its button
    // clicked at the new place; the screen comes back when it closes.
    RunScript("wait 10\ndown 300 170\nwait 10\nmove 340 200\nwait 10\nup 340 200\nwait 10\nclick 240 175\n");
    EXPECT_EQ(WaitDialogResult(), 256);
    EXPECT_EQ(d.window.position.x, 200);
    EXPECT_EQ(d.window.position.y, 150);
    d.window.Close();
    EXPECT_TRUE(Screen() == before);
}

TEST_F(ModalLoop, EscapeSetsTheDoneFlagAndTheLoopAnswersNone) {
    Dialog d;
    RunScript("wait 10\nkey Escape\n");
    EXPECT_EQ(WaitDialogResult(), kNoDialogResult);
    EXPECT_EQ(DialogResult.done, 1);
}

TEST_F(ModalLoop, AButtonsAccessKeyPressesItAsAClickWould) {
    Dialog d;
    d.button.accessKey = 13;
    RunScript("wait 10\nkey Enter\n");
    EXPECT_EQ(WaitDialogResult(), 256);
    // A greyed button takes no key: Enter is lost and Esc ends the loop.
    d.button.enabled = 0;
    RunScript("wait 10\nkey Enter\nwait 10\nkey Escape\n");
    EXPECT_EQ(WaitDialogResult(), kNoDialogResult);
}

TEST_F(ModalLoop, AToggleTurnsOnByItsKeyOnce) {
    PlainWindow w(5);
    ToggleTextButton toggle;
    toggle.InitBounds(300, 8, 8, 64, 20);
    toggle.accessKey = 't';
    KeyControl escape{27, 27};
    w.AddChild(&toggle);
    w.AddChild(&escape);
    w.MoveResize(0, 0, 100, 40);
    RunScript("wait 10\ntext t\n");
    EXPECT_EQ(WaitDialogResult(), 300);
    EXPECT_EQ(toggle.state & PushButtonPressed, 1);
    EXPECT_EQ(At(9, 9), 16 + 0);  // drawn sunken
    RunScript("wait 10\ntext t\nwait 10\nkey Escape\n");
    EXPECT_EQ(WaitDialogResult(), kNoDialogResult);  // an on toggle ignores its key
}

TEST_F(ModalLoop, AModalWindowKeepsClicksFromTheWindowsBelow) {
    PlainWindow below(9);
    below.Create(2000, 0, 0, 0, 0, 0);
    TextButton under;
    under.InitBounds(300, 8, 8, 64, 20);
    below.AddChild(&under);
    below.MoveResize(0, 0, 120, 60);
    Dialog d;
    // A click on the button below reaches nobody; the dialog's own ends it.
    RunScript("wait 10\nclick 20 15\nwait 10\nclick 200 145\n");
    EXPECT_EQ(WaitDialogResult(), 256);
    for (const PanelEvent& e : below.events)
        EXPECT_NE(e.type, PanelEventLeftClick);
    d.window.Close();
    below.Close();
}

// A handler that ends the loop at once, without the release.
class HastyWindow : public PlainWindow {
public:
    HastyWindow() : PlainWindow(6) {}
    void OnEvent(PanelEvent& event) override {
        if (event.type == PanelEventLeftClick && event.id == id) {
            if (skip)
                SkipReleaseWait();
            DialogResult.result = 7;
        }
    }
    bool skip = true;
};

TEST_F(ModalLoop, SkipReleaseWaitReturnsWhileTheButtonIsDownOnce) {
    HastyWindow w;
    w.MoveResize(80, 80, 100, 100);
    PressAt(100, 100);
    EXPECT_EQ(WaitDialogResult(), 7);
    EXPECT_EQ(ButtonState & 1, 1);
    EXPECT_EQ(DialogResult.waitRelease, 1);
    // The next loop waits for the release again.
    w.skip = false;
    RunScript("wait 30\nup 100 100\n");
    EXPECT_EQ(WaitDialogResult(), 7);
    EXPECT_EQ(ButtonState, 0);
}

TEST_F(ModalLoop, NestedSavesComeBackInOrderAndAnExtraPopChangesNothing) {
    DialogResult.result = 1;
    DialogResult.done = 0;
    for (int level = 0; level < 3; ++level) {
        PushDialogResult();
        DialogResult.result = 10 + level;
        DialogResult.done = level & 1;
    }
    for (int level = 2; level >= 0; --level) {
        EXPECT_EQ(DialogResult.result, 10 + level);
        PopDialogResult();
    }
    EXPECT_EQ(DialogResult.result, 1);
    EXPECT_EQ(DialogResult.depth, 0);
    PopDialogResult();  // nothing saved: nothing changes
    EXPECT_EQ(DialogResult.depth, 0);
    EXPECT_EQ(DialogResult.result, 1);
    // Past the levels the saves only count, and their pops give nothing back.
    for (int i = 0; i < DialogResultState::kLevels + 2; ++i)
        PushDialogResult();
    DialogResult.result = 99;
    PopDialogResult();
    PopDialogResult();
    EXPECT_EQ(DialogResult.result, 99);
    PopDialogResult();
    EXPECT_EQ(DialogResult.depth, DialogResultState::kLevels - 1);
}

}  // namespace
