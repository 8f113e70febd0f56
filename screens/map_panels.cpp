/*
 * Handles mouse and keys for the panels on the strategic map: finding the edge zone under the
 * pointer, scrolling the map in steps, picking a city and dragging a panel. A panel is not painted
 * anew when the map moves beneath it. SaveAndUncover takes its pixels and restores the map there,
 * then the map or the panel's position changes, and RedrawSaved puts the pixels back, in that
 * order. EdgeScrollCursor carries the zone last shown from the ticks to CurrentCursorIndex.
 */
#include "screens/map_panels.h"

#include <algorithm>

#include "baselib/draw.h"
#include "baselib/keyqueue.h"
#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "baselib/platform.h"
#include "baselib/primitives.h"
#include "baselib/screen.h"
#include "screens/map_screen.h"
#include "screens/strategic_map.h"
#include "ui/dialog_result.h"
#include "ui/screen_canvas.h"

bool EdgeScrollEnabled = false;
unsigned EdgeScrollCursor = 0;

namespace {

void (*ZoneCursorHook)(unsigned code) = nullptr;
uint16_t (*BattleViewEdgeZoneCall)() = nullptr;
MapPanel* CommandPanelObject = nullptr;
MapPanel* CornerPanelObject = nullptr;

Point MousePoint() {
    int x = 0, y = 0, left = 0, right = 0;
    ReadMouseState(x, y, left, right);
    return Point(x, y);
}

bool LeftButtonDown() {
    int x = 0, y = 0, left = 0, right = 0;
    ReadMouseState(x, y, left, right);
    return left != 0;
}

void ShowCursorCode(unsigned code) {
    if (ZoneCursorHook != nullptr) ZoneCursorHook(code);
}

}  // namespace

void DrawXorOutline(const Rect& r) {
    // The rectangle is in screen coordinates while the canvas counts from its own origin, so the
    // origin is taken off.
    ScreenCanvas.DrawBox(r.x - ScreenCanvas.originX, r.y - ScreenCanvas.originY, r.w, r.h, BoxOutline,
                         RasterXor << 8 | 15);
}

void SetZoneCursorHook(void (*show)(unsigned code)) { ZoneCursorHook = show; }
void SetBattleViewEdgeZone(uint16_t (*zone)()) { BattleViewEdgeZoneCall = zone; }
void SetCommandPanel(MapPanel* panel) { CommandPanelObject = panel; }
void SetCornerPanel(MapPanel* panel) { CornerPanelObject = panel; }

MapPanel* CommandMapPanel() { return CommandPanelObject; }

MapPanel* OpenMapPanel() {
    for (MapPanel* p : {CommandPanelObject, CornerPanelObject}) {
        if (p != nullptr && (p->state & PanelOpen) != 0) return p;
    }
    return nullptr;
}

bool AnyPanelOver(const Rect& rect) { return GamePanelManager.IsOverlapped(rect, nullptr); }

unsigned EdgeScrollZone(const Point& point) {
    const Rect view = MapViewRect();
    if (!PointInRectInterior(point, view)) return 0xFFFF;
    const int x = point.x - view.x, y = point.y - view.y;
    unsigned zone = 0;
    // A zone is a band 16 pixels deep inside the view, given out while the map can still move that
    // way. The vertical scroll counts pixels, the horizontal one strips of 16. In a view 640 wide,
    // x = 630 is in the right band because it is at least 624; the top left corner gives 1 + 8 =
    // 9.
    if (view.h < kMapHeight) {
        if (y < 16 && MapScroll.y > 0) zone |= MapUp;
        else if (y >= view.h - 16 && MapScroll.y < kMapHeight - view.h) zone |= MapDown;
    }
    if (view.w < kMapWidth) {
        if (x < 16 && MapScroll.stripX > 0) zone |= MapLeft;
        else if (x >= view.w - 16 && MapScroll.stripX < (kMapWidth - view.w) / 16) zone |= MapRight;
    }
    return zone == 0 ? 0xFFFF : zone;
}

void UpdateEdgeScrollCursor() {
    const unsigned zone = EdgeScrollZone(MousePoint());
    // The hook is called on a change of zone, not at each tick. The 0xFFFF set by Open is not 0,
    // so the first tick outside the zones restores the arrow once.
    if (EdgeScrollEnabled && zone != 0xFFFF) {
        if (zone != EdgeScrollCursor) ShowCursorCode(zone);
        EdgeScrollCursor = zone;
    } else if (EdgeScrollCursor != 0) {
        ShowCursorCode(0xFFFF);
        EdgeScrollCursor = 0;
    }
}

uint16_t CurrentCursorIndex() {
    if (EdgeScrollEnabled && EdgeScrollCursor != 0 && EdgeScrollCursor != 0xFFFF)
        return static_cast<uint16_t>(EdgeScrollCursor);
    return BattleViewEdgeZoneCall != nullptr ? BattleViewEdgeZoneCall() : 0xFFFF;
}

int MapPanel::OnLeftClick(PanelEvent& event) {
    unsigned zone = EdgeScrollZone(MousePoint());
    if (zone == 0xFFFF) {
        const Point p = MousePoint();
        const int city = FindMapCityAt(p.x - MapViewRect().x, p.y - MapViewRect().y);
        if (city == 255) return Panel::OnLeftClick(event);
        // A city sets the result and leaves the done flag alone; a right click does the reverse.
        DialogResult.result = city;
        return 0;
    }
    GameMouse.Hide();
    SaveAndUncover();
    GameMouse.Show();
    // The first step is taken before the button is read, so a short click still scrolls once. The
    // zone is worked out again after each step: at the map's border its bit drops out, and with no
    // bit left the loop ends even if the button is held.
    do {
        ScrollMapStep(static_cast<int>(zone));
        UpdateEdgeScrollCursor();
        PumpMessages();
        zone = EdgeScrollZone(MousePoint());
    } while (zone != 0xFFFF && LeftButtonDown());
    GameMouse.Hide();
    RedrawSaved();
    GameMouse.Show();
    return 0;
}

int MapPanel::OnRightClick(PanelEvent&) {
    DialogResult.done = 1;
    return 1;
}

int MapPanel::OnKey(PanelEvent& event) {
    const Rect view = MapViewRect();
    int direction = 0;
    switch (event.id) {
        case KeyUp: direction = MapScroll.y > 0 ? MapUp : 0; break;
        case KeyDown: direction = MapScroll.y < kMapHeight - view.h ? MapDown : 0; break;
        case KeyLeft: direction = MapScroll.stripX > 0 ? MapLeft : 0; break;
        case KeyRight: direction = MapScroll.stripX < (kMapWidth - view.w) / 16 ? MapRight : 0; break;
        default: return Panel::OnKey(event);
    }
    if (EdgeScrollEnabled && direction != 0) {
        GameMouse.Hide();
        SaveAndUncover();
        ScrollMapStep(direction);
        RedrawSaved();
        GameMouse.Show();
    }
    // An arrow key counts as taken even when the map is at its border or edge scrolling is off.
    return 1;
}

int MapPanel::Open() {
    EdgeScrollCursor = 0xFFFF;
    return Panel::Open();
}

int MapPanel::Close() {
    if ((state & PanelOpen) == 0) return 0;
    const Rect r = ScreenRectangle();
    const Rect view = MapViewRect();
    // The map is drawn from its present scroll position, as it may have moved since the panel
    // opened. The test above keeps a closed panel from painting.
    RedrawMapRect(r.x - view.x, r.y - view.y, r.w, r.h);
    return Panel::Close();
}

void MapPanel::OnTick(PanelEvent&) { UpdateEdgeScrollCursor(); }

void MapPanel::SaveAndUncover() {
    // The panel's pixels are kept here, one byte a pixel, apart from the
    // window image store, so that no colour of the screen is lost and no
    // open window's saved area is overwritten.
    const Rect r = ScreenRectangle();
    const Rect view = MapViewRect();
    saved_.assign(static_cast<size_t>(r.w) * r.h, 0);
    // The pixels must be read before the map is drawn over them.
    ScreenCanvas.GetImage256(r.x - view.x, r.y - view.y, r.w, r.h, saved_.data());
    RedrawMapRect(r.x - view.x, r.y - view.y, r.w, r.h);
}

void MapPanel::RedrawSaved() {
    const Rect r = ScreenRectangle();
    // With nothing saved, or with a panel resized since, the buffer does not fit the rectangle and
    // nothing is drawn.
    if (saved_.size() != static_cast<size_t>(r.w) * r.h) return;
    const Rect view = MapViewRect();
    ScreenCanvas.PutImage256(r.x - view.x, r.y - view.y, r.w, r.h, saved_.data());
}

void MapPanel::MoveTo(int x, int y) {
    GameMouse.Hide();
    SaveAndUncover();
    // Both neighbouring calls work from the current position, so it has to change between them:
    // the map is restored at the old place and the panel drawn at the new one.
    position = Point(x, y);
    RedrawSaved();
    GameMouse.Show();
}

void MapPanel::DragWithMouse() {
    const Point start = MousePoint();
    const Rect r = ScreenRectangle();
    if (!PointInRect(start, r)) return;
    int screenW = 0, screenH = 0;
    GetScreenSize(screenW, screenH);
    int dx = 0, dy = 0;
    GameMouse.Hide();
    DrawXorOutline(r);
    GameMouse.Show();
    while (LeftButtonDown()) {
        PumpMessages();
        const Point m = MousePoint();
        // Across in whole 16-pixel columns (a move of 8 or more is one),
        // down by the pixel; the panel stays wholly on the screen.
        int nx = ((m.x - start.x) + 8) & ~15;
        int ny = m.y - start.y;
        // Moves of 7, 8 and -9 pixels have become 0, 16 and -16. Limiting comes after that
        // rounding, so at the border the offset need not be a multiple of 16: a panel at x = 24
        // pulled far left moves by -24. The clamp needs a panel that fits on the screen, or its
        // lower limit would exceed the upper.
        nx = std::clamp(nx, -r.x, screenW - r.x - r.w);
        ny = std::clamp(ny, -r.y, screenH - r.y - r.h);
        if (nx != dx || ny != dy) {
            GameMouse.Hide();
            // The first call wipes the outline at the old offset and the second draws it at the
            // new one. One outline thus stands between passes, and the call after the loop removes
            // it.
            DrawXorOutline(Rect(r.x + dx, r.y + dy, r.w, r.h));
            dx = nx, dy = ny;
            DrawXorOutline(Rect(r.x + dx, r.y + dy, r.w, r.h));
            GameMouse.Show();
        }
    }
    GameMouse.Hide();
    DrawXorOutline(Rect(r.x + dx, r.y + dy, r.w, r.h));
    GameMouse.Show();
    if (dx != 0 || dy != 0) MoveTo(position.x + dx, position.y + dy);
}
