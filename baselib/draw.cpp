/*
 * Keeps the drawing origin and clip, passes changes on to the screen layer, and forwards
 * TextDevice drawing calls to the global primitives. Overloads taking points, rectangles or boxes
 * unpack them and end in the plain integer form, which holds the test for an empty clip; reading a
 * pixel is the exception and has no test. Origin and clip exist both here and in the screen layer,
 * so later changes should go through the setters, as RestoreDrawingState does.
 */
#include "baselib/draw.h"

#include <new>

#include "baselib/codec.h"
#include "baselib/floodfill.h"
#include "baselib/mouse.h"
#include "baselib/primitives.h"
#include "baselib/screen.h"

TextDevice ScreenDevice;

namespace {

struct DrawingState {
    Rect fullScreen{0, 0, 0, 0};
    Point origin{0, 0};
    Rect clip{0, 0, 0, 0};
    // Kept as a flag because the screen layer takes inclusive corners, where a width of 0 would
    // only show as a right edge left of the left one.
    bool clipNotEmpty = true;
};
DrawingState State;

bool CanDraw() { return State.clipNotEmpty; }

}  // namespace

// The size is asked for after ResetScreens and stays FullScreenRect's answer until the next reset.
// Of the console, bold and the cursor are set back here; colours, margin, line height and a
// pending escape are not.
void ResetDrawing() {
    ResetScreens();
    int width = 0, height = 0;
    GetScreenSize(width, height);
    State.fullScreen = Rect(0, 0, width, height);
    State.clip = State.fullScreen;
    State.origin = Point(0, 0);
    SetScreenOrigin(0, 0);
    SetColourMode(ColourMode16);
    TextConsoleState.bold = 0;
    TextConsoleState.cursorX = 0;
    TextConsoleState.cursorY = 0;
}

void SetDrawClipBounds(int x, int y, int w, int h) {
    State.clip = Rect(x, y, w, h);
    State.clipNotEmpty = w != 0 && h != 0;
    // Turns the size into inclusive corners: x 10 and w 20 give a right edge of 29.
    SetClipBox(x, y, x + w - 1, y + h - 1);
}

void SetDrawClip(const Rect& rect) { SetDrawClipBounds(rect.x, rect.y, rect.w, rect.h); }

void SetDrawOrigin(int x, int y) {
    State.origin = Point(x, y);
    SetScreenOrigin(x, y);
}

void SetDrawOriginPoint(const Point& point) { SetDrawOrigin(point.x, point.y); }
Point GetDrawOrigin() { return State.origin; }
Rect GetDrawClip() { return State.clip; }
bool DrawClipNotEmpty() { return State.clipNotEmpty; }
Rect FullScreenRect() { return State.fullScreen; }

// The caller owns the record until RestoreDrawingState frees it, so each record can be restored
// once. The empty-clip flag is not stored, because SetDrawClip works it out again from the width
// and height.
DrawingStateRecord* SaveDrawingState() {
    auto* record = new (std::nothrow) DrawingStateRecord;
    if (record == nullptr)
        return nullptr;
    record->origin = State.origin;
    record->clip = State.clip;
    record->mouseOrigin = GameMouse.origin;
    return record;
}

void RestoreDrawingState(DrawingStateRecord* record) {
    if (record == nullptr)
        return;
    // Goes through the setters so that the screen layer gets the saved origin and clip too; a
    // plain copy into State would leave it drawing with the current ones.
    SetDrawOriginPoint(record->origin);
    SetDrawClip(record->clip);
    GameMouse.origin = record->mouseOrigin;
    delete record;
}

void TextDevice::DrawPixel(int x, int y) {
    if (CanDraw())
        ::PutPixel(x, y);
}
void TextDevice::DrawPixel(const Point& p) { DrawPixel(p.x, p.y); }
// Not gated by the clip flag: the caller gets the primitive's value even while the clip is empty.
int TextDevice::GetPixel(const Point& p) { return ::GetPixel(p.x, p.y); }

// The :: in the body picks the global function. Without it the name would mean this member again,
// and the call would recurse without end.
void TextDevice::DrawLine(int x1, int y1, int x2, int y2, unsigned pattern) {
    if (CanDraw())
        ::DrawLine(x1, y1, x2, y2, pattern);
}
void TextDevice::DrawLine(const Point& a, const Point& b, unsigned pattern) { DrawLine(a.x, a.y, b.x, b.y, pattern); }
void TextDevice::DrawSolidLine(const Point& a, const Point& b) { DrawLine(a, b, kSolidLine); }

void TextDevice::DrawBox(int x1, int y1, int x2, int y2, int style) {
    if (CanDraw())
        ::DrawBox(x1, y1, x2, y2, style);
}
void TextDevice::DrawBox(const Point& a, const Point& b, int style) { DrawBox(a.x, a.y, b.x, b.y, style); }
// A Box already holds corners, so they pass through unchanged, whereas a Rect holds a position and
// a size.
void TextDevice::DrawBoxArea(const Box& box, int style) { DrawBox(box.left, box.top, box.right, box.bottom, style); }
void TextDevice::FillBoxBetween(const Point& a, const Point& b) { DrawBox(a, b, BoxFill); }
void TextDevice::FrameBoxBetween(const Point& a, const Point& b) { DrawBox(a, b, BoxOutline); }

void TextDevice::PutPlanarImage(int x, int y, int w, int h, bool brighten, uint8_t brightPattern,
                                const uint8_t* planes) {
    if (CanDraw())
        ::PutPlanarImage(x, y, w, h, brighten, brightPattern, planes);
}
void TextDevice::PutPlanarImage(const Point& position, const Point& size, bool brighten, uint8_t brightPattern,
                                const uint8_t* planes) {
    PutPlanarImage(position.x, position.y, size.x, size.y, brighten, brightPattern, planes);
}
void TextDevice::PutPlanarImage(const Rect& rect, bool brighten, uint8_t brightPattern, const uint8_t* planes) {
    PutPlanarImage(rect.x, rect.y, rect.w, rect.h, brighten, brightPattern, planes);
}

// With an empty clip out is left untouched, so a caller must not count on it being filled. The
// same holds for GetPackedImage and its buffer.
void TextDevice::GetPlanarImage(int x, int y, int w, int h, uint8_t* out) {
    if (CanDraw())
        ::GetPlanarImage(x, y, w, h, out);
}
void TextDevice::GetPlanarImage(const Point& position, const Point& size, uint8_t* out) {
    GetPlanarImage(position.x, position.y, size.x, size.y, out);
}
void TextDevice::GetPlanarImage(const Rect& rect, uint8_t* out) { GetPlanarImage(rect.x, rect.y, rect.w, rect.h, out); }

void TextDevice::PutPackedImage(int x, int y, int w, int h, const uint8_t* data) {
    if (CanDraw())
        ::PutPackedImage(x, y, w, h, data);
}
void TextDevice::PutPackedImage(const Point& position, const Point& size, const uint8_t* data) {
    PutPackedImage(position.x, position.y, size.x, size.y, data);
}
void TextDevice::PutPackedImage(const Rect& rect, const uint8_t* data) {
    PutPackedImage(rect.x, rect.y, rect.w, rect.h, data);
}

void TextDevice::GetPackedImage(int x, int y, int w, int h, uint8_t* buffer) {
    if (CanDraw())
        ::GetPackedImage(x, y, w, h, buffer);
}
void TextDevice::GetPackedImage(const Point& position, const Point& size, uint8_t* buffer) {
    GetPackedImage(position.x, position.y, size.x, size.y, buffer);
}
void TextDevice::GetPackedImage(const Rect& rect, uint8_t* buffer) {
    GetPackedImage(rect.x, rect.y, rect.w, rect.h, buffer);
}

// An empty clip leaves both the screen and the buffer as they were.
void TextDevice::SwapImage(int x, int y, int w, int h, uint8_t* buffer) {
    if (CanDraw())
        ::SwapImage(x, y, w, h, buffer);
}
void TextDevice::SwapImage(const Point& position, const Point& size, uint8_t* buffer) {
    SwapImage(position.x, position.y, size.x, size.y, buffer);
}
void TextDevice::SwapImage(const Rect& rect, uint8_t* buffer) { SwapImage(rect.x, rect.y, rect.w, rect.h, buffer); }

void TextDevice::PutBitmap(int x, int y, int w, int h, const uint8_t* bits) {
    if (CanDraw())
        ::PutBitmap(x, y, w, h, bits);
}
void TextDevice::PutBitmap(const Point& position, const Point& size, const uint8_t* bits) {
    PutBitmap(position.x, position.y, size.x, size.y, bits);
}
void TextDevice::PutBitmap(const Rect& rect, const uint8_t* bits) { PutBitmap(rect.x, rect.y, rect.w, rect.h, bits); }

// size counts data bytes and bounds the decoder; in the point form below, the picture's dimensions
// are called extent.
void TextDevice::PutCompressedImage(int x, int y, int w, int h, const uint8_t* data, size_t size) {
    if (CanDraw())
        ::PutCompressedImage(x, y, w, h, data, size);
}
void TextDevice::PutCompressedImage(const Point& position, const Point& extent, const uint8_t* data, size_t size) {
    PutCompressedImage(position.x, position.y, extent.x, extent.y, data, size);
}
void TextDevice::PutCompressedImage(const Rect& rect, const uint8_t* data, size_t size) {
    PutCompressedImage(rect.x, rect.y, rect.w, rect.h, data, size);
}

void TextDevice::CopyScreenArea(int srcX, int srcY, int w, int h, int dstX, int dstY) {
    if (CanDraw())
        ::CopyScreenArea(srcX, srcY, w, h, dstX, dstY);
}
// The integer form takes the size before the destination, so the order here matters; swapped pairs
// would still compile.
void TextDevice::CopyScreenArea(const Point& source, const Point& size, const Point& destination) {
    CopyScreenArea(source.x, source.y, size.x, size.y, destination.x, destination.y);
}
void TextDevice::CopyScreenArea(const Rect& source, const Point& destination) {
    CopyScreenArea(source.x, source.y, source.w, source.h, destination.x, destination.y);
}

void TextDevice::FloodFillArea(int x, int y, int borderColour, bool tiled) {
    if (CanDraw())
        ::FloodFillArea(x, y, borderColour, tiled);
}
void TextDevice::FloodFillArea(const Point& p, int borderColour, bool tiled) { FloodFillArea(p.x, p.y, borderColour, tiled); }
