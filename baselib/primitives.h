// The primitives that draw into the current screen's frame buffer. Each takes
// coordinates relative to the drawing origin, clips to the clip box,
// combines with the screen by the raster op (or, for one-bit bitmaps, the
// text mode) and marks what it changed dirty.
#pragma once

#include <cstdint>

// An area of the current screen after clipping: its top-left in screen
// coordinates, its size, and where it starts in the source picture.
struct ClippedArea {
    int x = 0, y = 0, w = 0, h = 0;
    int skipX = 0, skipY = 0;
};
// Clips the area of w x h at (x, y) (relative to the origin) to the clip box;
// false when nothing of it remains or there is no screen bitmap.
bool ClipArea(int x, int y, int w, int h, ClippedArea& out);

void PutPixel(int x, int y);
int GetPixel(int x, int y);
void DrawLine(int x1, int y1, int x2, int y2, unsigned pattern);
void DrawBox(int x1, int y1, int x2, int y2, int style);
void PutPlanarImage(int x, int y, int w, int h, bool brighten, uint8_t brightPattern, const uint8_t* planes);
void GetPlanarImage(int x, int y, int w, int h, uint8_t* out);
void PutPackedImage(int x, int y, int w, int h, const uint8_t* data);
void GetPackedImage(int x, int y, int w, int h, uint8_t* buffer);
void SwapImage(int x, int y, int w, int h, uint8_t* buffer);
void PutBitmap(int x, int y, int w, int h, const uint8_t* bits);
void CopyScreenArea(int srcX, int srcY, int w, int h, int dstX, int dstY);

enum BoxStyle : int { BoxFill = 0, BoxOutline = 1, BoxTile = 2 };
constexpr unsigned kSolidLine = 0xFFFF;
