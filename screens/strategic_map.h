// The strategic map view: the 800 x 592 map picture, larger than the
// screen, shown through a view that scrolls in 16-pixel steps, with the
// ownership flags painted into the picture over the cities.
//
// Declared here:
//   MapScroll, the map picture's layout, MapStripBytes, MapStrip,
//   ResetMapView, DrawMapView,
//   DrawMapColumn, DrawMapRow, RedrawMapRect, ScrollMapStep, ScrollMapTo,
//   CenterMapOnCity, FindMapCityAt, LiftMapOverlays, PutBackMapOverlays
//
// The picture lies in MGMem as 50 strips of 16 columns, strip after strip.
// On the 256-colour display a strip is 592 rows of 16 bytes, one palette
// entry a pixel; on the 400-line (16-colour) display it is four bit planes,
// one after another, each 592 rows of 2 bytes (bit 7 the leftmost pixel).
#pragma once

#include <cstdint>

constexpr int kMapWidth = 800;
constexpr int kMapHeight = 592;
constexpr int kMapStrips = kMapWidth / 16;
constexpr int kMapStripBytes256 = kMapHeight * 16;
constexpr int kMapPlaneBytes = kMapHeight * 2;
constexpr int kMapStripBytes16 = 4 * kMapPlaneBytes;

// The bytes of one strip and of the whole picture on the current display.
int MapStripBytes();
int MapPictureBytes();
// The start of strip s in MGMem.
uint8_t* MapStrip(int strip);

// The view's origin: x in 16-pixel strips, y in pixels (a multiple of 16).
struct MapScrollState {
    int stripX = 0;
    int y = 0;
};
extern MapScrollState MapScroll;

// Scroll directions, as the edge zones give them.
enum MapDirection : int { MapUp = 1, MapDown = 2, MapRight = 4, MapLeft = 8 };

void ResetMapView();
void DrawMapView();
void DrawMapColumn(int x);
void DrawMapRow(int y);
void RedrawMapRect(int x, int y, int w, int h);
void ScrollMapStep(int directions);
void ScrollMapTo(int stripX, int y);
// 1 when the origin had to change (and was scrolled there when scroll is
// set); 0 when it is already there or the whole map fits the view.
int CenterMapOnCity(int city, int scroll);
// The city under a screen point, or 255.
int FindMapCityAt(int x, int y);

// What lies on the map while it moves (the info panel, the open map panel):
// lifted before, put back after.
struct LiftedOverlays {
    bool infoPanel = false;
    class MapPanel* panel = nullptr;
};
LiftedOverlays LiftMapOverlays(bool infoPanelToo);
void PutBackMapOverlays(const LiftedOverlays& lifted);
