// What the panel and event-loop tests share: a fresh 256-colour screen with
// the base window procedure and an empty panel manager, panels that fill
// themselves with a colour and log what they receive, and scripted input.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "baselib/control.h"
#include "baselib/draw.h"
#include "baselib/keyqueue.h"
#include "baselib/mouse.h"
#include "baselib/panel.h"
#include "baselib/panel_manager.h"
#include "baselib/platform.h"
#include "baselib/screen.h"
#include "host/headless.h"
#include "screen_fixture.h"

// One line per thing a panel received, in order: "A paint", "A 5", "A click
// 0xF001", "A tick".
inline std::vector<std::string> PanelLog;

class LoggingPanel : public Panel {
public:
    LoggingPanel(std::string name, int id, int state, Rect rect, int colour)
        : Panel(id, state, rect), name(std::move(name)), colour(colour) {}

    void PaintContents() override {
        paintClips.push_back(GetDrawClip());
        SetDrawMode(RasterCopy, colour, 0);
        ScreenDevice.DrawBox(0, 0, rect.w - 1, rect.h - 1, 0);
        PanelLog.push_back(name + " paint");
    }
    void OnEvent(PanelEvent& event) override {
        events.push_back(event);
        if (event.type == PanelEventActivated || event.type == PanelEventDeactivated)
            PanelLog.push_back(name + " " + std::to_string(event.type));
        if (event.type == PanelEventLeftClick || event.type == PanelEventRightClick)
            PanelLog.push_back(name + " click " + std::to_string(event.id));
    }
    void OnTick(PanelEvent&) override { ++ticks; }

    // The events of one type, in order.
    std::vector<PanelEvent> Events(int type) const {
        std::vector<PanelEvent> found;
        for (const PanelEvent& e : events)
            if (e.type == type) found.push_back(e);
        return found;
    }

    std::string name;
    int colour;
    std::vector<Rect> paintClips;
    std::vector<PanelEvent> events;
    int ticks = 0;
};

// A button that remembers how it was drawn.
class LoggingButton : public PushButton {
public:
    LoggingButton(int id, Rect rect) : PushButton(id, rect) {}
    void DrawState(int pressed) override { drawn.push_back(pressed); }
    std::vector<int> drawn;
};

class PanelTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        host::SetWindowProc(BaseWindowProc);
        SetColourMode(ColourMode256);
        ClearKeyQueue();
        ButtonState = 0;
        GamePanelManager = PanelManager{};
        GameMouse = Mouse{};
        PanelLog.clear();
    }
    void TearDown() override {
        while (GamePanelManager.top != nullptr) GamePanelManager.top->Close();
    }

    static void RunScript(const std::string& script) {
        std::string error;
        ASSERT_TRUE(host::headless::LoadScript(script, error)) << error;
    }
    // Polls until a mouse event is delivered (or gives up): the event, with
    // type 0 when none came.
    static PanelEvent PollForMouse(int polls = 400) {
        PanelEvent event;
        for (int i = 0; i < polls; ++i) {
            if (PollEvent(event) && (event.type == PanelEventLeftClick || event.type == PanelEventRightClick))
                return event;
        }
        return PanelEvent{};
    }
    // Pumps until the mouse buttons are up and the script has run out.
    static void Settle() {
        for (int i = 0; i < 2000 && !(host::headless::ScriptFinished() && ButtonState == 0); ++i) PumpMessages();
    }
};

inline bool operator==(const Rect& a, const Rect& b) { return RectEquals(a, b); }
inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << ")";
}
