// The screens: windows with an 8-bit frame buffer the game draws into, and
// the way the changed areas reach the window.
//
//   ScreenBuffer, Screens, ScreenCount, CurrentScreen, ScreenRow
//   AddScreen, ResizeScreen, CreateScreens, ReleaseScreens, ClearScreen,
//   GetScreenSize, BlitToWindow
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct ScreenBuffer {
    bool hasWindow = false;  // the host's main window
    int width = -1;          // -1: registered but not yet sized
    int height = 0;
    // width x (height + 16) bytes, bottom-up: pixel (x, y) is in row
    // height + 15 - y from the start, so 16 spare rows lie below the screen.
    std::vector<uint8_t> storage;
    uint8_t* pixels = nullptr;  // null until the screens are created
    int originX = 0, originY = 0;
    int clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;  // inclusive
    int dirtyX = 0, dirtyY = 0, dirtyW = 0, dirtyH = 0;
};

constexpr int MaxScreens = 4;
extern ScreenBuffer Screens[MaxScreens];
extern int ScreenCount;

// The screen the primitives draw into (null before AddScreen).
ScreenBuffer* CurrentScreen();
// The first byte of row y (0 at the top) of a created screen.
inline uint8_t* ScreenRow(ScreenBuffer& s, int y) {
    return s.pixels + static_cast<ptrdiff_t>(s.height + 15 - y) * s.width;
}

// Registers the main window as the next screen, makes it current, sizes it
// and places the window (centred, or kept in the work area).
int AddScreen(int width, int height, bool centred);
// Sets the current screen's size; 1 on success, 0 on failure.
int ResizeScreen(int width, int height);
// Makes every screen's frame buffer: 0 on success (also when they exist), -1 on failure.
int CreateScreens();
// Releases the frame buffers; harmless when they are released already.
void ReleaseScreens();
// Fills the current screen, the 16 spare rows included, and shows it.
void ClearScreen();
void GetScreenSize(int& width, int& height);
// Copies an area of a screen to its window.
void BlitToWindow(int screen, int x, int y, int w, int h);
