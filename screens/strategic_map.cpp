#include "screens/strategic_map.h"

#include <algorithm>
#include <vector>

#include "baselib/geometry.h"
#include "baselib/mouse.h"
#include "baselib/named_blocks.h"
#include "baselib/screen.h"
#include "data/city_table.h"
#include "media/display_kind.h"
#include "media/planar_image.h"
#include "screens/info_panel.h"
#include "screens/map_files.h"
#include "screens/map_panels.h"
#include "screens/map_screen.h"
#include "ui/screen_canvas.h"

MapScrollState MapScroll;

namespace {

int ViewWidth() { return MapViewRect().w; }
int ViewHeight() { return MapViewRect().h; }

// Rows row..row+rows-1 of a 16-colour strip as a four-plane picture 16
// wide: per row the left group's four plane bytes, then the right group's.
void StripRowsAsPlanar(const uint8_t* strip, int row, int rows, uint8_t* out) {
    for (int r = 0; r < rows; ++r) {
        for (int half = 0; half < 2; ++half) {
            for (int plane = 0; plane < 4; ++plane)
                out[r * 8 + half * 4 + plane] = strip[plane * kMapPlaneBytes + (row + r) * 2 + half];
        }
    }
}

void PutStripPiece(int screenX, int screenY, int strip, int row, int rows) {
    if (strip < 0 || strip >= kMapStrips || rows <= 0 || row < 0) return;
    rows = std::min(rows, kMapHeight - row);
    if (rows <= 0) return;
    if (IsLowResDisplay()) {
        std::vector<uint8_t> piece(static_cast<size_t>(rows) * 8);
        StripRowsAsPlanar(MapStrip(strip), row, rows, piece.data());
        ScreenCanvas.PutImage4Plane(screenX, screenY, 16, rows, RasterCopy, piece.data());
        return;
    }
    ScreenCanvas.PutImage256(screenX, screenY, 16, rows, MapStrip(strip) + static_cast<size_t>(row) * 16);
}

}  // namespace

int MapStripBytes() { return IsLowResDisplay() ? kMapStripBytes16 : kMapStripBytes256; }

int MapPictureBytes() { return kMapStrips * MapStripBytes(); }

uint8_t* MapStrip(int strip) { return MGMem.pointer + static_cast<size_t>(strip) * MapStripBytes(); }

void ResetMapView() {
    MapScroll = {};
    DrawMapView();
    FadeToSeasonPalette();
}

void DrawMapView() {
    MapScreenUpdate update;
    for (int x = 0; x < ViewWidth(); x += 16) DrawMapColumn(x);
}

void DrawMapColumn(int x) {
    PutStripPiece(x, 0, MapScroll.stripX + x / 16, MapScroll.y, ViewHeight());
}

void DrawMapRow(int y) {
    const int w = ViewWidth();
    const int row = MapScroll.y + y;
    const int rows = std::min(16, kMapHeight - row);
    if (rows <= 0) return;
    const int strips = std::min(w / 16, kMapStrips - MapScroll.stripX);
    if (IsLowResDisplay()) {
        // Four-plane pieces of 16 x 16, strip by strip.
        for (int i = 0; i < strips; ++i) PutStripPiece(i * 16, y, MapScroll.stripX + i, row, rows);
        return;
    }
    // The 16 rows of every visible strip side by side in one band, put in
    // one call.
    std::vector<uint8_t> band(static_cast<size_t>(w) * 16);
    for (int i = 0; i < strips; ++i) {
        const uint8_t* rowsOfStrip = MapStrip(MapScroll.stripX + i) + static_cast<size_t>(row) * 16;
        PasteTileRows16(i * 16, 0, rows, rowsOfStrip, w, band.data());
    }
    ScreenCanvas.PutImage256(0, y, w, rows, band.data());
}

void RedrawMapRect(int x, int y, int w, int h) {
    if (w < 1) return;
    MapScreenUpdate update;
    // Every strip the columns x..x+w-1 touch, a rectangle that starts within
    // a strip included.
    for (int column = x / 16 * 16; column < x + w; column += 16)
        PutStripPiece(column, y, MapScroll.stripX + column / 16, MapScroll.y + y, h);
}

void ScrollMapStep(int directions) {
    const int w = ViewWidth(), h = ViewHeight();
    int fromY = 0, toY = 0, copyH = h;
    if (directions & MapUp) {
        MapScroll.y -= 16, fromY = 0, toY = 16, copyH = h - 16;
    } else if (directions & MapDown) {
        MapScroll.y += 16, fromY = 16, toY = 0, copyH = h - 16;
    }
    int fromX = 0, toX = 0, copyW = w;
    if (directions & MapRight) {
        MapScroll.stripX += 1, fromX = 16, toX = 0, copyW = w - 16;
    } else if (directions & MapLeft) {
        MapScroll.stripX -= 1, fromX = 0, toX = 16, copyW = w - 16;
    }
    MapMouseHidden hidden;
    MapScreenUpdate update;
    ScreenCanvas.CopyArea(fromX, fromY, copyW, copyH, toX, toY);
    if (directions & MapRight) DrawMapColumn(w - 16);
    else if (directions & MapLeft) DrawMapColumn(0);
    if (directions & MapUp) DrawMapRow(0);
    else if (directions & MapDown) DrawMapRow(h - 16);
}

LiftedOverlays LiftMapOverlays(bool infoPanelToo) {
    LiftedOverlays lifted;
    if (infoPanelToo && InfoPanelShown) {
        lifted.infoPanel = true;
        WipeInfoPanel();
    }
    lifted.panel = OpenMapPanel();
    if (lifted.panel != nullptr) {
        // The mouse stays hidden until the panel is back.
        GameMouse.Hide();
        lifted.panel->SaveAndUncover();
    }
    return lifted;
}

void PutBackMapOverlays(const LiftedOverlays& lifted) {
    if (lifted.panel != nullptr) {
        lifted.panel->RedrawSaved();
        GameMouse.Show();
    }
    if (lifted.infoPanel) ShowInfoPanel(InfoPanelAll);
}

void ScrollMapTo(int stripX, int y) {
    const LiftedOverlays lifted = LiftMapOverlays(true);
    while (MapScroll.stripX != stripX || MapScroll.y != y) {
        int directions = 0;
        if (stripX < MapScroll.stripX) directions |= MapLeft;
        else if (stripX > MapScroll.stripX) directions |= MapRight;
        if (y < MapScroll.y) directions |= MapUp;
        else if (y > MapScroll.y) directions |= MapDown;
        ScrollMapStep(directions);
    }
    PutBackMapOverlays(lifted);
}

int CenterMapOnCity(int city, int scroll) {
    const int w = ViewWidth(), h = ViewHeight();
    if (w >= kMapWidth && h >= kMapHeight) return 0;
    const Point p = GetCityMapPos(city);
    const int x0 = std::max(0, p.x - (w - 32) / 2), y0 = std::max(0, p.y - (h - 32) / 2);
    const int stripX = std::min(kMapWidth - w, x0) / 16;
    const int y = std::min(kMapHeight - h, y0) / 16 * 16;
    if (stripX == MapScroll.stripX && y == MapScroll.y) return 0;
    if (scroll) ScrollMapTo(stripX, y);
    return 1;
}

int FindMapCityAt(int x, int y) {
    const Rect view = MapViewRect();
    if (AnyPanelOver(Rect(x + view.x, y + view.y, 1, 1))) return kNoCity;
    const int mx = x + 16 * MapScroll.stripX, my = y + MapScroll.y;
    for (int c = 1; c <= kCityCount; ++c) {
        const Point p = GetCityMapPos(c);
        // An owned city's flag stands above it and is part of its box.
        const Rect box = IsCityVacant(c) ? Rect(p.x, p.y, 32, 32) : Rect(p.x, p.y - 16, 32, 48);
        if (PointInRect(Point(mx, my), box)) return c;
    }
    return kNoCity;
}
