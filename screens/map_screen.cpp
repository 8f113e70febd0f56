#include "screens/map_screen.h"

#include "baselib/draw.h"
#include "baselib/mouse.h"
#include "baselib/primitives.h"
#include "baselib/screen.h"

namespace {

bool ViewRectSet = false;
Rect ViewRect{0, 0, 0, 0};

// Draws with the view's origin and clip, in one byte a pixel, copying.
class ViewDrawing {
public:
    ViewDrawing() : saved_(SaveDrawingState()), mode_(GetColourMode()), op_(DrawingSettings.rasterOp) {
        const Rect r = MapViewRect();
        SetDrawOrigin(r.x, r.y);
        SetDrawClipBounds(r.x, r.y, r.w, r.h);
        SetColourMode(ColourMode256);
        DrawingSettings.rasterOp = RasterCopy;
    }
    ~ViewDrawing() {
        DrawingSettings.rasterOp = op_;
        SetColourMode(mode_);
        RestoreDrawingState(saved_);
    }
    ViewDrawing(const ViewDrawing&) = delete;
    ViewDrawing& operator=(const ViewDrawing&) = delete;

private:
    DrawingStateRecord* saved_;
    int mode_, op_;
};

}  // namespace

Rect MapViewRect() {
    if (ViewRectSet) return ViewRect;
    int w = 0, h = 0;
    GetScreenSize(w, h);
    return Rect(0, 0, w / 16 * 16, h / 16 * 16);
}

void SetMapViewRect(const Rect& rect) {
    ViewRect = rect;
    ViewRectSet = true;
}

void PutMapImage(int x, int y, int w, int h, const uint8_t* pixels) {
    ViewDrawing drawing;
    PutPackedImage(x, y, w, h, pixels);
}

void GetMapImage(int x, int y, int w, int h, uint8_t* pixels) {
    ViewDrawing drawing;
    GetPackedImage(x, y, w, h, pixels);
}

void CopyMapArea(int fromX, int fromY, int w, int h, int toX, int toY) {
    ViewDrawing drawing;
    CopyScreenArea(fromX, fromY, w, h, toX, toY);
}

MapScreenUpdate::MapScreenUpdate() { DeferBlits(0); }
MapScreenUpdate::~MapScreenUpdate() { DeferBlits(1); }

MapMouseHidden::MapMouseHidden() { GameMouse.Hide(); }
MapMouseHidden::~MapMouseHidden() { GameMouse.Show(); }
