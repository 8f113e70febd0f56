// The canvas's boxes, lines and pictures: each call makes the canvas current
// and sets the frame buffer's mode for its picture, then puts mode 3 back.
#include <algorithm>

#include "baselib/draw.h"
#include "baselib/primitives.h"
#include "baselib/screen.h"
#include "media/display_kind.h"
#include "ui/canvas.h"

namespace {

constexpr size_t kCompressedHeader = 48;

// Runs a drawing call with the canvas current in a colour mode, and leaves
// the 16-colour mode behind.
template <typename Draw>
void DrawInMode(const Canvas& canvas, int mode, Draw draw) {
    // Origin and clip belong to the shared drawing state, so they are set again for each call in
    // case another canvas was current. The body runs before this returns, which is why callers may
    // capture by reference.
    canvas.Select();
    SetColourMode(mode);
    draw();
    SetColourMode(ColourMode16);
}

}  // namespace

void Canvas::DrawBox(int x, int y, int w, int h, int kind, int colourWord) {
    // An empty box must stop here, because its inclusive far corner x + w - 1 would lie before x.
    if (w <= 0 || h <= 0)
        return;
    // A word of 0x0307 means raster op 3 and colour 7.
    const int rasterOp = (colourWord >> 8) & 0xFF;
    const int colour = colourWord & 0xFF;
    // Exclusive or (drag outlines) works on the stored bytes in 256 colours.
    const int mode = rasterOp == RasterXor ? ColourMode256 : ColourMode16;
    DrawInMode(*this, mode, [&] {
        SetDrawMode(rasterOp, colour, textBackground);
        // The device takes inclusive corners, so x = 10 and w = 5 covers 10 to 14.
        ScreenDevice.DrawBox(x, y, x + w - 1, y + h - 1, kind);
    });
}

void Canvas::FillRect(int x, int y, int w, int h, int colour) { DrawBox(x, y, w, h, BoxFill, colour); }

// Besides filling its area, this sends the text cursor and the left margin back to the canvas's
// corner.
void Canvas::Clear(int colour) {
    FillRect(0, 0, width, height, colour);
    MoveTo(0, 0);
}

void Canvas::DrawLine(int x1, int y1, int x2, int y2, int word) {
    const unsigned high = (static_cast<unsigned>(word) >> 8) & 0xFF;
    // The 8-bit pattern is doubled to fill 16 bits: word 0xAA07 draws colour 7 with pattern
    // 0xAAAA. Below 256 the high byte is 0, which would draw no dots, so a solid line is used
    // instead.
    const unsigned pattern = word < 256 ? kSolidLine : (high << 8 | high);
    DrawInMode(*this, ColourMode16, [&] {
        SetDrawMode((word >> 4) & 15, word & 15, textBackground);
        ScreenDevice.DrawLine(x1, y1, x2, y2, pattern);
    });
}

void Canvas::PutImage4Plane(int x, int y, int w, int h, int rasterOp, const uint8_t* data) {
    DrawInMode(*this, ColourMode16, [&] {
        SetDrawMode(rasterOp, 15, 0);
        ScreenDevice.PutPlanarImage(x, y, w, h, false, 0, data);
    });
}

void Canvas::PutImage3Plane(int x, int y, int w, int h, int word, const uint8_t* data) {
    // The three planes give values 0 to 7 and this byte supplies the fourth plane. At 0xFF it adds
    // 8, so value 2 shows as 10; at 0x00 it adds nothing.
    const uint8_t brightPattern = (word & 0x8000) != 0 ? 0x00 : 0xFF;
    DrawInMode(*this, ColourMode8, [&] {
        // The raster op is in the low byte here, while DrawBox takes it from the high byte.
        SetDrawMode(word & 0xFF, 15, 0);
        ScreenDevice.PutPlanarImage(x, y, w, h, true, brightPattern, data);
    });
}

void Canvas::PutMonoBitmap(int x, int y, int w, int h, int word, const uint8_t* bits) {
    DrawInMode(*this, ColourMode16, [&] {
        SetTextColours((word >> 8) & 0xFF, word & 15, textBackground);
        ScreenDevice.PutBitmap(x, y, w, h, bits);
    });
}

void Canvas::GetImage4Plane(int x, int y, int w, int h, uint8_t* buffer) {
    DrawInMode(*this, ColourMode16, [&] { ScreenDevice.GetPlanarImage(x, y, w, h, buffer); });
}

void Canvas::PutImage256(int x, int y, int w, int h, const uint8_t* data) {
    DrawInMode(*this, ColourMode256, [&] {
        SetDrawMode(RasterCopy, 15, 0);
        ScreenDevice.PutPackedImage(x, y, w, h, data);
    });
}

void Canvas::GetImage256(int x, int y, int w, int h, uint8_t* buffer) {
    DrawInMode(*this, ColourMode256, [&] { ScreenDevice.GetPackedImage(x, y, w, h, buffer); });
}

void Canvas::ExchangeImage256(int x, int y, int w, int h, uint8_t* buffer) {
    DrawInMode(*this, ColourMode256, [&] { ScreenDevice.SwapImage(x, y, w, h, buffer); });
}

// The device calls are the same as in PutImage256; only the colour mode around them differs, so
// data for one must not go to the other.
void Canvas::PutPackedImage16(int x, int y, int w, int h, const uint8_t* data) {
    DrawInMode(*this, ColourMode16, [&] {
        SetDrawMode(RasterCopy, 15, 0);
        ScreenDevice.PutPackedImage(x, y, w, h, data);
    });
}

void Canvas::GetPackedImage16(int x, int y, int w, int h, uint8_t* buffer) {
    DrawInMode(*this, ColourMode16, [&] { ScreenDevice.GetPackedImage(x, y, w, h, buffer); });
}

void Canvas::ExchangeImage16(int x, int y, int w, int h, uint8_t* buffer) {
    DrawInMode(*this, ColourMode16, [&] { ScreenDevice.SwapImage(x, y, w, h, buffer); });
}

// Both points are measured from this canvas's origin, so an area cannot be copied from one canvas
// to another this way.
void Canvas::CopyArea(int srcX, int srcY, int w, int h, int dstX, int dstY) {
    DrawInMode(*this, ColourMode16, [&] { ScreenDevice.CopyScreenArea(srcX, srcY, w, h, dstX, dstY); });
}

void Canvas::PutCompressedImage16(int x, int y, int w, int h, const uint8_t* data, size_t size) {
    // The size is unsigned, so subtracting the header from 47 bytes would wrap to a huge length.
    // Exactly 48 bytes pass and leave 0 for the picture.
    if (data == nullptr || size < kCompressedHeader)
        return;
    DrawInMode(*this, ColourMode16, [&] {
        SetDrawMode(RasterCopy, 15, 0);
        ScreenDevice.PutCompressedImage(x, y, w, h, data + kCompressedHeader, size - kCompressedHeader);
    });
}

void Canvas::PutCompressedImage8(int x, int y, int w, int h, const uint8_t* data, size_t size) {
    DrawInMode(*this, ColourMode8, [&] {
        SetDrawMode(RasterCopy, 15, 0);
        ScreenDevice.PutCompressedImage(x, y, w, h, data, size);
    });
}

bool Canvas::IsPlaneAligned(int x, int y, int w, int h) const {
    // A plane byte holds 8 pixels across, so only horizontal values need to be multiples of 8.
    // Each is tested by itself: x = 4 on a canvas at originX = 4 fails although the sum is 8.
    if (!IsLowResDisplay() || x % 8 != 0 || w % 8 != 0 || originX % 8 != 0 || width % 8 != 0)
        return false;
    int screenW = 0, screenH = 0;
    GetScreenSize(screenW, screenH);
    const int left = originX + x, top = originY + y;
    // A canvas may itself hang over the screen's edge, so lying inside it is not enough. The far
    // edges are exclusive: on a 640-pixel screen left = 576 with w = 64 still fits.
    const bool onScreen = left >= 0 && top >= 0 && left + w <= screenW && top + h <= screenH;
    const bool inCanvas = x >= 0 && y >= 0 && x + w <= width && y + h <= height;
    return onScreen && inCanvas;
}
