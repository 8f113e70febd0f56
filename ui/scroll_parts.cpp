/*
 * Runs the mouse handling of a scroll bar's arrows, thumb and track as loops that keep control
 * until the button is released or, on the track, the pointer leaves. A handler first checks the
 * pointer and the bar, returning 0 to decline the click and 1 once it has dealt with it. An arrow
 * moves the bar itself through OnArrow during the hold, while thumb and track rewrite the event
 * for the caller to act on. Without an enabled bar the parts neither draw nor take clicks.
 */
#include "ui/scroll_parts.h"

#include <algorithm>

#include "baselib/draw.h"
#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "baselib/platform.h"
#include "baselib/primitives.h"
#include "baselib/screen.h"
#include "ui/button_drawing.h"
#include "ui/scroll_bar.h"

namespace {

constexpr int kFirstWaitTicks = 3;  // a held arrow steps again after 0.15 s,
constexpr int kRepeatWaitTicks = 1; // then every tick

bool BarTakesClicks(const ScrollBar* bar) { return bar != nullptr && bar->enabled != 0; }

// The exclusive-or outline of a rectangle in the current panel's space.
void XorOutline(const Rect& r) {
    // Drawing the same box twice in exclusive-or restores the pixels, so a call that shows an
    // outline must be matched by a second one with the same rectangle. The box corners are
    // inclusive, hence the - 1.
    SetColourMode(ColourMode256);
    SetDrawMode(RasterXor, 15, 0);
    ScreenDevice.DrawBox(r.x, r.y, r.x + r.w - 1, r.y + r.h - 1, BoxOutline);
    SetColourMode(ColourMode16);
}

// Bit 0 of flags asks for the memory to be freed as well; without it the object stays with the
// caller, already destroyed.
void DestroyPart(Control& part, int flags) {
    part.Destroy();
    if ((flags & 1) != 0)
        delete &part;
}

}  // namespace

void ScrollArrow::DestroyAndFree(int flags) { DestroyPart(*this, flags); }

int ScrollArrow::OnLeftClick(PanelEvent& event) {
    if (!PointInRect(Point(event.x, event.y), rect) || !BarTakesClicks(bar))
        return 0;
    repeatCount = 0;
    int wait = kFirstWaitTicks;
    // The press that made the event was on the arrow: the first pass steps
    // even when the release came with the press, before any read below.
    int x = event.x, y = event.y, left = 1, right = 0;
    for (bool first = true;; first = false) {
        if (!first)
            ReadMouseRelative(x, y, left, right);
        if (!left)
            break;
        // Off the arrow the loop goes on without stepping while the button is held. Coming back
        // steps at once, and wait keeps the value it had, so the longer first wait is not
        // repeated.
        if (!PointInRect(Point(x, y), rect)) {
            if (pressed) {
                pressed = 0;
                Draw();
            }
            repeatCount = 0;
            continue;
        }
        // Must precede OnArrow, since Draw chooses the arrow's look from this flag.
        pressed = 1;
        PanelEvent step;
        step.type = PanelEventLeftClick;
        step.id = id;
        step.tick = static_cast<int>(GetTick());
        step.x = x;
        step.y = y;
        bar->OnArrow(step);  // redraws the bar, this arrow pressed
        const uint64_t since = GetTick();
        // Polling during the wait ends it early on release. The break leaves just this inner loop;
        // the next outer pass reads the button again.
        while (GetTick() - since < static_cast<uint64_t>(wait)) {
            ReadMouseRelative(x, y, left, right);
            if (!left)
                break;
        }
        repeatCount = std::min(repeatCount + 1, 0xFFFF);
        wait = kRepeatWaitTicks;
    }
    pressed = 0;
    repeatCount = 0;
    GameMouse.Hide();
    Draw();
    GameMouse.Show();
    // The steps were already made during the hold, so the event leaves with an id that moves
    // nothing rather than the arrow's own, which stands for a further step.
    event.id = ScrollArrowReleasedId;
    return 1;
}

void ScrollArrow::Draw() {
    if (!BarTakesClicks(bar) || rect.w <= 0 || rect.h <= 0)
        return;
    if (normalPicture != nullptr && pressedPicture != nullptr) {
        DrawButtonPicture(rect.x, rect.y, 16, 16, pressed ? pressedPicture : normalPicture, false);
        return;
    }
    // The early returns lie above this call, so it is matched by the DeferBlits(1) at the end on
    // every path.
    DeferBlits(0);
    const int x2 = rect.x + rect.w - 1, y2 = rect.y + rect.h - 1;
    FillButtonBox(rect.x, rect.y, x2, y2, colour, pressed);
    DrawButtonBevel(rect.x, rect.y, x2, y2, pressed);
    DeferBlits(1);
}

void ScrollThumb::DestroyAndFree(int flags) { DestroyPart(*this, flags); }

int ScrollThumb::OnLeftClick(PanelEvent& event) {
    if (!PointInRect(Point(event.x, event.y), rect) || !BarTakesClicks(bar) || bar->track == nullptr)
        return 0;
    // Copied once, so the limits of the drag stay fixed. An all-zero rectangle gives the thumb no
    // lane to move in and the click is declined.
    const Rect lane = bar->track->rect;
    if (lane.x == 0 && lane.y == 0 && lane.w == 0 && lane.h == 0)
        return 0;
    int x = event.x, y = event.y, left = 1, right = 0;
    // Where in the thumb it was gripped: pressed at 105 with the thumb at 100, the offset is 5,
    // and a pointer at 130 puts the outline at 125.
    const Point grab(x - rect.x, y - rect.y);
    Rect outline = rect;
    GameMouse.Hide();
    XorOutline(outline);
    GameMouse.Show();
    for (;;) {
        ReadMouseRelative(x, y, left, right);
        if (!left)
            break;
        // A 16-pixel thumb in a lane from 20, 100 wide, can go from 20 to 104. When the thumb is
        // as wide as the lane or wider, the range shrinks to the lane's start, so that axis does
        // not move.
        const int ox = std::clamp(x - grab.x, lane.x, std::max(lane.x, lane.x + lane.w - rect.w));
        const int oy = std::clamp(y - grab.y, lane.y, std::max(lane.y, lane.y + lane.h - rect.h));
        if (ox != outline.x || oy != outline.y) {
            GameMouse.Hide();
            // The old outline is erased before its place changes; the other order would leave it
            // on the screen.
            XorOutline(outline);
            outline.x = ox;
            outline.y = oy;
            XorOutline(outline);
            GameMouse.Show();
        }
    }
    GameMouse.Hide();
    XorOutline(outline);
    GameMouse.Show();
    rect.x = outline.x;
    rect.y = outline.y;
    event.type = PanelEventLeftClick;
    event.id = id;
    return 1;
}

void ScrollThumb::Draw() {
    if (!BarTakesClicks(bar) || rect.w <= 0 || rect.h <= 0)
        return;
    DeferBlits(0);
    const int x2 = rect.x + rect.w - 1, y2 = rect.y + rect.h - 1;
    FillCheckerboard(rect.x, rect.y, x2, y2, 11, 12);
    // XorOutline leaves exclusive-or mode on, so copy mode is set before the box is drawn.
    SetDrawMode(RasterCopy, 0, 0);
    ScreenDevice.DrawBox(rect.x, rect.y, x2, y2, BoxOutline);
    DrawButtonBevel(rect.x, rect.y, x2, y2, 0);
    DeferBlits(1);
}

void ScrollTrack::DestroyAndFree(int flags) { DestroyPart(*this, flags); }

int ScrollTrack::OnLeftClick(PanelEvent& event) {
    if (!PointInRect(Point(event.x, event.y), rect) || !BarTakesClicks(bar))
        return 0;
    for (;;) {
        int x = 0, y = 0, left = 0, right = 0;
        ReadMouseRelative(x, y, left, right);
        // Tested before the button, so a release outside cancels too. A release inside reports
        // where the button came up, not where it went down.
        if (!PointInRect(Point(x, y), rect))
            return 0;  // leaving the track cancels
        if (!left) {
            event.x = x;
            event.y = y;
            break;
        }
    }
    event.type = PanelEventLeftClick;
    event.id = id;
    return 1;
}

void ScrollTrack::Draw() {
    if (!BarTakesClicks(bar) || rect.w <= 0 || rect.h <= 0)
        return;
    FillCheckerboard(rect.x, rect.y, rect.x + rect.w - 1, rect.y + rect.h - 1, 8, 9);
}
