// The canvas's text state, its area and its text output.
#include "ui/canvas.h"

#include "baselib/draw.h"
#include "baselib/screen.h"
#include "ui/game_text_device.h"

namespace {

// One count serves all canvases, so a text call made inside a frame or background update joins
// that update instead of ending it early.
int DeferDepthOfCanvases = 0;

// One text call: inside a deferred update, with the canvas current and its
// text state in the console, the cursor taken back afterwards.
template <typename Body>
void PrintInCanvas(Canvas& canvas, Body body) {
    DeferScreenUpdate(&canvas, 0);
    canvas.Select();
    // Loading the state sets the console's left margin to cursorX, so a line break in the body
    // returns to where this call began. StoreCursor then makes the end of the text the margin of
    // the next call.
    canvas.ApplyTextState();
    body();
    canvas.StoreCursor();
    DeferScreenUpdate(&canvas, 1);
}

}  // namespace

void Canvas::Init() { *this = Canvas{}; }

void Canvas::SetArea(int x, int y, int w, int h) {
    originX = x;
    originY = y;
    width = w;
    height = h;
    // Only the cursor restarts; colours, line height and text mode carry over into the new area.
    cursorX = cursorY = 0;
    ApplyTextState();
}

void Canvas::SetAreaWithin(const Canvas& other, int x, int y, int w, int h) {
    SetArea(other.originX + x, other.originY + y, w, h);
}

void Canvas::SetAreaRect(const Rect& rect) { SetArea(rect.x, rect.y, rect.w, rect.h); }

Rect Canvas::GetArea() const { return Rect(originX, originY, width, height); }

void Canvas::MoveTo(int x, int y) {
    cursorX = x;
    cursorY = y;
    ApplyTextState();
}

// The margin and the cursor's x are one field, so this also moves the cursor sideways while its
// row stays.
void Canvas::SetMarginX(int x) {
    cursorX = x;
    ApplyTextState();
}

void Canvas::SetColor(int c) {
    textColour = c;
    ApplyTextState();
}

void Canvas::SetColors(int c, int background) {
    textColour = c;
    textBackground = background;
    ApplyTextState();
}

void Canvas::SetLineHeight(int n) {
    lineHeight = n;
    ApplyTextState();
}

void Canvas::SetTextMode(int m) {
    textMode = m;
    ApplyTextState();
}

void Canvas::SetDialogText() {
    textColour = 15;
    textBackground = 0;
    textMode = kCanvasTextTransparent;
    lineHeight = 20;
    ApplyTextState();
}

void Canvas::Select() const {
    SetDrawOrigin(originX, originY);
    SetDrawClipBounds(originX, originY, width, height);
}

// The console is shared, so it holds the state of whichever canvas applied last; print calls
// therefore load it again each time.
void Canvas::ApplyTextState() const {
    TextConsole& c = TextConsoleState;
    c.cursorX = cursorX;
    c.cursorY = cursorY;
    c.leftMargin = cursorX;
    c.lineHeight = lineHeight;
    GameText.SetAttributes(textColour, textBackground, textMode);
}

void Canvas::StoreCursor() {
    cursorX = TextConsoleState.cursorX;
    cursorY = TextConsoleState.cursorY;
}

void Canvas::PutChar(uint8_t byte) {
    PrintInCanvas(*this, [byte] { GameText.PutChar(byte); });
}

void Canvas::PutText(const char* text) {
    if (text == nullptr)
        return;
    PrintInCanvas(*this, [text] {
        // The cast keeps bytes from 0x80 up positive where char is signed.
        for (const char* p = text; *p != '\0'; ++p)
            GameText.PutChar(static_cast<uint8_t>(*p));
    });
}

void Canvas::PutTextAt(int x, int y, const char* text) {
    MoveTo(x, y);
    PutText(text);
}

void Canvas::PrintfFromArgs(const char* format, std::span<const FormatArg> arguments) {
    PrintInCanvas(*this, [format, arguments] { GameText.PrintfFromArgs(format, arguments); });
}

Point GetTextCursor() { return Point(TextConsoleState.cursorX, TextConsoleState.cursorY); }

void BackUpTextCursor(int n) {
    // The margin stays where the print call began, so a line break after a
    // wait or dimming code still returns to the text's left edge.
    TextConsoleState.cursorX -= 8 * n;
}

void DeferScreenUpdate(const Canvas*, int end) {
    if (end == 0) {
        if (DeferDepthOfCanvases == 0)
            DeferBlits(0);
        ++DeferDepthOfCanvases;
        return;
    }
    // An end without a begin is ignored, so the count cannot drop below zero and swallow a later
    // begin.
    if (DeferDepthOfCanvases == 0)
        return;
    // For begin, begin, end, end, the first begin calls DeferBlits(0) and only the last end calls
    // DeferBlits(1).
    if (--DeferDepthOfCanvases == 0)
        DeferBlits(1);
}
