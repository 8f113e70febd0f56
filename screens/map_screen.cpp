#include "screens/map_screen.h"

#include "baselib/draw.h"
#include "baselib/mouse.h"
#include "baselib/primitives.h"
#include "baselib/screen.h"

namespace {

bool ViewRectSet = false;
Rect ViewRect{0, 0, 0, 0};

// Draws with the view's origin and clip, in one byte a pixel, copying.
class ViewDrawing : public ScopedDrawing {
public:
    ViewDrawing()
        : ScopedDrawing(Point(MapViewRect().x, MapViewRect().y), MapViewRect(), ColourMode256, RasterCopy) {}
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

ScopedDrawing::ScopedDrawing(const Point& origin, const Rect& clip, int colourMode, int rasterOp)
    : saved_(SaveDrawingState()), mode_(GetColourMode()), op_(DrawingSettings.rasterOp),
      foreground_(DrawingSettings.drawForeground) {
    SetDrawOrigin(origin.x, origin.y);
    SetDrawClip(clip);
    SetColourMode(colourMode);
    DrawingSettings.rasterOp = rasterOp;
}

ScopedDrawing::~ScopedDrawing() {
    DrawingSettings.rasterOp = op_;
    DrawingSettings.drawForeground = static_cast<uint8_t>(foreground_);
    SetColourMode(mode_);
    RestoreDrawingState(saved_);
}

MapScreenUpdate::MapScreenUpdate() { DeferBlits(0); }
MapScreenUpdate::~MapScreenUpdate() { DeferBlits(1); }

MapMouseHidden::MapMouseHidden() { GameMouse.Hide(); }
MapMouseHidden::~MapMouseHidden() { GameMouse.Show(); }
