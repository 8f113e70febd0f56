// The panels on the map: presses in the edge zones scroll while the button
// is held, presses on cities and right clicks end the player's wait, the
// cursor keys scroll, the panel is dragged by whole columns, and the command
// panel is minimised into the corner panel and restored.
#include <gtest/gtest.h>

#include "baselib/keyqueue.h"
#include "baselib/panel_manager.h"
#include "baselib/platform.h"
#include "baselib/primitives.h"
#include "screens/corner_panel.h"
#include "ui/dialog_result.h"
#include "tests/screens/map_fixture.h"

namespace {

// A stand-in for the command panel: its size and place, a plain face.
class PlainCommandPanel : public MapPanel {
public:
    PlainCommandPanel() { Setup(1, PanelNoRaiseOnClick | PanelNoRepaintOnClose, 640 - 304, 32, 272, 304); }
    void PaintContents() override {
        const int mode = GetColourMode();
        SetColourMode(ColourMode16);
        SetDrawMode(RasterCopy, 3, 0);
        DrawBox(0, 0, 271, 303, BoxFill);
        SetDrawMode(RasterCopy, 15, 0);
        DrawBox(0, 0, 271, 303, BoxOutline);
        SetColourMode(mode);
    }
};

// The restore button's pictures, 20 x 20 in 24-pixel rows: a raised grey
// square (sunken when pressed) with a window sign.
void WriteButtonPictures() {
    for (int pressed = 0; pressed < 2; ++pressed) {
        uint8_t picture[240] = {};
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const bool light = x == 0 || y == 0, dark = x == 19 || y == 19;
                const bool sign = x >= 5 && x <= 14 && y >= 5 && y <= 14 && (x == 5 || x == 14 || y == 5 || y == 7 || y == 14);
                const int colour = sign ? 1 : (light ? (pressed ? 8 : 15) : (dark ? (pressed ? 15 : 8) : 7));
                for (int k = 0; k < 4; ++k)
                    if (colour & (1 << k)) picture[y * 12 + (x / 8) * 4 + k] |= static_cast<uint8_t>(0x80 >> (x % 8));
            }
        GraphMem.Write(12960 + 240 * pressed, picture, sizeof picture);
    }
}

class MapPanelTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        WriteButtonPictures();
        SetCommandPanel(&command_);
        ResidentCornerPanel.Build();
        ResetMapView();
        MapScroll = {5, 48};
        DrawMapView();
        command_.Open();
        command_.Draw();
    }
    void TearDown() override {
        command_.Close();
        ResidentCornerPanel.Close();
        SetCommandPanel(nullptr);
        ResidentCornerPanel.DestroyButton();
        MapTest::TearDown();
    }
    // The pointer down at a point, as the press reaches the panel.
    static PanelEvent Press(int x, int y) {
        host::headless::MovePointer(x, y);
        host::headless::ButtonDown(x, y);
        PumpMessages();
        PumpMessages();
        PanelEvent event;
        event.type = PanelEventLeftClick;
        event.id = NoTaker;
        return event;
    }
    static void Release(int x, int y) {
        host::headless::ButtonUp(x, y);
        PumpMessages();
    }
    PlainCommandPanel command_;
};

TEST_F(MapPanelTest, AHeldPressInACornerScrollsDiagonallyToTheEdge) {
    const std::vector<uint8_t> panelBefore = [&] {
        std::vector<uint8_t> p(272 * 304);
        ScreenCanvas.GetImage256(336, 32, 272, 304, p.data());
        return p;
    }();
    PanelEvent event = Press(3, 3);
    EXPECT_EQ(command_.OnLeftClick(event), 0) << "an edge press is not taken";
    EXPECT_EQ(MapScroll.stripX, 0);
    EXPECT_EQ(MapScroll.y, 0);
    Release(3, 3);
    std::vector<uint8_t> panelAfter(272 * 304);
    ScreenCanvas.GetImage256(336, 32, 272, 304, panelAfter.data());
    EXPECT_EQ(panelAfter, panelBefore) << "the panel was put back";
    EXPECT_EQ(DialogResult.result, kNoDialogResult);
    ExpectFrame("panel-after-edge-scroll");
}

TEST_F(MapPanelTest, APressReleasedAtOnceScrollsOneStep) {
    host::headless::MovePointer(630, 470);
    host::headless::Click(630, 470);
    PumpMessages();
    PanelEvent event;
    event.type = PanelEventLeftClick;
    command_.OnLeftClick(event);
    EXPECT_EQ(MapScroll.stripX, 6);
    EXPECT_EQ(MapScroll.y, 64);
}

TEST_F(MapPanelTest, CitiesAndRightClicksEndTheWait) {
    MapScroll = {5, 0};
    DrawMapView();
    // The top zone is no zone while the origin is 0: the press tests cities.
    PanelEvent event = Press(320, 5);
    EXPECT_EQ(command_.OnLeftClick(event), 0);
    EXPECT_EQ(MapScroll.y, 0);
    EXPECT_EQ(DialogResult.result, kNoDialogResult);
    Release(320, 5);
    const Point luoyang = GetCityMapPos(11);
    event = Press(luoyang.x - 80 + 10, luoyang.y + 10);
    EXPECT_EQ(command_.OnLeftClick(event), 0);
    EXPECT_EQ(DialogResult.result, 11);
    EXPECT_EQ(DialogResult.done, 0);
    Release(luoyang.x - 70, luoyang.y + 10);
    command_.OnRightClick(event);
    EXPECT_EQ(DialogResult.done, 1) << "the wait returns 0xFFFF";
    // The same through the player's wait.
    const std::string script = "click " + std::to_string(luoyang.x - 70) + " " + std::to_string(luoyang.y + 10) +
                               "\nwait 50\nclick 100 300 right\n";
    std::string error;
    ASSERT_TRUE(host::headless::LoadScript(script, error)) << error;
    EXPECT_EQ(WaitDialogResult(), 11);
    EXPECT_EQ(WaitDialogResult(), 0xFFFF);
    // A press and its release in one instant, landing on each read of a
    // poll, choose the city too; the right click long after ends a wait
    // that passed the tap by.
    for (const char* wait : {"wait 20\n", "wait 21\n", "wait 22\n"}) {
        const std::string tap = std::string(wait) + "tap " + std::to_string(luoyang.x - 70) + " " +
                                std::to_string(luoyang.y + 10) + "\nwait 500\nclick 100 300 right\n";
        ASSERT_TRUE(host::headless::LoadScript(tap, error)) << error;
        EXPECT_EQ(WaitDialogResult(), 11) << wait;
        while (!host::headless::ScriptFinished()) PumpMessages();
        DiscardInput(2);
    }
}

TEST_F(MapPanelTest, CursorKeysScrollWhileEdgeScrollingIsOn) {
    PanelEvent key;
    key.type = PanelEventKey;
    key.id = KeyDown;
    EXPECT_EQ(command_.OnKey(key), 1);
    EXPECT_EQ(MapScroll.y, 48) << "off while the loop is not waiting";
    EdgeScrollEnabled = true;
    command_.OnKey(key);
    EXPECT_EQ(MapScroll.y, 64);
    key.id = KeyLeft;
    for (int i = 0; i < 7; ++i) command_.OnKey(key);
    EXPECT_EQ(MapScroll.stripX, 0) << "no step past the edge";
    key.id = KeyRight;
    command_.OnKey(key);
    EXPECT_EQ(MapScroll.stripX, 1);
    const std::vector<uint8_t> shown = host::headless::CurrentFrame().pixels;
    command_.Close();
    DrawMapView();
    command_.Open();
    command_.Draw();
    EXPECT_EQ(host::headless::CurrentFrame().pixels, shown);
}

TEST_F(MapPanelTest, DraggingMovesByWholeColumns) {
    const std::vector<uint8_t> before = host::headless::CurrentFrame().pixels;
    for (const auto& [move, expectedX] : {std::pair{7, 336}, std::pair{8, 352}}) {
        const Point start(command_.position.x + 100, 300);
        host::headless::MovePointer(start.x, start.y);
        host::headless::ButtonDown(start.x, start.y);
        PumpMessages();
        PumpMessages();
        // The move and the release come while the drag polls the mouse.
        const std::string later = "wait 20\nmove " + std::to_string(start.x + move) + " " + std::to_string(start.y + 5) +
                                  "\nwait 20\nup " + std::to_string(start.x + move) + " " + std::to_string(start.y + 5) + "\n";
        std::string error;
        ASSERT_TRUE(host::headless::LoadScript(later, error)) << error;
        command_.DragWithMouse();
        EXPECT_EQ(command_.position.x, expectedX) << move;
        EXPECT_EQ(command_.position.y, move == 7 ? 37 : 42);
    }
    command_.MoveTo(336, 32);
    EXPECT_EQ(host::headless::CurrentFrame().pixels, before) << "the outlines are wiped and the map redrawn";
}

TEST_F(MapPanelTest, TheCommandPanelIsMinimisedAndRestored) {
    MinimizeCommandPanel();
    EXPECT_FALSE(command_.state & PanelOpen);
    ASSERT_TRUE(ResidentCornerPanel.state & PanelOpen);
    EXPECT_EQ(ResidentCornerPanel.position.x, 576);
    EXPECT_EQ(ResidentCornerPanel.position.y, 32);
    ResidentCornerPanel.Draw();
    ExpectFrame("corner-panel-minimised");
    // The corner's button ends the player's wait; the loop then brings the
    // panel back.
    std::string error;
    ASSERT_TRUE(host::headless::LoadScript("click 586 42\n", error)) << error;
    EXPECT_EQ(WaitDialogResult(), 0xFFFF);
    ResidentCornerPanel.Close();
    command_.Open();
    command_.Draw();
    ExpectFrame("command-panel-restored");
}

}  // namespace

namespace {

TEST_F(MapPanelTest, AFlagUnderTheOpenPanelChangesOnlyThePicture) {
    // A city whose flag lies under the command panel at this origin.
    CityProfileTable[46].mapX = 16 * 5 + 400;
    CityProfileTable[46].mapY = 48 + 200;
    std::vector<uint8_t> panel(272 * 304), after(272 * 304);
    ScreenCanvas.GetImage256(336, 32, 272, 304, panel.data());
    const std::vector<uint8_t> picture(MGMem.pointer, MGMem.pointer + MapPictureBytes());
    Own(47, 7, 9);
    UpdateCityFlag(47);
    ScreenCanvas.GetImage256(336, 32, 272, 304, after.data());
    EXPECT_EQ(after, panel);
    EXPECT_NE(std::vector<uint8_t>(MGMem.pointer, MGMem.pointer + MapPictureBytes()), picture);
    // Closing the panel shows the map with the flag.
    command_.Close();
    const std::vector<uint8_t> shown = host::headless::CurrentFrame().pixels;
    DrawMapView();
    EXPECT_EQ(host::headless::CurrentFrame().pixels, shown);
}

TEST_F(MapPanelTest, ScrollingToWhereTheMapIsStillLiftsThePanelAndTheInfoPanel) {
    // The info panel shows only while the command panel is closed: the
    // corner panel stands in for it.
    MinimizeCommandPanel();
    ResidentCornerPanel.Draw();
    ShowInfoPanel(InfoPanelAll);
    ASSERT_TRUE(InfoPanelShown);
    const std::vector<uint8_t> before = host::headless::CurrentFrame().pixels;
    ScrollMapTo(MapScroll.stripX, MapScroll.y);
    EXPECT_TRUE(InfoPanelShown);
    EXPECT_EQ(host::headless::CurrentFrame().pixels, before);
}

}  // namespace
