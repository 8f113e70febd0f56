// The strategic map view: the 800 x 592 map picture, larger than the
// screen, shown through a view that scrolls in 16-pixel steps, with the
// ownership flags painted into the picture over the cities.
//
// Declared here:
//   MapScroll, the map picture's layout, ResetMapView, DrawMapView,
//   DrawMapColumn, DrawMapRow, RedrawMapRect, ScrollMapStep, ScrollMapTo,
//   CenterMapOnCity, FindMapCityAt, LiftMapOverlays, PutBackMapOverlays
//
// The picture lies in MGMem as 50 strips of 16 columns, strip after strip,
// one palette entry a pixel (592 rows of 16 bytes a strip).
#pragma once

#include <cstdint>

constexpr int kMapWidth = 800;
constexpr int kMapHeight = 592;
constexpr int kMapStrips = kMapWidth / 16;
constexpr int kMapStripBytes = kMapHeight * 16;
constexpr int kMapPictureBytes = kMapStrips * kMapStripBytes;

// The view's origin: x in 16-pixel strips, y in pixels (a multiple of 16).
struct MapScrollState {
    int stripX = 0;
    int y = 0;
};
extern MapScrollState MapScroll;

// Scroll directions, as the edge zones give them.
enum MapDirection : int { MapUp = 1, MapDown = 2, MapRight = 4, MapLeft = 8 };

// The picture's pixel at a map point (no bounds check beyond the picture).
uint8_t* MapPixel(int x, int y);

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
