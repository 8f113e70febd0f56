// The canvas: the drawing state of one window (its rectangle on the screen,
// a text cursor and the text attributes) through which everything the game
// shows is drawn. Every call makes the canvas current first, so coordinates
// are relative to its origin and all drawing is clipped to its area; text
// goes through the game text device.
//
//   Canvas, GetTextCursor, BackUpTextCursor, DeferScreenUpdate,
//   kCanvasTextOpaque, kCanvasTextTransparent
//
// Colour words: the box calls take the raster op in the high byte and the
// colour in the low byte. The colour mode is 3 (16 colours) between calls;
// a call that needs another mode puts 3 back before it returns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "baselib/formatter.h"
#include "baselib/geometry.h"

constexpr int kCanvasTextOpaque = 0;
constexpr int kCanvasTextTransparent = 4;

struct Canvas {
    int32_t cursorX = 0;  // also the left margin a line break returns to
    int32_t cursorY = 0;
    int32_t textColour = 15;
    int32_t lineHeight = 20;
    int32_t textMode = kCanvasTextOpaque;
    int32_t originX = 0, originY = 0;
    int32_t width = 640, height = 480;
    int32_t textBackground = 0;

    // Text state and area; each setter hands the text state to the console.
    void Init();
    void SetArea(int x, int y, int w, int h);
    void SetAreaWithin(const Canvas& other, int x, int y, int w, int h);
    void SetAreaRect(const Rect& rect);
    Rect GetArea() const;
    void MoveTo(int x, int y);
    void SetMarginX(int x);
    void SetColor(int c);
    void SetColors(int c, int background);
    void SetLineHeight(int n);
    void SetTextMode(int m);
    // The dialogs' text: colour 15 on 0, transparent, 20 pixels a line.
    void SetDialogText();
    // Drawing origin := canvas origin; clip := canvas area.
    void Select() const;
    void ApplyTextState() const;
    void StoreCursor();

    // Text, through the game text device, each call one deferred update. A
    // line break returns to the x where the call began.
    void PutChar(uint8_t byte);
    void PutText(const char* text);
    void PutTextAt(int x, int y, const char* text);
    template <typename... Args>
    void Printf(const char* format, const Args&... args) {
        const auto list = MakeFormatArgs(args...);
        PrintfFromArgs(format, list);
    }
    template <typename... Args>
    void PrintfAt(int x, int y, const char* format, const Args&... args) {
        MoveTo(x, y);
        Printf(format, args...);
    }
    void PrintfFromArgs(const char* format, std::span<const FormatArg> arguments);

    // Boxes and lines. DrawBox kind: 0 filled, 1 outline, 2 the fill pattern.
    void DrawBox(int x, int y, int w, int h, int kind, int colourWord);
    void FillRect(int x, int y, int w, int h, int colour);
    void Clear(int colour);
    // Raster op in bits 4-7, colour in bits 0-3, the line pattern from the
    // high byte (solid below 256).
    void DrawLine(int x1, int y1, int x2, int y2, int word);

    // Pictures.
    void PutImage4Plane(int x, int y, int w, int h, int rasterOp, const uint8_t* data);
    // Eight colours shown brightened (as 8-15) unless bit 15 of the word is
    // set; raster op in the low byte (4: value 0 transparent, always bright).
    void PutImage3Plane(int x, int y, int w, int h, int word, const uint8_t* data);
    // Text mode in the high byte, foreground in the low nibble, background
    // the canvas's text background.
    void PutMonoBitmap(int x, int y, int w, int h, int word, const uint8_t* bits);
    void GetImage4Plane(int x, int y, int w, int h, uint8_t* buffer);
    void PutImage256(int x, int y, int w, int h, const uint8_t* data);
    void GetImage256(int x, int y, int w, int h, uint8_t* buffer);
    void ExchangeImage256(int x, int y, int w, int h, uint8_t* buffer);
    void PutPackedImage16(int x, int y, int w, int h, const uint8_t* data);
    void GetPackedImage16(int x, int y, int w, int h, uint8_t* buffer);
    void ExchangeImage16(int x, int y, int w, int h, uint8_t* buffer);
    void CopyArea(int srcX, int srcY, int w, int h, int dstX, int dstY);
    // The compressed data begin 48 bytes into 'data' (a header skipped here);
    // 'size' bounds all of it.
    void PutCompressedImage16(int x, int y, int w, int h, const uint8_t* data, size_t size);
    void PutCompressedImage8(int x, int y, int w, int h, const uint8_t* data, size_t size);
    bool IsPlaneAligned(int x, int y, int w, int h) const;

    // Patterns, backgrounds and frames.
    // 'tile': rows of 4 plane bytes (one 8-pixel group), its first row on
    // canvas row y.
    void SetFillPattern(int y, int rows, const uint8_t* tile);
    void FillPatterned(int x, int y, int w, int h, const uint8_t* tile, int rows);
    // The background pattern (tile pattern - 1, or the season's when 0) in
    // colour word colourWord on 'background', anchored at the canvas origin.
    void FillBackground(int x, int y, int w, int h, int colourWord, int background, int pattern);
    void PaintBackground(int x, int y, int w, int h, int colourWord, int background, int pattern) {
        FillBackground(x, y, w, h, colourWord, background, pattern);
    }
    // A window frame of style 0-13 (above 13 draws 13), 4 pixels wide,
    // inside the rectangle.
    void DrawFrame(int x, int y, int w, int h, int style);
    void FillFramed(int x, int y, int w, int h, int colourWord, int background, int style, int pattern);
    // The frame around a 64 x 80 face drawn at x + 4, y + 4; it covers
    // x..x+71, y..y+87. Returns y + 80.
    int DrawStateFrame(int x, int y);
};

// The console's cursor.
Point GetTextCursor();
// Console cursor x := cursor x - 8n: the bytes of a code take no room. The
// left margin stays.
void BackUpTextCursor(int n);
// end 0 begins, 1 ends a nested deferred update; only the outermost end
// reaches the window. The canvas is not used.
void DeferScreenUpdate(const Canvas* canvas, int end);
