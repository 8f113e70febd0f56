// The panel manager: the depth order with stays-above panels, what opening,
// raising and closing send and repaint, the uncovered-area arithmetic and
// the posted-message slot.
#include <gtest/gtest.h>

#include "test_panel_support.h"

namespace {

using PanelDepth = PanelTest;

std::vector<Panel*> DepthOrder() {
    std::vector<Panel*> order;
    for (Panel* p = GamePanelManager.top; p != nullptr; p = p->below) order.push_back(p);
    return order;
}

TEST_F(PanelDepth, OpeningPutsThePanelOnTopAndActivatesOnlyIt) {
    LoggingPanel a("A", 1, 0, Rect(0, 0, 100, 100), 3);
    LoggingPanel b("B", 2, 0, Rect(50, 50, 100, 100), 4);
    a.Open();
    b.Open();
    EXPECT_EQ(DepthOrder(), (std::vector<Panel*>{&b, &a}));
    EXPECT_EQ(a.state & PanelActive, 0);
    EXPECT_EQ(b.state & PanelActive, PanelActive);
    EXPECT_EQ(PanelLog, (std::vector<std::string>{"A 5", "A paint", "A 6", "B 5", "B paint"}));
    // Opening an open panel only raises it.
    PanelLog.clear();
    a.Open();
    EXPECT_EQ(DepthOrder(), (std::vector<Panel*>{&a, &b}));
    EXPECT_EQ(PanelLog, (std::vector<std::string>{"B 6", "A 5", "A paint"}));
}

TEST_F(PanelDepth, RaisingRedrawsOnlyAnOverlappedPanel) {
    LoggingPanel a("A", 1, 0, Rect(0, 0, 100, 100), 3);
    LoggingPanel apart("C", 3, 0, Rect(300, 300, 50, 50), 5);
    LoggingPanel b("B", 2, 0, Rect(50, 50, 100, 100), 4);
    a.Open();
    apart.Open();
    b.Open();
    PanelLog.clear();
    apart.BringToFront();
    EXPECT_EQ(PanelLog, (std::vector<std::string>{"B 6", "C 5"}));
    PanelLog.clear();
    a.BringToFront();
    EXPECT_EQ(PanelLog, (std::vector<std::string>{"C 6", "A 5", "A paint"}));
    EXPECT_EQ(At(60, 60), 3);
}

// A normal panel opened or raised while a stays-above panel is on top goes
// just below the run of stays-above panels, is painted through the repaint
// of its area, and neither becomes active nor gets event 5.
TEST_F(PanelDepth, NormalPanelsGoBelowTheStaysAbovePanels) {
    LoggingPanel normal("N", 1, 0, Rect(0, 0, 100, 100), 3);
    LoggingPanel high("S", 2, PanelStaysAbove, Rect(200, 0, 100, 100), 4);
    LoggingPanel higher("T", 3, PanelStaysAbove, Rect(400, 0, 100, 100), 5);
    LoggingPanel late("L", 4, 0, Rect(50, 50, 100, 100), 6);
    normal.Open();
    high.Open();
    higher.Open();
    PanelLog.clear();
    late.Open();
    EXPECT_EQ(DepthOrder(), (std::vector<Panel*>{&higher, &high, &late, &normal}));
    EXPECT_EQ(late.state & PanelActive, 0);
    EXPECT_EQ(higher.state & PanelActive, PanelActive);
    EXPECT_TRUE(late.Events(PanelEventActivated).empty());
    EXPECT_EQ(At(120, 120), 6);
    // Raising a normal panel keeps it under them too.
    normal.BringToFront();
    EXPECT_EQ(DepthOrder(), (std::vector<Panel*>{&higher, &high, &normal, &late}));
    EXPECT_EQ(At(60, 60), 3);
    EXPECT_EQ(At(120, 120), 6);
    // A stays-above panel is raised to the very top.
    high.BringToFront();
    EXPECT_EQ(DepthOrder(), (std::vector<Panel*>{&high, &higher, &normal, &late}));
}

// Closing the top panel repaints what it uncovered and only then activates
// the panel below.
TEST_F(PanelDepth, ClosingTheTopActivatesTheOneBelowAfterTheRepaint) {
    LoggingPanel a("A", 1, 0, Rect(0, 0, 200, 200), 3);
    LoggingPanel b("B", 2, 0, Rect(100, 0, 200, 200), 4);
    a.Open();
    b.Open();
    PanelLog.clear();
    b.Close();
    EXPECT_EQ(PanelLog, (std::vector<std::string>{"B 6", "A paint", "A 5"}));
    EXPECT_EQ(a.state & PanelActive, PanelActive);
    EXPECT_EQ(b.state & (PanelActive | PanelOpen), 0);
    EXPECT_EQ(DepthOrder(), (std::vector<Panel*>{&a}));
}

// The exposed part of a covered panel is repainted, and only that part; the
// part no panel covers is filled with colour 0.
TEST_F(PanelDepth, ClosingRepaintsOnlyTheUncoveredArea) {
    LoggingPanel a("A", 1, 0, Rect(0, 0, 200, 200), 3);
    LoggingPanel b("B", 2, 0, Rect(100, 0, 200, 200), 4);
    a.Open();
    b.Open();
    *PixelAddress(50, 50) = 9;   // a mark on the part of A that B never covered
    *PixelAddress(300, 100) = 9;  // and one just beside B
    a.paintClips.clear();
    b.Close();
    ASSERT_EQ(a.paintClips.size(), 1u);
    EXPECT_EQ(a.paintClips[0], Rect(100, 0, 100, 200));
    EXPECT_EQ(At(50, 50), 9);
    EXPECT_EQ(At(150, 100), 3);
    EXPECT_EQ(At(250, 100), 0);
    EXPECT_EQ(At(299, 199), 0);
    EXPECT_EQ(At(300, 100), 9);
}

TEST_F(PanelDepth, PanelLyingWhollyUnderAnotherIsNotRedrawn) {
    LoggingPanel small("A", 1, 0, Rect(100, 100, 50, 50), 3);
    LoggingPanel big("B", 2, 0, Rect(0, 0, 300, 300), 4);
    LoggingPanel top("C", 3, 0, Rect(50, 50, 200, 200), 5);
    small.Open();
    big.Open();
    top.Open();
    small.paintClips.clear();
    big.paintClips.clear();
    top.Close();
    EXPECT_TRUE(small.paintClips.empty());
    ASSERT_EQ(big.paintClips.size(), 1u);
    EXPECT_EQ(big.paintClips[0], Rect(50, 50, 200, 200));
    EXPECT_EQ(At(120, 120), 4);
}

// Repainting an area fills what no panel covers with colour 0 and redraws
// each panel only in its part of the area; an empty area paints nothing, not
// even the pixel at its corner.
TEST_F(PanelDepth, RepaintAreaPaintsOnlyWhatTheAreaHolds) {
    struct Case {
        const char* name;
        Rect area;
        int corner;                 // the pixel at the area's corner afterwards
        std::vector<Rect> clips;    // how the panel was redrawn
    };
    const Case cases[] = {
        {"empty, beside the panel", Rect(200, 200, 0, 0), 9, {}},
        {"empty, on the panel", Rect(50, 50, 0, 5), 9, {}},
        {"beside the panel", Rect(150, 150, 100, 100), 0, {}},
        {"across the panel", Rect(50, 50, 100, 100), 3, {Rect(50, 50, 50, 50)}},
    };
    for (const Case& c : cases) {
        LoggingPanel a("A", 1, 0, Rect(0, 0, 100, 100), 3);
        a.Open();
        *PixelAddress(c.area.x, c.area.y) = 9;
        a.paintClips.clear();
        GamePanelManager.RepaintArea(c.area);
        EXPECT_EQ(At(c.area.x, c.area.y), c.corner) << c.name;
        EXPECT_EQ(a.paintClips, c.clips) << c.name;
        a.Close();
    }
}

// Redrawing starts at the panel above the stop panel (at the bottom one when
// none is given) and leaves out every panel whose part is covered.
TEST_F(PanelDepth, RedrawAreaStartsAboveTheStopPanel) {
    LoggingPanel a("A", 1, 0, Rect(0, 0, 200, 200), 3);
    LoggingPanel b("B", 2, 0, Rect(100, 0, 200, 200), 4);
    LoggingPanel c("C", 3, 0, Rect(400, 300, 50, 50), 5);
    a.Open();
    b.Open();
    c.Open();
    struct Case {
        Panel* stop;
        Rect area;
        std::vector<Rect> clipsA, clipsB, clipsC;
    };
    const Case cases[] = {
        {&a, Rect(0, 0, 640, 480), {}, {Rect(100, 0, 200, 200)}, {Rect(400, 300, 50, 50)}},
        {&b, Rect(0, 0, 640, 480), {}, {}, {Rect(400, 300, 50, 50)}},
        {nullptr, Rect(150, 50, 20, 20), {}, {Rect(150, 50, 20, 20)}, {}},  // A's part lies under B
        {nullptr, Rect(50, 50, 100, 20), {Rect(50, 50, 50, 20)}, {Rect(100, 50, 50, 20)}, {}},  // trimmed by B
    };
    for (const Case& k : cases) {
        a.paintClips.clear();
        b.paintClips.clear();
        c.paintClips.clear();
        GamePanelManager.RedrawArea(k.area, k.stop);
        EXPECT_EQ(a.paintClips, k.clipsA) << k.area;
        EXPECT_EQ(b.paintClips, k.clipsB) << k.area;
        EXPECT_EQ(c.paintClips, k.clipsC) << k.area;
    }
}

TEST_F(PanelDepth, ClosingWithoutRepaintLeavesTheScreen) {
    LoggingPanel a("A", 1, 0, Rect(0, 0, 200, 200), 3);
    LoggingPanel b("B", 2, DialogPanelState, Rect(100, 0, 200, 200), 4);
    LoggingPanel c("C", 3, PanelNoRepaintOnClose, Rect(400, 300, 20, 20), 5);
    a.Open();
    c.Open();
    b.Open();
    a.paintClips.clear();
    c.Close();  // not the top
    b.Close();
    EXPECT_TRUE(a.paintClips.empty());
    EXPECT_EQ(At(250, 100), 4);
    EXPECT_EQ(At(410, 310), 5);
    EXPECT_EQ(a.state & PanelActive, PanelActive);
}

// Panels above the given one trim the box by whole-width and whole-height
// strips; other overlaps leave it as it is.
TEST_F(PanelDepth, AreaHiddenTrimsByFullStrips) {
    struct Case {
        const char* name;
        Rect cover;
        Box box;
        bool hidden;
        Box trimmed;
    };
    const Case cases[] = {
        {"top strip", Rect(0, 0, 300, 50), Box::Init(10, 10, 99, 99), false, Box::Init(10, 50, 99, 99)},
        {"left strip", Rect(0, 0, 50, 300), Box::Init(10, 10, 99, 99), false, Box::Init(50, 10, 99, 99)},
        {"bottom strip", Rect(0, 80, 300, 100), Box::Init(10, 10, 99, 99), false, Box::Init(10, 10, 99, 79)},
        {"right strip", Rect(90, 0, 100, 300), Box::Init(10, 10, 99, 99), false, Box::Init(10, 10, 89, 99)},
        {"corner only", Rect(0, 0, 50, 50), Box::Init(10, 10, 99, 99), false, Box::Init(10, 10, 99, 99)},
        {"inside", Rect(40, 40, 10, 10), Box::Init(10, 10, 99, 99), false, Box::Init(10, 10, 99, 99)},
        {"apart", Rect(200, 200, 10, 10), Box::Init(10, 10, 99, 99), false, Box::Init(10, 10, 99, 99)},
        {"all of it", Rect(0, 0, 300, 300), Box::Init(10, 10, 99, 99), true, Box::Init(10, 10, 99, 99)},
        {"zero box", Rect(200, 200, 10, 10), Box::Init(0, 0, 0, 0), true, Box::Init(0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        LoggingPanel below("A", 1, 0, Rect(0, 0, 120, 120), 3);
        LoggingPanel cover("B", 2, 0, c.cover, 4);
        below.Open();
        cover.Open();
        Box box = c.box;
        EXPECT_EQ(GamePanelManager.IsAreaHidden(&below, box), c.hidden) << c.name;
        EXPECT_TRUE(BoxEquals(box, c.trimmed)) << c.name << ": " << box.left << "," << box.top << ","
                                               << box.right << "," << box.bottom;
        // Nothing above the top panel hides anything but the zero box.
        Box own = c.box;
        EXPECT_EQ(GamePanelManager.IsAreaHidden(&cover, own), BoxEquals(c.box, Box::Init(0, 0, 0, 0))) << c.name;
        cover.Close();
        below.Close();
    }
}

TEST_F(PanelDepth, TwoStripsTogetherHideTheArea) {
    LoggingPanel upper("A", 1, 0, Rect(0, 0, 200, 50), 3);
    LoggingPanel lower("B", 2, 0, Rect(0, 50, 200, 50), 4);
    upper.Open();
    lower.Open();
    Box box = Box::Init(10, 10, 99, 99);
    EXPECT_TRUE(GamePanelManager.IsAreaHidden(nullptr, box));
}

TEST_F(PanelDepth, OverlapCountsOnlyThePanelsAbove) {
    LoggingPanel a("A", 1, 0, Rect(0, 0, 100, 100), 3);
    LoggingPanel b("B", 2, 0, Rect(90, 90, 100, 100), 4);
    LoggingPanel c("C", 3, 0, Rect(300, 300, 10, 10), 5);
    a.Open();
    b.Open();
    c.Open();
    EXPECT_TRUE(GamePanelManager.IsPanelOverlapped(&a));
    EXPECT_FALSE(GamePanelManager.IsPanelOverlapped(&b));
    EXPECT_FALSE(GamePanelManager.IsPanelOverlapped(&c));
    EXPECT_TRUE(GamePanelManager.IsOverlapped(Rect(305, 305, 1, 1), nullptr));
    EXPECT_FALSE(GamePanelManager.IsOverlapped(Rect(305, 305, 1, 1), &c));
}

// A panel that goes while it is still open leaves the depth order.
TEST_F(PanelDepth, DestroyingAnOpenPanelTakesItOut) {
    LoggingPanel a("A", 1, 0, Rect(0, 0, 100, 100), 3);
    {
        LoggingPanel b("B", 2, 0, Rect(50, 50, 100, 100), 4);
        a.Open();
        b.Open();
    }
    EXPECT_EQ(DepthOrder(), (std::vector<Panel*>{&a}));
    EXPECT_EQ(a.state & PanelActive, PanelActive);
}

using PanelMessages = PanelTest;

TEST_F(PanelMessages, PostedMessageReachesTheTargetAndIsFetchedOnce) {
    LoggingPanel sender("S", 0x101, 0, Rect(0, 0, 50, 50), 3);
    LoggingPanel target("T", 0x202, 0, Rect(100, 0, 50, 50), 4);
    sender.Open();
    target.Open();
    EXPECT_TRUE(sender.PostMessage(0x202, 77, 88));
    const auto received = target.Events(PanelEventMessage);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].id, 77);
    EXPECT_TRUE(sender.Events(PanelEventMessage).empty());

    int from = 0, a = 0, b = 0;
    EXPECT_FALSE(sender.FetchMessage(from, a, b));
    EXPECT_TRUE(target.FetchMessage(from, a, b));
    EXPECT_EQ(from, 0x101);
    EXPECT_EQ(a, 77);
    EXPECT_EQ(b, 88);
    EXPECT_FALSE(target.FetchMessage(from, a, b));
    EXPECT_FALSE(GamePanelManager.FetchMessage(-1, from, a, b));
}

// A message to an id that no open panel has is delivered to nobody but kept;
// a later message overwrites it.
TEST_F(PanelMessages, MessageToAnAbsentIdIsStillFetchedOnce) {
    EXPECT_FALSE(GamePanelManager.PostMessage(1, 0x333, 5, 6));
    LoggingPanel late("L", 0x333, 0, Rect(0, 0, 50, 50), 3);
    late.Open();
    EXPECT_TRUE(late.Events(PanelEventMessage).empty());
    int from = 0, a = 0, b = 0;
    EXPECT_TRUE(late.FetchMessage(from, a, b));
    EXPECT_EQ(from, 1);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 6);
    EXPECT_FALSE(late.FetchMessage(from, a, b));

    GamePanelManager.PostMessage(1, 0x444, 1, 1);
    GamePanelManager.PostMessage(2, 0x555, 2, 2);
    EXPECT_FALSE(GamePanelManager.FetchMessage(0x444, from, a, b));
    EXPECT_TRUE(GamePanelManager.FetchMessage(0x555, from, a, b));
    EXPECT_EQ(from, 2);
}

}  // namespace
