/*
 * Lets the user drag a panel's bottom-right corner, working in screen coordinates with an
 * exclusive-or outline until the button is released. The result goes into newSize and the owner is
 * sent an event; if its size still differs afterwards, the grip sets it directly and repaints. The
 * outline drawing changes the shared origin, clip and modes, so the drag runs between saving and
 * restoring the drawing state.
 */
#include "ui/size_grip.h"

#include <algorithm>

#include "baselib/draw.h"
#include "baselib/mouse.h"
#include "baselib/panel.h"
#include "baselib/panel_manager.h"
#include "baselib/primitives.h"
#include "baselib/screen.h"
#include "ui/button_drawing.h"

namespace {

constexpr int kGripSize = 24;

// The exclusive-or outline of a rectangle of the whole screen.
void XorScreenOutline(const Rect& r) {
    GameMouse.Hide();
    SetDrawOrigin(0, 0);
    SetDrawClip(FullScreenRect());
    SetColourMode(ColourMode256);
    SetDrawMode(RasterXor, 15, 0);
    ScreenDevice.DrawBox(r.x, r.y, r.x + r.w - 1, r.y + r.h - 1, BoxOutline);
    GameMouse.Show();
}

// 301 gives 305 and then 304. The minimum is applied last and wins over a smaller maximum: limits
// of 200 and 150 give 200.
int Snap(int v, int minimum, int maximum) { return std::max(minimum, std::min(maximum, (v + 4) & ~7)); }

}  // namespace

Point SnapGripSize(const Point& size, const Point& minimum, const Point& maximum) {
    return Point(Snap(size.x, minimum.x, maximum.x), Snap(size.y, minimum.y, maximum.y));
}

void SizeGrip::DestroyAndFree(int flags) {
    Destroy();
    if ((flags & 1) != 0)
        delete this;
}

void SizeGrip::Draw() {
    if (parent == nullptr)
        return;
    // Worked out again at each draw so the grip follows a resized owner; 400 x 300 puts it at
    // (376, 276). Clicks are tested against the place last drawn.
    rect = Rect(parent->rect.w - kGripSize, parent->rect.h - kGripSize, kGripSize, kGripSize);
    if (picture != nullptr)
        DrawButtonPicture(rect.x, rect.y, 16, 16, picture, false);
}

int SizeGrip::OnLeftClick(PanelEvent& event) {
    if (parent == nullptr || !PointInRect(Point(event.x, event.y), rect))
        return 0;
    Panel* owner = parent;
    if (GamePanelManager.IsPanelOverlapped(owner)) {
        const Point origin = GetDrawOrigin();
        // The grip's rectangle is relative to the owner, so the current draw origin must be the
        // owner's for this test. A covered grip declines the click.
        if (GamePanelManager.IsOverlapped(Rect(origin.x + rect.x, origin.y + rect.y, rect.w, rect.h), owner))
            return 0;
    }
    DrawingStateRecord* saved = SaveDrawingState();
    const Rect screenRect = owner->OnScreenRect();
    Rect outline = screenRect;
    XorScreenOutline(outline);
    int x = 0, y = 0, left = 0, right = 0;
    ReadMouseState(x, y, left, right);
    // Turns a pointer position into a size: with the window at 100, 400 wide, and the pointer at
    // 490, the offset is -90, so moving to 530 asks for 440.
    const Point offset(screenRect.w - x, screenRect.h - y);
    int screenW = 0, screenH = 0;
    GetScreenSize(screenW, screenH);
    Point size(screenRect.w, screenRect.h);
    int lastX = x, lastY = y;
    while (left) {
        ReadMouseState(x, y, left, right);
        if (!left || (x == lastX && y == lastY))
            continue;
        lastX = x;
        lastY = y;
        XorScreenOutline(outline);
        // The screen limit counts from the window's own corner, which stays put during the drag.
        const Point largest(std::min(maximumSize.x, screenW - screenRect.x), std::min(maximumSize.y, screenH - screenRect.y));
        size = SnapGripSize(Point(x + offset.x, y + offset.y), minimumSize, largest);
        outline.w = size.x;
        outline.h = size.y;
        XorScreenOutline(outline);
    }
    XorScreenOutline(outline);
    SetColourMode(ColourMode16);
    RestoreDrawingState(saved);
    // Stored before the event is sent so the owner's handler can read it. The owner and this grip
    // must outlive the call, as both are used after it.
    newSize = size;
    event.type = PanelEventLeftClick;
    event.id = id;
    owner->SendEvent(event);
    if (owner->rect.w != newSize.x || owner->rect.h != newSize.y) {
        owner->rect.w = newSize.x;
        owner->rect.h = newSize.y;
        DrawingStateRecord* kept = SaveDrawingState();
        // Covers the old and new areas together: going from 400 x 300 to 320 x 340 repaints 400 x
        // 340, including the strip the window gave up.
        GamePanelManager.RepaintArea(Rect(screenRect.x, screenRect.y, std::max(screenRect.w, newSize.x),
                                          std::max(screenRect.h, newSize.y)));
        RestoreDrawingState(kept);
    }
    event.id = NoTaker;
    return 1;
}
