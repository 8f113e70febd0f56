// The screens: windows with an 8-bit frame buffer in memory, the drawing
// settings every primitive follows, and the way changes reach the window, at
// once or collected in a dirty rectangle while blits are deferred.
//
// A screen's bitmap has 16 hidden rows below the visible ones and is stored
// bottom-up: pixel (x, y) is at row height + 15 - y from the start.
// In the 16-colour model (colour modes 0 to 3) colour c is stored as 16 + c.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "baselib/pixels.h"

enum ColourMode : int {
    ColourMode2 = 0,
    ColourMode4 = 1,
    ColourMode8 = 2,
    ColourMode16 = 3,
    ColourMode256 = kColourMode256,
};
enum RasterOp : int {
    RasterCopy = 0,
    RasterXor = 1,
    RasterAnd = 2,
    RasterOr = 3,
    RasterTransparent = 4,
    RasterBackground = 5,
};
// 0 to 3 combine set bits in the text foreground and clear bits in the text
// background by copy, xor, and, or; 4 draws set bits only; 5 is inverse.
enum TextDrawMode : int {
    TextCopy = 0,
    TextXor = 1,
    TextAnd = 2,
    TextOr = 3,
    TextSetBitsOnly = 4,
    TextInverse = 5,
};

constexpr int kHiddenRows = 16;
constexpr int MaxScreens = 4;
constexpr int kMaxTileRows = 16;

struct ScreenBuffer {
    bool hasWindow = false;  // the host's main window
    int width = -1;          // -1: registered but not sized yet
    int height = 0;
    std::vector<uint8_t> storage;  // width x (height + 16), bottom-up
    uint8_t* pixels = nullptr;     // null while the screen has no bitmap
    int originX = 0, originY = 0;
    // Inclusive corners in screen coordinates, each within the screen.
    int clipLeft = 0, clipTop = 0, clipRight = -1, clipBottom = -1;
    int dirtyX = 0, dirtyY = 0, dirtyW = 0, dirtyH = 0;
};

struct DrawSettings {
    int colourMode = ColourMode16;
    int planeMask = 15;
    int rasterOp = RasterCopy;
    uint8_t drawForeground = 31, drawBackground = 16;
    int textMode = TextCopy;
    uint8_t textForeground = 31, textBackground = 16;
    int paletteDepth = 4;
    int tileRows = 0;
    uint8_t tile[kMaxTileRows][8] = {};
};
extern DrawSettings DrawingSettings;

extern ScreenBuffer Screens[MaxScreens];
extern int ScreenCount;

// Screens.
// Registers the main window as the next screen, makes it current, sizes it
// and places the window (centred, or kept in the work area); 1 on success.
int AddScreen(int width, int height, bool centred);
void SelectScreen(int index);
int ResizeScreen(int width, int height);
int CreateScreens();
bool CreateScreenSurface(ScreenBuffer& screen, int width, int height);
void ReleaseScreens();
void ResetScreens();
// The screen the primitives draw into (null before AddScreen).
ScreenBuffer* CurrentScreen();
ScreenBuffer* GetScreen(int index);
void GetScreenSize(int& width, int& height);
void SetScreenOrigin(int x, int y);
// Address of pixel (x, y) of the current screen (y may reach into the hidden
// rows); null outside the bitmap or when there is none.
uint8_t* PixelAddress(int x, int y);
void ClearScreen();
// The clip box in screen coordinates; each corner is held within the screen.
void SetClipBox(int left, int top, int right, int bottom);

// Settings.
void SetColourMode(int mode);
int GetColourMode();
void SetPaletteDepth(int bits);
int GetPaletteDepth();
void SetDrawMode(int rasterOp, int foreground, int background);
void SetTextColours(int mode, int foreground, int background);
void SetTilePattern(int rows, const uint8_t* planes);
// A colour as the settings store it: unchanged in 256 colours, else
// 16 + (colour & 15).
uint8_t StoredColour(int colour);

// Updates.
void MarkDirty(int x, int y, int w, int h);
void DeferBlits(int end);
// Blits what the open deferral has collected so far and starts collecting
// afresh; the deferral stays open (a text that pauses shows its start).
void BlitDeferredNow();
int DeferDepth();
void BlitToWindow(int screen, int x, int y, int w, int h);

// Row y of a screen that has a bitmap (0..height + 15).
inline uint8_t* ScreenRow(ScreenBuffer& screen, int y) {
    return screen.pixels + static_cast<size_t>(screen.height + kHiddenRows - 1 - y) * static_cast<size_t>(screen.width);
}
