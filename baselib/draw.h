// The drawing front end: every drawing call of the program goes through the
// global text device ScreenDevice, which holds the drawing origin and the
// clip, turns the callers' argument forms into one primitive of the frame
// buffer and skips it while the clip is empty. The same device is a small
// text console with Shift-JIS characters, tabs, line ends and the colour
// escapes ESC C n, ESC B n and ESC M n (n a hex digit).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "baselib/formatter.h"
#include "baselib/geometry.h"

// Drawing state.
void ResetDrawing();
void SetDrawClipBounds(int x, int y, int w, int h);
void SetDrawClip(const Rect& rect);
void SetDrawOrigin(int x, int y);
void SetDrawOriginPoint(const Point& point);
Point GetDrawOrigin();
Rect GetDrawClip();
bool DrawClipNotEmpty();
Rect FullScreenRect();

struct DrawingStateRecord {
    Point origin;
    Rect clip;
    Point mouseOrigin;
};
// A heap record of the origin, the clip and the mouse origin; null when
// memory was lacking.
DrawingStateRecord* SaveDrawingState();
// Puts a saved state back and frees the record; null is ignored.
void RestoreDrawingState(DrawingStateRecord* record);

// The text console's state, shared by every text device.
struct TextConsole {
    int cursorX = 0, cursorY = 0;
    int leftMargin = 0;   // where CR and LF return
    int lineHeight = 16;  // added by LF
    int bold = 0;
    int foreground = 15, background = 0, mode = 0;
    int escape = 0;  // 0 normal, 1 after ESC, 2..4 waiting for C, B or M's digit, else a lead byte
};
extern TextConsole TextConsoleState;

int HexDigitValue(uint8_t byte);
// With the bold flag set, thickens a 16-row glyph by one pixel towards its
// left edge (narrow: 1 byte a row; full: 2 bytes a row, high byte first).
void EmboldenGlyph(uint8_t* glyph, bool narrow);

class TextDevice {
public:
    virtual ~TextDevice() = default;

    // Draws one character: a Shift-JIS code (lead byte high) or a byte.
    virtual void DrawChar(int x, int y, unsigned code);

    void SetAttributes(int foreground, int background, int mode);
    void PutChar(uint8_t byte);
    void PutText(const char* text, int maxColumns);
    // Formats with the base library's formatter into PutChar, in one blit
    // deferral.
    template <typename... Args>
    void Printf(const char* format, const Args&... args) {
        const auto list = MakeFormatArgs(args...);
        PrintfFromArgs(format, list);
    }
    void PrintfFromArgs(const char* format, std::span<const FormatArg> arguments);

    // The drawing front end. Coordinates are relative to the origin.
    void DrawPixel(int x, int y);
    void DrawPixel(const Point& p);
    int GetPixel(const Point& p);
    void DrawLine(int x1, int y1, int x2, int y2, unsigned pattern);
    void DrawLine(const Point& a, const Point& b, unsigned pattern);
    void DrawSolidLine(const Point& a, const Point& b);
    void DrawBox(int x1, int y1, int x2, int y2, int style);
    void DrawBox(const Point& a, const Point& b, int style);
    void DrawBoxArea(const Box& box, int style);
    void FillBoxBetween(const Point& a, const Point& b);
    void FrameBoxBetween(const Point& a, const Point& b);
    void PutPlanarImage(int x, int y, int w, int h, bool brighten, uint8_t brightPattern, const uint8_t* planes);
    void PutPlanarImage(const Point& position, const Point& size, bool brighten, uint8_t brightPattern,
                        const uint8_t* planes);
    void PutPlanarImage(const Rect& rect, bool brighten, uint8_t brightPattern, const uint8_t* planes);
    void GetPlanarImage(int x, int y, int w, int h, uint8_t* out);
    void GetPlanarImage(const Point& position, const Point& size, uint8_t* out);
    void GetPlanarImage(const Rect& rect, uint8_t* out);
    void PutPackedImage(int x, int y, int w, int h, const uint8_t* data);
    void PutPackedImage(const Point& position, const Point& size, const uint8_t* data);
    void PutPackedImage(const Rect& rect, const uint8_t* data);
    void GetPackedImage(int x, int y, int w, int h, uint8_t* buffer);
    void GetPackedImage(const Point& position, const Point& size, uint8_t* buffer);
    void GetPackedImage(const Rect& rect, uint8_t* buffer);
    void SwapImage(int x, int y, int w, int h, uint8_t* buffer);
    void SwapImage(const Point& position, const Point& size, uint8_t* buffer);
    void SwapImage(const Rect& rect, uint8_t* buffer);
    void PutBitmap(int x, int y, int w, int h, const uint8_t* bits);
    void PutBitmap(const Point& position, const Point& size, const uint8_t* bits);
    void PutBitmap(const Rect& rect, const uint8_t* bits);
    // 'size' bounds the compressed data.
    void PutCompressedImage(int x, int y, int w, int h, const uint8_t* data, size_t size);
    void PutCompressedImage(const Point& position, const Point& extent, const uint8_t* data, size_t size);
    void PutCompressedImage(const Rect& rect, const uint8_t* data, size_t size);
    void CopyScreenArea(int srcX, int srcY, int w, int h, int dstX, int dstY);
    void CopyScreenArea(const Point& source, const Point& size, const Point& destination);
    void CopyScreenArea(const Rect& source, const Point& destination);
    void FloodFillArea(int x, int y, int borderColour, bool tiled);
    void FloodFillArea(const Point& p, int borderColour, bool tiled);
};

extern TextDevice ScreenDevice;
