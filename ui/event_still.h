// Event stills and item pictures: the 240 x 160 pictures of eight colours
// that the events show above their message, read from the compressed still
// archive ESTL, and the 80 x 80 pictures of sixteen colours of the treasures,
// read from the file ITEM.
//
// Declared here:
//   EventStillBytes, kFirstFramedStill, EventStillPlace, LoadEventStill,
//   DrawEventStill, ItemPictureBytes, DrawItemPicture, DrawItemPictureAt
//
// Both are decoded into PackMem: nothing else may hold PackMem while one is
// drawn.
#pragma once

#include <cstdint>

#include "baselib/geometry.h"

struct Canvas;

constexpr int EventStillWidth = 240;
constexpr int EventStillHeight = 160;
constexpr uint32_t EventStillBytes = 240 / 8 * 3 * 160;
// Stills from this number on are shown inside a frame.
constexpr int kFirstFramedStill = 27;
constexpr int ItemPictureSize = 80;
constexpr uint32_t ItemPictureBytes = 80 / 8 * 4 * 80;

// The still window of still n on a screen of the size: 240 x 160 without a
// frame, 248 x 168 with one, centred on an 8-pixel column; its top 32
// pixels down on the 400-line display, 64 on the 480-line one and 96 on the
// 800-wide one.
Rect EventStillPlace(int n, int screenWidth, int screenHeight);

// Decodes still n into PackMem; false (nothing decoded) when the archive is
// missing, the entry is not there or is not a whole still.
bool LoadEventStill(int n);
// Draws still n in the canvas of its window: a frameless still at (0, 0);
// a framed one at (4, 4) inside the background and frame style 7 painted
// over the whole canvas. A still that cannot be read leaves the background
// alone (frameless) or shows the empty frame.
void DrawEventStill(Canvas& canvas, int n);

// Item picture n at (8, 8) of the canvas; nothing when the file does not
// hold it whole.
void DrawItemPicture(Canvas& canvas, int n);
// The same with its top-left at (x, y).
void DrawItemPictureAt(Canvas& canvas, int x, int y, int n);
