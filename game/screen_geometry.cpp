/*
 * Works out the shared window positions and the display-dependent buffer sizes from the current
 * screen size; a changed display needs another call.
 */
#include "game/screen_geometry.h"

#include <algorithm>

#include "baselib/draw.h"
#include "baselib/named_blocks.h"
#include "baselib/screen.h"
#include "media/display_kind.h"
#include "media/palette_ops.h"
#include "ui/screen_canvas.h"

Rect ScreenRect;
Rect PlayArea;
Point UpperSpeechPos;
Point LowerSpeechPos;
int MapChunkSize = 9472;
int WindowStoreCapacity = 473600;

void SetupScreenGeometry() {
    ResetDrawing();
    int width = 0, height = 0;
    GetScreenSize(width, height);
    ScreenRect = Rect(0, 0, width / 16 * 16, height / 16 * 16);
    const int playHeight = std::min(ScreenRect.h, 400);
    // On a 1024 x 768 screen x is (1024 - 640) / 2 = 192 and y is (768 - 400) / 2 = 184.
    PlayArea = Rect((ScreenRect.w - 640) / 2, (ScreenRect.h - playHeight) / 2, 640, playHeight);
    UpperSpeechPos = Point(PlayArea.x + 16, PlayArea.y + 16);
    // A 368 x 128 window plus the 16-pixel margin gives 384 and 144, counted back from the right
    // and bottom edges.
    LowerSpeechPos = Point(PlayArea.x + PlayArea.w - 384, PlayArea.y + PlayArea.h - 144);
    // The whole-screen canvas, through which the strategic map is drawn too.
    FitScreenCanvasToScreen();
    MapChunkSize = IsLowResDisplay() ? 4736 : 9472;
    WindowStoreCapacity = WindowMemSize(IsLowResDisplay());
    TextConsoleState.bold = 1;
    TextConsoleState.lineHeight = 20;
    FadeToBlack();
}
