// Controls and panels: the child list and its click walk, child panels,
// the one-shot clip and the push button's tracking of a held click.
#include <gtest/gtest.h>

#include "test_panel_support.h"

namespace {

using Panels = PanelTest;

TEST_F(Panels, SetupMarksTheIdAndKeepsThePositionApart) {
    Panel panel(7, PanelModal, Rect(40, 30, 200, 100));
    EXPECT_EQ(panel.id, 0xF007);
    EXPECT_EQ(panel.state, PanelModal);
    EXPECT_EQ(panel.position.x, 40);
    EXPECT_EQ(panel.position.y, 30);
    EXPECT_EQ(panel.rect, Rect(0, 0, 200, 100));
    EXPECT_EQ(panel.extent.x, 200);
    EXPECT_EQ(panel.extent.y, 100);
    EXPECT_EQ(panel.OnScreenRect(), Rect(40, 30, 200, 100));
    // A panel without an id does not open.
    Panel blank;
    EXPECT_EQ(blank.Open(), 0);
    EXPECT_EQ(GamePanelManager.top, nullptr);
}

// The click walk asks the children from the last added back to the first;
// removing the last-added child starts the walk at its previous sibling.
TEST_F(Panels, ClickWalkStartsAtTheLastAddedChild) {
    LoggingPanel panel("A", 1, 0, Rect(100, 100, 200, 200), 3);
    Control under(11, Rect(10, 10, 50, 50));
    Control over(12, Rect(30, 30, 50, 50));
    panel.AddChild(&under);
    panel.AddChild(&over);
    panel.Open();

    struct Case {
        int x, y;
        int expected;
    };
    const Case withBoth[] = {
        {115, 115, 11},      // only the first child
        {140, 140, 12},      // both: the last added takes it
        {170, 170, 12},      // only the last added
        {250, 250, 0xF001},  // on no control: the panel's own id
    };
    for (const Case& c : withBoth) {
        host::headless::Click(c.x, c.y);
        EXPECT_EQ(PollForMouse().id, c.expected) << c.x << "," << c.y;
    }
    EXPECT_EQ(panel.RemoveChild(&over), 0);
    EXPECT_EQ(panel.lastChild, &under);
    EXPECT_EQ(over.parent, nullptr);
    host::headless::Click(140, 140);
    EXPECT_EQ(PollForMouse().id, 11);
}

TEST_F(Panels, ChildListStaysWholeWhenControlsLeave) {
    Panel panel(1, 0, Rect(0, 0, 100, 100));
    auto* first = new Control(1, Rect(0, 0, 1, 1));
    Control second(2, Rect(0, 0, 1, 1));
    Control third(3, Rect(0, 0, 1, 1));
    panel.AddChild(first);
    panel.AddChild(&second);
    panel.AddChild(&third);
    panel.AddChild(nullptr);
    // A control that is destroyed leaves the list.
    first->DestroyAndFree(1);
    EXPECT_EQ(panel.firstChild, &second);
    EXPECT_EQ(second.previous, nullptr);
    panel.RemoveChild(&third);
    EXPECT_EQ(panel.lastChild, &second);
    EXPECT_EQ(second.next, nullptr);
    // A control that is not a child is left alone.
    panel.RemoveChild(&third);
    EXPECT_EQ(panel.firstChild, &second);
    {
        Control passing(4, Rect(0, 0, 1, 1));
        panel.AddChild(&passing);
    }
    EXPECT_EQ(panel.lastChild, &second);
}

// A child panel that takes a click gets the event, and so does the top-level
// panel that holds it.
TEST_F(Panels, ChildPanelThatTakesAClickGetsTheEventAsDoesItsHolder) {
    LoggingPanel outer("outer", 1, 0, Rect(100, 50, 300, 200), 3);
    LoggingPanel inner("inner", 2, 0, Rect(20, 30, 100, 80), 4);
    Control button(33, Rect(10, 10, 20, 20));
    inner.AddChild(&button);
    outer.AddChild(&inner);
    EXPECT_EQ(inner.rect, Rect(20, 30, 100, 80));
    EXPECT_EQ(inner.OnScreenRect(), Rect(120, 80, 100, 80));
    outer.Open();
    // The child is drawn at its place, inside its holder.
    EXPECT_EQ(At(120, 80), 4);
    EXPECT_EQ(At(119, 80), 3);

    host::headless::Click(135, 95);
    const PanelEvent event = PollForMouse();
    EXPECT_EQ(event.id, 33);
    ASSERT_EQ(inner.Events(PanelEventLeftClick).size(), 1u);
    EXPECT_EQ(inner.Events(PanelEventLeftClick)[0].id, 33);
    ASSERT_EQ(outer.Events(PanelEventLeftClick).size(), 1u);
    EXPECT_EQ(outer.Events(PanelEventLeftClick)[0].id, 33);

    // On the child panel's background: its own id.
    host::headless::Click(200, 150);
    EXPECT_EQ(PollForMouse().id, 0xF002);
}

// The clip is one-shot: the next draw paints the whole panel again.
TEST_F(Panels, ClipRectLastsForOneDraw) {
    LoggingPanel panel("A", 1, 0, Rect(100, 100, 200, 100), 5);
    panel.SetClipBounds(150, 120, 20, 10);
    panel.Draw();
    EXPECT_EQ(panel.ClipRect(), nullptr);
    panel.Draw();
    ASSERT_EQ(panel.paintClips.size(), 2u);
    EXPECT_EQ(panel.paintClips[0], Rect(150, 120, 20, 10));
    EXPECT_EQ(panel.paintClips[1], Rect(100, 100, 200, 100));
    // A clip reaching outside the panel is held to it.
    panel.SetClipBounds(0, 0, 120, 120);
    panel.Draw();
    EXPECT_EQ(panel.paintClips[2], Rect(100, 100, 20, 20));
    EXPECT_EQ(At(119, 119), 5);
    EXPECT_NE(At(99, 99), 5);
}

// A child panel is drawn within its holder: inside the holder's clip when one
// is set, else inside the holder's on-screen rect, even where the child
// reaches beyond it.
TEST_F(Panels, ChildPanelsDrawWithinTheirHolder) {
    struct Case {
        const char* name;
        Rect child;      // as added: its offset within the holder
        bool holderClip;
        Rect holderClipRect;
        Rect childClip;  // the child's drawing clip
    };
    const Case cases[] = {
        {"no clip", Rect(20, 30, 100, 80), false, Rect(0, 0, 0, 0), Rect(120, 80, 100, 80)},
        {"sticking out", Rect(250, 150, 100, 100), false, Rect(0, 0, 0, 0), Rect(350, 200, 50, 50)},
        {"holder clipped", Rect(20, 30, 100, 80), true, Rect(100, 50, 50, 50), Rect(120, 80, 30, 20)},
        {"clipped away", Rect(20, 30, 100, 80), true, Rect(300, 200, 20, 20), Rect(0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        LoggingPanel outer("outer", 1, 0, Rect(100, 50, 300, 200), 3);
        LoggingPanel inner("inner", 2, 0, c.child, 4);
        outer.AddChild(&inner);
        if (c.holderClip) outer.SetClipRect(c.holderClipRect);
        outer.Draw();
        ASSERT_EQ(inner.paintClips.size(), 1u) << c.name;
        EXPECT_EQ(inner.paintClips[0], c.childClip) << c.name;
        EXPECT_EQ(outer.ClipRect(), nullptr) << c.name;
    }
}

TEST_F(Panels, DrawingLeavesTheCallersDrawingStateAlone) {
    LoggingPanel panel("A", 1, 0, Rect(100, 100, 200, 100), 5);
    SetDrawOrigin(7, 9);
    SetDrawClipBounds(1, 2, 30, 40);
    GameMouse.origin = Point(3, 4);
    panel.Draw();
    EXPECT_EQ(GetDrawOrigin().x, 7);
    EXPECT_EQ(GetDrawOrigin().y, 9);
    EXPECT_EQ(GetDrawClip(), Rect(1, 2, 30, 40));
    EXPECT_EQ(GameMouse.origin.x, 3);
    EXPECT_EQ(GameMouse.hideCount, 0);
}

// The push button follows a held click: dragged off it is drawn unpressed and
// reports nothing; dragged back on and released it reports its id.
TEST_F(Panels, PushButtonTracksTheHeldClick) {
    struct Case {
        const char* name;
        const char* script;
        int reported;              // the id the click reports
        std::vector<int> drawn;    // the button's states as drawn
    };
    const Case cases[] = {
        {"released on it", "down 130 120\nwait 30\nup 130 120\n", 9, {1, 0}},
        {"dragged off", "down 130 120\nwait 30\nmove 400 300\nwait 30\nup 400 300\n", 0xF001, {1, 0}},
        {"dragged off and back", "down 130 120\nwait 30\nmove 400 300\nwait 30\nmove 131 121\nwait 30\nup 131 121\n",
         9, {1, 0, 1, 0}},
        {"moved within it", "down 130 120\nwait 30\nmove 135 125\nwait 30\nup 135 125\n", 9, {1, 0}},
    };
    for (const Case& c : cases) {
        LoggingPanel panel("A", 1, 0, Rect(100, 100, 300, 150), 5);
        LoggingButton button(9, Rect(20, 10, 40, 20));
        panel.AddChild(&button);
        panel.Open();
        button.drawn.clear();
        RunScript(c.script);
        EXPECT_EQ(PollForMouse().id, c.reported) << c.name;
        EXPECT_EQ(button.drawn, c.drawn) << c.name;
        EXPECT_EQ(button.state & PushButtonPressed, 0) << c.name;
        Settle();
        panel.Close();
    }
}

// Down and up arriving together, before the button has read the mouse once,
// still make a click.
TEST_F(Panels, QuickClickOnAPushButtonCounts) {
    LoggingPanel panel("A", 1, 0, Rect(100, 100, 300, 150), 5);
    LoggingButton button(9, Rect(20, 10, 40, 20));
    panel.AddChild(&button);
    panel.Open();
    button.drawn.clear();
    host::headless::Click(130, 120);
    EXPECT_EQ(PollForMouse().id, 9);
    EXPECT_EQ(button.drawn, (std::vector<int>{1, 0}));
}

int PanelsGone = 0;
struct Counted : Panel {
    using Panel::Panel;
    ~Counted() override { ++PanelsGone; }
};

TEST_F(Panels, ClosingAPanelThatDeletesItselfFreesIt) {
    PanelsGone = 0;
    auto* panel = new Counted(1, PanelDeleteOnClose, Rect(10, 10, 50, 50));
    EXPECT_EQ(panel->Close(), 0);  // not open: nothing happens
    panel->Open();
    EXPECT_EQ(panel->state & (PanelOpen | PanelActive), PanelOpen | PanelActive);
    EXPECT_EQ(panel->Close(), 1);
    EXPECT_EQ(PanelsGone, 1);
    EXPECT_EQ(GamePanelManager.top, nullptr);
}

}  // namespace
