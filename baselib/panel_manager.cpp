/*
 * Keeps the open panels linked from top downwards, repaints what a change of depth uncovers, and
 * delivers input, ticks and messages. Open, Close and BringToFront relink the list and, when the
 * top changes, move PanelActive with deactivated and activated events. PollEvent tries the mouse,
 * then the keyboard, then the tick; input goes from the top down until a panel takes it or a modal
 * one stops it. Repainting goes from the bottom up, so higher panels are painted over lower ones.
 */
#include "baselib/panel_manager.h"

#include <vector>

#include "baselib/draw.h"
#include "baselib/keyboard.h"
#include "baselib/mouse.h"
#include "baselib/panel.h"
#include "baselib/platform.h"
#include "baselib/random.h"
#include "baselib/screen.h"

PanelManager GamePanelManager;

namespace {

int TickNow() { return static_cast<int>(GetTick()); }

// Sends a painted, activated or deactivated event to a panel.
void SendStateEvent(Panel* panel, int type) {
    PanelEvent event;
    event.type = type;
    event.id = panel->id;
    event.tick = TickNow();
    panel->SendEvent(event);
}

// Makes the panel's drawing context current and puts the pointer, relative
// to it, into the event.
void SelectPanelForEvent(Panel* panel, PanelEvent& event) {
    panel->SelectDrawing();
    Point pointer(0, 0);
    GameMouse.PositionRelative(pointer);
    event.x = pointer.x;
    event.y = pointer.y;
}

// Four zeros stand for an empty box: edges are inclusive, so equal edges still enclose a pixel.
bool IsZeroBox(const Box& box) { return box.left == 0 && box.top == 0 && box.right == 0 && box.bottom == 0; }

// Left 10 and right 19 give a width of 10, as both edges belong to the box.
Rect RectFromBox(const Box& box) { return Rect(box.left, box.top, box.right - box.left + 1, box.bottom - box.top + 1); }

// Keeps the drawing state of the caller around the manager's work.
class KeepDrawingState {
public:
    KeepDrawingState() : saved_(SaveDrawingState()) {}
    ~KeepDrawingState() { RestoreDrawingState(saved_); }
    KeepDrawingState(const KeepDrawingState&) = delete;
    KeepDrawingState& operator=(const KeepDrawingState&) = delete;

private:
    DrawingStateRecord* saved_;
};

}  // namespace

bool PanelManager::IsOpen(const Panel* panel) const {
    for (const Panel* p = top; p != nullptr; p = p->below)
        if (p == panel) return true;
    return false;
}

Panel* PanelManager::Bottom() const {
    Panel* p = top;
    while (p != nullptr && p->below != nullptr) p = p->below;
    return p;
}

void PanelManager::LinkOnTop(Panel* panel) {
    panel->above = nullptr;
    panel->below = top;
    if (top != nullptr) top->above = panel;
    top = panel;
}

// Below the last of the stays-above panels at the top.
void PanelManager::LinkBelowStaysAbove(Panel* panel) {
    // The list must not be empty and its top must be a stays-above panel, which Open and
    // BringToFront test first. With A and B staying above and C normal, adding D gives A, B, D, C.
    Panel* last = top;
    while (last->below != nullptr && (last->below->state & PanelStaysAbove) != 0) last = last->below;
    panel->above = last;
    panel->below = last->below;
    if (last->below != nullptr) last->below->above = panel;
    last->below = panel;
}

void PanelManager::Unlink(Panel* panel) {
    // A panel that is not linked has nothing above it either, so top moves only if it is this very
    // panel.
    if (panel->above != nullptr)
        panel->above->below = panel->below;
    else if (top == panel)
        top = panel->below;
    if (panel->below != nullptr) panel->below->above = panel->above;
    panel->above = nullptr;
    panel->below = nullptr;
}

// Runs from the panel's destructor, when the derived part is already gone, so it sends no events
// and repaints nothing. The next panel down becomes active silently.
void PanelManager::Forget(Panel* panel) {
    if (!IsOpen(panel)) return;
    const bool wasTop = panel == top;
    Unlink(panel);
    panel->state &= ~(PanelActive | PanelOpen);
    if (wasTop && top != nullptr) top->state |= PanelActive;
}

void PanelManager::Open(Panel* panel) {
    if (panel == nullptr) return;
    if (IsOpen(panel)) {
        BringToFront(panel);
        return;
    }
    KeepDrawingState keep;
    // A normal panel opened under a stays-above top does not become active: the top keeps
    // PanelActive and neither gets an event.
    if (top != nullptr && (top->state & PanelStaysAbove) != 0 && (panel->state & PanelStaysAbove) == 0) {
        LinkBelowStaysAbove(panel);
        panel->state &= ~PanelActive;
        // Repainting the area instead of drawing the panel alone lets the panels above it be
        // painted over it again.
        RepaintArea(panel->OnScreenRect());
        return;
    }
    if (top != nullptr) {
        top->state &= ~PanelActive;
        SendStateEvent(top, PanelEventDeactivated);
    }
    LinkOnTop(panel);
    panel->state |= PanelActive;
    SendStateEvent(panel, PanelEventActivated);
    panel->Draw();
}

void PanelManager::Close(Panel* panel) {
    if (panel == nullptr || !IsOpen(panel)) return;
    KeepDrawingState keep;
    // The area and the repaint flag are read before the deactivated event, whose handler can
    // change the panel.
    const Rect area = panel->OnScreenRect();
    const bool repaint = (panel->state & PanelNoRepaintOnClose) == 0;
    if (panel != top) {
        Unlink(panel);
        if (repaint) RepaintArea(area);
        return;
    }
    panel->state &= ~PanelActive;
    SendStateEvent(panel, PanelEventDeactivated);
    // Unlinked before the repaint, which would otherwise draw the closing panel again.
    Unlink(panel);
    if (repaint) RepaintArea(area);
    if (top != nullptr) {
        top->state |= PanelActive;
        SendStateEvent(top, PanelEventActivated);
    }
}

void PanelManager::BringToFront(Panel* panel) {
    if (top == nullptr || panel == top || !IsOpen(panel)) return;
    KeepDrawingState keep;
    if ((top->state & PanelStaysAbove) == 0 || (panel->state & PanelStaysAbove) != 0) {
        // Measured before relinking: once the panel is on top, nothing counts as covering it and
        // it would not be redrawn.
        const bool overlapped = IsPanelOverlapped(panel);
        top->state &= ~PanelActive;
        SendStateEvent(top, PanelEventDeactivated);
        Unlink(panel);
        LinkOnTop(panel);
        panel->state |= PanelActive;
        SendStateEvent(panel, PanelEventActivated);
        if (overlapped) panel->Draw();
        return;
    }
    Unlink(panel);
    LinkBelowStaysAbove(panel);
    RepaintArea(panel->OnScreenRect());
}

bool PanelManager::IsOverlapped(const Rect& rect, Panel* stopPanel) {
    // Only the panels above stopPanel are tested; null tests the whole list.
    for (Panel* p = top; p != nullptr && p != stopPanel; p = p->below) {
        Rect overlap(0, 0, 0, 0);
        RectIntersect(overlap, rect, p->OnScreenRect());
        if (!overlap.IsEmpty()) return true;
    }
    return false;
}

bool PanelManager::IsPanelOverlapped(Panel* panel) { return IsOverlapped(panel->OnScreenRect(), panel); }

// Trims box by each panel above the given one; null starts at the bottom and tests the screen
// behind all panels. When the result is false, box holds the part still to be painted.
bool PanelManager::IsAreaHidden(Panel* panel, Box& box) {
    if (IsZeroBox(box)) return true;
    for (Panel* p = panel != nullptr ? panel->above : Bottom(); p != nullptr; p = p->above) {
        const Box cover = Box::FromRect(p->OnScreenRect());
        // Full cover has to end here: trimming by it would leave an inverted box, not the zero box
        // tested for at the end.
        if (BoxContainsBox(cover, box)) return true;
        Box overlap;
        BoxIntersect(overlap, cover, box);
        if (IsZeroBox(overlap)) continue;
        // Only strips across the whole width or height trim the box; other
        // overlaps are painted over by the panel above afterwards.
        const bool topLeft = overlap.left == box.left && overlap.top == box.top;
        const bool bottomRight = overlap.right == box.right && overlap.bottom == box.bottom;
        const bool fullWidth = overlap.left == box.left && overlap.right == box.right;
        const bool fullHeight = overlap.top == box.top && overlap.bottom == box.bottom;
        // With box (10, 10) to (99, 99), an overlap (10, 10) to (99, 29) is a strip along the top
        // and moves box.top to 30. An overlap in the middle matches no case and leaves the box
        // whole.
        if (topLeft && fullWidth)
            box.top = overlap.bottom + 1;
        else if (topLeft && fullHeight)
            box.left = overlap.right + 1;
        else if (bottomRight && fullWidth)
            box.bottom = overlap.top - 1;
        else if (bottomRight && fullHeight)
            box.right = overlap.left - 1;
    }
    return IsZeroBox(box);
}

void PanelManager::RedrawArea(const Rect& rect, Panel* stopPanel) {
    KeepDrawingState keep;
    // stopPanel itself is not drawn, only those above it.
    for (Panel* p = stopPanel != nullptr ? stopPanel->above : Bottom(); p != nullptr; p = p->above) {
        Rect part(0, 0, 0, 0);
        RectIntersect(part, rect, p->OnScreenRect());
        Box visible = Box::FromRect(part);
        // The call also shrinks visible, which then becomes the clip for this one Draw.
        if (IsAreaHidden(p, visible)) continue;
        p->SetClipRect(RectFromBox(visible));
        p->Draw();
    }
}

void PanelManager::RepaintArea(const Rect& rect) {
    Box uncovered = Box::FromRect(rect);
    if (!rect.IsEmpty() && !IsAreaHidden(nullptr, uncovered)) {
        GameMouse.Hide();
        // The background is drawn in screen coordinates, so a panel's origin and clip must be
        // replaced first. Nothing is restored here; Open, Close and BringToFront hold a
        // KeepDrawingState around the call.
        SetDrawOrigin(0, 0);
        SetDrawClip(FullScreenRect());
        SetDrawMode(RasterCopy, 0, 0);
        ScreenDevice.DrawBoxArea(uncovered, 0);
        GameMouse.Show();
    }
    RedrawArea(rect, nullptr);
}

bool PanelManager::PostMessage(int senderId, int targetId, int a, int b) {
    // There is one slot, so a new message replaces one not yet fetched. It is filled before the
    // events go out, so that a handler can fetch it at once.
    messageSender = senderId;
    messageTarget = targetId;
    messageA = a;
    messageB = b;
    // Handlers may open and close panels: the receivers are taken first.
    std::vector<Panel*> receivers;
    for (Panel* p = top; p != nullptr; p = p->below)
        if ((p->id & MessageIdMask) == targetId) receivers.push_back(p);
    bool received = false;
    for (Panel* p : receivers) {
        // IsOpen only compares addresses, so it can be asked about a panel that an earlier handler
        // deleted.
        if (!IsOpen(p)) continue;
        PanelEvent event;
        event.type = PanelEventMessage;
        event.id = a;
        event.tick = TickNow();
        p->SendEvent(event);
        received = true;
    }
    return received;
}

bool PanelManager::FetchMessage(int targetId, int& sender, int& a, int& b) {
    if (messageTarget == -1 || messageTarget != targetId) return false;
    sender = messageSender;
    a = messageA;
    b = messageB;
    // -1 marks the slot as empty, so a message can be fetched once.
    messageTarget = -1;
    return true;
}

void WaitEvent(PanelEvent& event) {
    KeepDrawingState keep;
    // A tick ends the wait as well, so this returns even when there is no input.
    while (!PollEvent(event)) {
    }
}

bool PollEvent(PanelEvent& event) {
    // While stirRandom is set, the random sequence also depends on how often events are polled.
    if (GamePanelManager.stirRandom) NextRandom();
    event.type = PanelEventNone;
    // The first success ends the chain, so a taken click or key leaves the tick to a later poll.
    return PollMouseEvent(event) || PollKeyEvent(event) || PollTickEvent(event);
}

bool PollMouseEvent(PanelEvent& event) {
    int x = 0, y = 0, left = 0, right = 0;
    ReadMousePressRelative(x, y, left, right);
    event.id = NoTaker;
    if (!left && !right) return false;
    event.tick = TickNow();
    for (Panel* p = GamePanelManager.top; p != nullptr; p = p->below) {
        // Done anew for each panel, since the coordinates are relative to the one being asked.
        SelectPanelForEvent(p, event);
        if (left) {
            event.type = PanelEventLeftClick;
            if (p->OnLeftClick(event)) {
                p->SendEvent(event);
                return true;
            }
        }
        // With both buttons down, the right one is offered only if this panel declined the left.
        if (right) {
            event.type = PanelEventRightClick;
            if (p->OnRightClick(event)) {
                p->SendEvent(event);
                return true;
            }
        }
        // A modal panel ends the search even when it took nothing, so a click beside a dialog does
        // not reach the panels below.
        if ((p->state & PanelModal) != 0) return false;
    }
    return false;
}

bool PollKeyEvent(PanelEvent& event) {
    const uint16_t key = GameKeyboard.PollKey();
    if (key == 0) return false;
    // The key travels in id, the field in which clicks report their taker.
    event.id = key;
    event.tick = TickNow();
    event.type = PanelEventKey;
    for (Panel* p = GamePanelManager.top; p != nullptr; p = p->below) {
        if (p->OnKey(event)) {
            p->SendEvent(event);
            return true;
        }
        if ((p->state & PanelModal) != 0) return false;
    }
    return false;
}

bool PollTickEvent(PanelEvent& event) {
    const uint64_t now = GetTick();
    if (now < GamePanelManager.nextTick) return false;
    // Missed ticks are not made up: nextTick 100 and now 105 give one event and set nextTick to
    // 106.
    GamePanelManager.nextTick = now + 1;
    event.type = PanelEventTick;
    event.tick = static_cast<int>(now);
    // Handlers may open and close panels: the panels are taken first, and each
    // gets the tick only while it is still open.
    std::vector<Panel*> panels;
    for (Panel* p = GamePanelManager.top; p != nullptr; p = p->below) panels.push_back(p);
    for (Panel* p : panels) {
        if (!GamePanelManager.IsOpen(p)) continue;
        SelectPanelForEvent(p, event);
        p->OnTick(event);
    }
    return true;
}
