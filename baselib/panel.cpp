/*
 * Keeps a panel's linked list of children, its geometry and its drawing context, and passes
 * drawing and input on to the children. Open and Close set the open bit here and leave depth
 * order, activation and repainting to GamePanelManager. Draw, OnLeftClick and SendEvent work
 * between SaveDrawingState and RestoreDrawingState, because SelectDrawing replaces the draw
 * origin, the clip and the mouse origin. Children are drawn first to last and offered input last
 * to first, so the one painted last is asked first.
 */
#include "baselib/panel.h"

#include <new>

#include "baselib/draw.h"
#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "baselib/platform.h"
#include "baselib/screen.h"

namespace {

// Lets go of every child: each keeps no links to a panel that is going.
void DetachChildren(Panel& panel) {
    Control* child = panel.firstChild;
    while (child != nullptr) {
        // Read before the links are cleared, or the walk would end after one child.
        Control* following = child->next;
        child->parent = nullptr;
        child->previous = nullptr;
        child->next = nullptr;
        child = following;
    }
    panel.firstChild = nullptr;
    panel.lastChild = nullptr;
}

}  // namespace

Panel::~Panel() {
    // The manager's list holds plain pointers, so an open panel must leave it before its memory
    // goes.
    if (GamePanelManager.IsOpen(this)) GamePanelManager.Forget(this);
    DetachChildren(*this);
}

void Panel::Init() {
    Control::Init();
    DetachChildren(*this);
    state = 0;
    position = Point(0, 0);
    topLeft = Point(0, 0);
    extent = Point(0, 0);
    clip.reset();
}

void Panel::InitRect(int newId, int newState, const Rect& r) { InitBounds(newId, newState, r.x, r.y, r.w, r.h); }

void Panel::InitBounds(int newId, int newState, int x, int y, int w, int h) {
    Init();
    Setup(newId, newState, x, y, w, h);
}

void Panel::Setup(int newId, int newState, int x, int y, int w, int h) {
    id = newId | PanelIdMark;
    state = newState;
    position = Point(x, y);
    rect = Rect(0, 0, w, h);
    topLeft = Point(0, 0);
    extent = Point(w, h);
}

void Panel::Destroy() {
    clip.reset();
    Control::Destroy();
}

void Panel::DestroyAndFree(int flags) {
    Destroy();
    if ((flags & 1) != 0) delete this;
}

void Panel::SetClipRect(const Rect& r) { clip.reset(new (std::nothrow) Rect(r)); }

void Panel::SetClipBounds(int x, int y, int w, int h) { SetClipRect(Rect(x, y, w, h)); }

void Panel::AddChild(Control* control) {
    if (control == nullptr) return;
    // Unlinking first keeps a control in one child list at a time.
    if (control->parent != nullptr) control->parent->RemoveChild(control);
    // A child panel's position becomes the offset in its rect, and position then repeats the
    // parent's. A child set up at (10, 20) in a top-level parent at (100, 50) gets rect.x 10,
    // rect.y 20 and position (100, 50), and appears at (110, 70).
    if (auto* panel = dynamic_cast<Panel*>(control)) {
        panel->rect.x = panel->position.x;
        panel->rect.y = panel->position.y;
        panel->position = position;
    }
    control->parent = this;
    control->previous = lastChild;
    control->next = nullptr;
    if (lastChild != nullptr)
        lastChild->next = control;
    else
        firstChild = control;
    lastChild = control;
}

int Panel::RemoveChild(Control* control) {
    if (control == nullptr || control->parent != this) return 0;
    if (lastChild == control) lastChild = control->previous;
    if (firstChild == control) firstChild = control->next;
    if (control->previous != nullptr) control->previous->next = control->next;
    if (control->next != nullptr) control->next->previous = control->previous;
    control->parent = nullptr;
    control->previous = nullptr;
    control->next = nullptr;
    return 0;
}

int Panel::Open() {
    if (id == 0) return 0;
    if ((state & PanelOpen) != 0) {
        BringToFront();
        return 1;
    }
    // Marked before the manager runs, so the activation handler and the first Draw already see the
    // panel as open.
    state |= PanelOpen;
    GamePanelManager.Open(this);
    return 1;
}

int Panel::Close() {
    if ((state & PanelOpen) == 0) return 0;
    GamePanelManager.Close(this);
    state &= ~PanelOpen;
    // This must stay the last use of the panel, which may no longer exist after it.
    if ((state & PanelDeleteOnClose) != 0) DestroyAndFree(1);
    return 1;
}

void Panel::BringToFront() { GamePanelManager.BringToFront(this); }

Rect Panel::OnScreenRect() const {
    Rect screen(0, 0, 0, 0);
    RectPlusPoint(screen, rect, position);
    // position already includes the parent's position, so only the rect offsets of the ancestors
    // are added; Setup leaves those of a top-level panel at 0.
    for (const Panel* ancestor = parent; ancestor != nullptr; ancestor = ancestor->parent)
        RectPlusPoint(screen, screen, Point(ancestor->rect.x, ancestor->rect.y));
    return screen;
}

void Panel::SelectDrawing() {
    Rect screen = OnScreenRect();
    // Both origins come from the rect before it is clipped. Taken afterwards, they would shift the
    // panel's coordinates whenever the clip cuts off its left or top.
    SetDrawOrigin(screen.x, screen.y);
    GameMouse.origin = Point(screen.x, screen.y);
    if (clip) screen.IntersectAssign(*clip);
    SetDrawClip(screen);
}

void Panel::Draw() {
    DrawingStateRecord* saved = SaveDrawingState();
    GameMouse.Hide();
    SelectDrawing();
    PaintContents();
    DeferBlits(0);
    for (Control* child = firstChild; child != nullptr; child = child->next) {
        if (auto* panel = dynamic_cast<Panel*>(child)) {
            // Copied again at each draw, so that child panels follow a parent that has moved.
            panel->position = position;
            Rect childClip(0, 0, 0, 0);
            // Passing this panel's clip on keeps a partial repaint within the requested area in
            // nested panels too.
            if (clip)
                childClip = *clip;
            else
                RectPlusPoint(childClip, rect, position);
            panel->SetClipRect(childClip);
        }
        child->Draw();
    }
    DeferBlits(1);
    PanelEvent painted;
    painted.type = PanelEventPainted;
    painted.id = id;
    painted.tick = static_cast<int>(GetTick());
    SendEvent(painted);
    // Dropped only after the painted event, whose handler still draws within it; kept any longer,
    // it would cut the next full draw.
    clip.reset();
    GameMouse.Show();
    RestoreDrawingState(saved);
}

void Panel::PaintContents() {}

int Panel::OnLeftClick(PanelEvent& event) {
    DrawingStateRecord* saved = SaveDrawingState();
    // Kept so that a miss hands the event back unchanged: the caller offers the same event to the
    // next control, which needs the coordinates it started with.
    const int savedX = event.x, savedY = event.y;
    SelectDrawing();
    Point pointer(0, 0);
    GameMouse.PositionRelative(pointer);
    event.x = pointer.x;
    event.y = pointer.y;
    if (!PointInRect(pointer, Rect(0, 0, rect.w, rect.h))) {
        event.x = savedX;
        event.y = savedY;
        RestoreDrawingState(saved);
        return 0;
    }
    if (parent == nullptr && (state & PanelNoRaiseOnClick) == 0) GamePanelManager.BringToFront(this);
    // With no child taking the click the panel names itself and still returns 1, so a left click
    // inside its rect does not reach the panels below.
    if (OfferToChildren(event, &Control::OnLeftClick) == 0) event.id = id;
    RestoreDrawingState(saved);
    return 1;
}

// Has no bounds test of its own, unlike the left click: a right click counts as taken only when a
// child takes it.
int Panel::OnRightClick(PanelEvent& event) { return OfferToChildren(event, &Control::OnRightClick); }

int Panel::OnKey(PanelEvent& event) { return OfferToChildren(event, &Control::OnKey); }

int Panel::OfferToChildren(PanelEvent& event, int (Control::*offer)(PanelEvent&)) {
    for (Control* child = lastChild; child != nullptr; child = child->previous) {
        if ((child->*offer)(event) == 0) continue;
        // The child panel hears of the event here, and this panel hears of it when its own caller
        // sends it on, so the event travels outwards.
        if (auto* panel = dynamic_cast<Panel*>(child)) panel->SendEvent(event);
        return 1;
    }
    return 0;
}

void Panel::SendEvent(PanelEvent& event) {
    DrawingStateRecord* saved = SaveDrawingState();
    SelectDrawing();
    // The handler may close and delete this panel: nothing of it is touched
    // afterwards.
    OnEvent(event);
    RestoreDrawingState(saved);
}

void Panel::OnEvent(PanelEvent&) {}
void Panel::OnTick(PanelEvent&) {}

bool Panel::PostMessage(int targetId, int a, int b) {
    return GamePanelManager.PostMessage(id & MessageIdMask, targetId, a, b);
}

bool Panel::FetchMessage(int& sender, int& a, int& b) {
    return GamePanelManager.FetchMessage(id & MessageIdMask, sender, a, b);
}
