/*
 * Holds the id, rectangle and list links of on-screen controls and turns a left click inside the
 * rectangle into an event id. Code that clears the links first has the parent panel remove the
 * control, since the panel's list would otherwise still point at it. A PushButton stays in its own
 * loop until the mouse button is released and reports a click only if the pointer was last seen
 * inside.
 */
#include "baselib/control.h"

#include "baselib/mouse.h"
#include "baselib/panel.h"
#include "baselib/panel_manager.h"

Control::~Control() {
    if (parent != nullptr) parent->RemoveChild(this);
}

// The constructors rely on the member initialisers having set parent to null before this test.
void Control::Init() {
    if (parent != nullptr) parent->RemoveChild(this);
    id = 0;
    rect = Rect(0, 0, 0, 0);
    parent = nullptr;
    previous = nullptr;
    next = nullptr;
}

void Control::InitRect(int newId, const Rect& newRect) {
    Init();
    id = newId;
    rect = newRect;
}

void Control::InitBounds(int newId, int x, int y, int w, int h) { InitRect(newId, Rect(x, y, w, h)); }

void Control::Destroy() {
    if (parent != nullptr) parent->RemoveChild(this);
}

void Control::Assign(const Control& other) {
    if (parent != nullptr) parent->RemoveChild(this);
    id = other.id;
    rect = other.rect;
    parent = nullptr;
    previous = nullptr;
    next = nullptr;
}

void Control::SetBounds(int x, int y, int w, int h) { rect = Rect(x, y, w, h); }

void Control::DestroyAndFree(int flags) {
    Destroy();
    if ((flags & 1) != 0) delete this;
}

int Control::OnLeftClick(PanelEvent& event) {
    if (!PointInRect(Point(event.x, event.y), rect)) return 0;
    event.id = id;
    return 1;
}

int Control::OnRightClick(PanelEvent&) { return 0; }
int Control::OnKey(PanelEvent&) { return 0; }
void Control::Draw() {}

int PushButton::OnLeftClick(PanelEvent& event) {
    if (!PointInRect(Point(event.x, event.y), rect)) return 0;
    // The press that made the event was inside: the button starts pressed, so
    // that a click released before the first read below still counts.
    state |= PushButtonPressed;
    GameMouse.Hide();
    DrawState(1);
    GameMouse.Show();
    for (;;) {
        int x = 0, y = 0, left = 0, right = 0;
        ReadMouseRelative(x, y, left, right);
        if (!left) break;
        const int inside = PointInRect(Point(x, y), rect) ? 1 : 0;
        // PushButtonPressed is bit 0, so the masked state compares directly with inside; the
        // button is redrawn only when the pointer crosses its edge.
        if (inside != (state & PushButtonPressed)) {
            state ^= PushButtonPressed;
            GameMouse.Hide();
            DrawState(state & PushButtonPressed);
            GameMouse.Show();
        }
    }
    // Released outside: the loop has already drawn the button up again.
    if ((state & PushButtonPressed) == 0) return 0;
    state &= ~PushButtonPressed;
    DrawState(0);
    event.id = id;
    return 1;
}

void PushButton::Draw() { DrawState(state & PushButtonPressed); }

void PushButton::DrawState(int) {}
