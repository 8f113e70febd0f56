// The panel manager keeps the open panels in depth order, repaints what a
// closing or moving panel uncovers, holds the one posted-message slot, and
// turns mouse buttons, keys and the 20 Hz tick into panel events offered to
// the panels from the top down. WaitEvent is the program's one event wait.
//
//   PanelEventType, PanelEvent
//   PanelManager (Open, Close, BringToFront, RepaintArea, RedrawArea, IsAreaHidden,
//                 IsOverlapped, IsPanelOverlapped, PostMessage, FetchMessage, IsOpen,
//                 Bottom, Forget)
//   GamePanelManager, WaitEvent, PollEvent, PollMouseEvent, PollKeyEvent, PollTickEvent
#pragma once

#include <cstdint>

#include "baselib/geometry.h"

class Panel;

enum PanelEventType : int {
    PanelEventNone = 0,
    PanelEventLeftClick = 1,
    PanelEventRightClick = 2,
    PanelEventKey = 3,
    PanelEventPainted = 4,
    PanelEventActivated = 5,
    PanelEventDeactivated = 6,
    PanelEventTick = 7,
    PanelEventMessage = 8,
};

// The id of a mouse event before anyone has taken it.
constexpr int NoTaker = 0xFFFF;

struct PanelEvent {
    int type = PanelEventNone;
    // The taker's id for input events, the key code for key events, the
    // first value of a posted message.
    int id = 0;
    int tick = 0;
    // The pointer, relative to the drawing origin of the panel receiving it.
    int x = 0;
    int y = 0;
};

class PanelManager {
public:
    void Open(Panel* panel);
    void Close(Panel* panel);
    void BringToFront(Panel* panel);
    // Fills the part of a screen area that no panel covers with colour 0 and
    // redraws the panels' parts of it. Leaves the drawing origin, clip and
    // draw mode as it set them.
    void RepaintArea(const Rect& rect);
    // Redraws the panels above the stop panel (all when none), each only in
    // its part of the area that the panels above it leave uncovered.
    void RedrawArea(const Rect& rect, Panel* stopPanel);
    // Whether the panels above the given one (all when none) cover the box;
    // the box is trimmed in place to the part still to paint.
    bool IsAreaHidden(Panel* panel, Box& box);
    bool IsOverlapped(const Rect& rect, Panel* stopPanel);
    bool IsPanelOverlapped(Panel* panel);
    // Stores the message (overwriting an earlier one) and sends it to the
    // open panels with the target id; true when one received it.
    bool PostMessage(int senderId, int targetId, int a, int b);
    // True once for a message stored for the target.
    bool FetchMessage(int targetId, int& sender, int& a, int& b);
    bool IsOpen(const Panel* panel) const;
    Panel* Bottom() const;
    // Takes a panel that is being destroyed out of the depth order, with no
    // events and no repaint.
    void Forget(Panel* panel);

    Panel* top = nullptr;
    // The tick value at which the next tick event fires.
    uint64_t nextTick = 0;
    // While set, every poll draws one random number.
    int stirRandom = 1;
    int messageSender = 0;
    int messageTarget = -1;  // -1: no message
    int messageA = 0;
    int messageB = 0;

private:
    void LinkOnTop(Panel* panel);
    void LinkBelowStaysAbove(Panel* panel);
    void Unlink(Panel* panel);
};

extern PanelManager GamePanelManager;

// Polls until an event was delivered, with the drawing state kept.
void WaitEvent(PanelEvent& event);
// One poll: the mouse, then a key, then the tick; true when one delivered.
bool PollEvent(PanelEvent& event);
bool PollMouseEvent(PanelEvent& event);
bool PollKeyEvent(PanelEvent& event);
bool PollTickEvent(PanelEvent& event);
