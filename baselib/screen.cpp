/*
 * Owns the screens' bitmaps and the drawing settings, and carries changed rectangles to the host
 * window. AddScreen records a screen and its size; CreateScreens must then give it a bitmap before
 * drawing has an effect. MarkDirty blits at once or, while a deferral is open, grows the current
 * screen's dirty rectangle until the outermost DeferBlits(1) sends it. Both ways end in
 * BlitToWindow, which cuts the rectangle to the visible rows.
 */
#include "baselib/screen.h"

#include <cstring>

#include "baselib/glyph.h"
#include "baselib/keyqueue.h"
#include "baselib/palette.h"
#include "baselib/platform.h"
#include "host/host.h"

DrawSettings DrawingSettings;
ScreenBuffer Screens[MaxScreens];
int ScreenCount = 0;

namespace {

int CurrentIndex = 0;
int DeferCount = 0;

int Clamp(int v, int low, int high) { return v < low ? low : (v > high ? high : v); }

void BlitDirty(int index) {
    ScreenBuffer& s = Screens[index];
    if (s.dirtyW > 0 && s.dirtyH > 0)
        BlitToWindow(index, s.dirtyX, s.dirtyY, s.dirtyW, s.dirtyH);
    // A zero size means nothing is collected, so the next deferred MarkDirty starts a new
    // rectangle instead of joining this one.
    s.dirtyW = s.dirtyH = 0;
}

}  // namespace

int AddScreen(int width, int height, bool centred) {
    if (ScreenCount >= MaxScreens)
        return 0;
    CurrentIndex = ScreenCount++;
    Screens[CurrentIndex] = ScreenBuffer{};
    Screens[CurrentIndex].hasWindow = true;
    // The fresh ScreenBuffer has width -1, so this call only records the size; no bitmap is made
    // yet.
    if (!ResizeScreen(width, height))
        return 0;
    PlaceWindow(width, height, centred ? 1 : 0x8000);
    return 1;
}

void SelectScreen(int index) {
    if (index >= 0 && index < ScreenCount)
        CurrentIndex = index;
}

int ResizeScreen(int width, int height) {
    ScreenBuffer* s = CurrentScreen();
    if (s == nullptr || width <= 0 || height <= 0)
        return 0;
    if (s->width == -1) {
        s->width = width;
        s->height = height;
        return 1;
    }
    // Every screen is released, not just this one, because CreateScreens does nothing while screen
    // 0 has a bitmap. The pictures are lost, and on success screen 0 becomes the current one.
    ReleaseScreens();
    s->width = width;
    s->height = height;
    return CreateScreens() == 0 ? 1 : 0;
}

int CreateScreens() {
    if (ScreenCount == 0)
        return -1;
    if (Screens[0].pixels != nullptr)
        return 0;
    for (int i = 0; i < ScreenCount; ++i)
        if (!CreateScreenSurface(Screens[i], Screens[i].width, Screens[i].height))
            return -1;
    InitColourTable();
    OpenGlyphRendering();
    CurrentIndex = 0;
    return 0;
}

bool CreateScreenSurface(ScreenBuffer& screen, int width, int height) {
    if (width <= 0 || height <= 0)
        return false;
    // Zero-fills the bitmap with the hidden rows included: 640 x 480 takes 640 * 496 = 317440
    // bytes. The call may move the storage, so pixels has to be set again after it.
    screen.storage.assign(static_cast<size_t>(width) * static_cast<size_t>(height + kHiddenRows), 0);
    screen.pixels = screen.storage.data();
    screen.width = width;
    screen.height = height;
    screen.clipLeft = screen.clipTop = 0;
    screen.clipRight = width - 1;
    screen.clipBottom = height - 1;
    screen.dirtyW = screen.dirtyH = 0;
    host::SetFrameSize(width, height);
    return true;
}

void ReleaseScreens() {
    for (int i = 0; i < ScreenCount; ++i) {
        ScreenBuffer& s = Screens[i];
        s.storage.clear();
        s.storage.shrink_to_fit();
        // Null makes the drawing calls return early and lets CreateScreens allocate again; width
        // and height stay for it to use.
        s.pixels = nullptr;
        s.dirtyW = s.dirtyH = 0;
    }
    CloseGlyphRendering();
    ReleaseGamePalette();
}

void ResetScreens() {
    for (int i = 0; i < ScreenCount; ++i) {
        ScreenBuffer& s = Screens[i];
        s.clipLeft = s.clipTop = 0;
        s.clipRight = s.width - 1;
        s.clipBottom = s.height - 1;
        s.dirtyW = s.dirtyH = 0;
    }
    // The tile outlives the reset, so it is set aside while the other settings return to their
    // defaults.
    const int tileRows = DrawingSettings.tileRows;
    uint8_t tile[kMaxTileRows][8];
    std::memcpy(tile, DrawingSettings.tile, sizeof tile);
    DrawingSettings = DrawSettings{};
    DrawingSettings.tileRows = tileRows;
    std::memcpy(DrawingSettings.tile, tile, sizeof tile);
    ForgetButtons();
    ClearKeyQueue();
    if (ScreenBuffer* s = CurrentScreen())
        s->originX = s->originY = 0;
    // ClearScreen acts on the current screen, so the index visits each one and is put back
    // afterwards.
    const int current = CurrentIndex;
    for (int i = 0; i < ScreenCount; ++i) {
        CurrentIndex = i;
        ClearScreen();
        host::ShowMainWindow();
        BlitToWindow(i, 0, 0, Screens[i].width, Screens[i].height);
    }
    CurrentIndex = current;
}

ScreenBuffer* CurrentScreen() {
    return CurrentIndex < ScreenCount ? &Screens[static_cast<size_t>(CurrentIndex)] : nullptr;
}

ScreenBuffer* GetScreen(int index) {
    return index >= 0 && index < ScreenCount ? &Screens[index] : nullptr;
}

void GetScreenSize(int& width, int& height) {
    const ScreenBuffer* s = CurrentScreen();
    width = s ? s->width : 0;
    height = s ? s->height : 0;
}

void SetScreenOrigin(int x, int y) {
    if (ScreenBuffer* s = CurrentScreen()) {
        s->originX = x;
        s->originY = y;
    }
}

uint8_t* PixelAddress(int x, int y) {
    ScreenBuffer* s = CurrentScreen();
    if (s == nullptr || s->pixels == nullptr || x < 0 || x >= s->width || y < 0 || y >= s->height + kHiddenRows)
        return nullptr;
    return ScreenRow(*s, y) + x;
}

void ClearScreen() {
    ScreenBuffer* s = CurrentScreen();
    if (s == nullptr || s->pixels == nullptr)
        return;
    // Ignores the clip box and fills the hidden rows too. The 16 is colour 0 as the 16-colour
    // model stores it.
    std::memset(s->pixels, DrawingSettings.colourMode == ColourMode256 ? 0 : 16, s->storage.size());
    MarkDirty(0, 0, s->width, s->height);
}

void SetClipBox(int left, int top, int right, int bottom) {
    ScreenBuffer* s = CurrentScreen();
    if (s == nullptr || s->width <= 0)
        return;
    // Corners are clamped one by one, so a box wholly right of a 640-wide screen becomes column
    // 639 rather than empty. Crossed corners are not swapped.
    s->clipLeft = Clamp(left, 0, s->width - 1);
    s->clipTop = Clamp(top, 0, s->height - 1);
    s->clipRight = Clamp(right, 0, s->width - 1);
    s->clipBottom = Clamp(bottom, 0, s->height - 1);
}

void SetColourMode(int mode) {
    if (mode == ColourMode256) {
        DrawingSettings.colourMode = mode;
        DrawingSettings.planeMask = 255;
    } else if (mode >= ColourMode2 && mode <= ColourMode16) {
        DrawingSettings.colourMode = mode;
        // One bit per plane: mode 1 gives 15 >> 2 = 3, mode 3 gives 15.
        DrawingSettings.planeMask = 15 >> (3 - mode);
    }
}

int GetColourMode() { return DrawingSettings.colourMode; }

void SetPaletteDepth(int bits) {
    if (bits == 4 || bits == 8)
        DrawingSettings.paletteDepth = bits;
}

int GetPaletteDepth() { return DrawingSettings.paletteDepth; }

uint8_t StoredColour(int colour) {
    return DrawingSettings.colourMode == ColourMode256 ? static_cast<uint8_t>(colour)
                                                        : static_cast<uint8_t>(16 + (colour & 15));
}

// Colours are converted under the colour mode in force now; a later SetColourMode does not convert
// them again, so set the mode first.
void SetDrawMode(int rasterOp, int foreground, int background) {
    DrawingSettings.rasterOp = rasterOp >= RasterCopy && rasterOp <= RasterBackground ? rasterOp : RasterCopy;
    DrawingSettings.drawForeground = StoredColour(foreground);
    DrawingSettings.drawBackground = StoredColour(background);
}

void SetTextColours(int mode, int foreground, int background) {
    DrawingSettings.textMode = mode >= TextCopy && mode <= TextInverse ? mode : TextCopy;
    DrawingSettings.textForeground = StoredColour(foreground);
    DrawingSettings.textBackground = StoredColour(background);
}

void SetTilePattern(int rows, const uint8_t* planes) {
    if (planes == nullptr || rows <= 0)
        return;
    if (rows > kMaxTileRows)
        rows = kMaxTileRows;
    // Expands the planes to a byte per pixel under the current colour mode, so this too belongs
    // after SetColourMode.
    PlanesToPixels(8, rows, planes, &DrawingSettings.tile[0][0], DrawingSettings.colourMode + 1);
    DrawingSettings.tileRows = rows;
}

void MarkDirty(int x, int y, int w, int h) {
    ScreenBuffer* s = CurrentScreen();
    if (s == nullptr || w <= 0 || h <= 0)
        return;
    if (DeferCount == 0) {
        BlitToWindow(CurrentIndex, x, y, w, h);
        return;
    }
    if (s->dirtyW <= 0 || s->dirtyH <= 0) {
        s->dirtyX = x;
        s->dirtyY = y;
        s->dirtyW = w;
        s->dirtyH = h;
        return;
    }
    // Grows the rectangle to enclose both, with right and bottom exclusive: x = 10, w = 5 joined
    // with x = 20, w = 4 gives x = 10, w = 14.
    const int left = x < s->dirtyX ? x : s->dirtyX;
    const int top = y < s->dirtyY ? y : s->dirtyY;
    const int right = x + w > s->dirtyX + s->dirtyW ? x + w : s->dirtyX + s->dirtyW;
    const int bottom = y + h > s->dirtyY + s->dirtyH ? y + h : s->dirtyY + s->dirtyH;
    s->dirtyX = left;
    s->dirtyY = top;
    s->dirtyW = right - left;
    s->dirtyH = bottom - top;
}

void DeferBlits(int end) {
    if (end == 0) {
        ++DeferCount;
        return;
    }
    // A close without an open is ignored, so the count can't go negative.
    if (DeferCount == 0)
        return;
    // Visits all screens, since the current one may have changed while the deferral was open.
    if (--DeferCount == 0)
        for (int i = 0; i < ScreenCount; ++i)
            BlitDirty(i);
}

void BlitDeferredNow() {
    for (int i = 0; i < ScreenCount; ++i)
        BlitDirty(i);
}

int DeferDepth() { return DeferCount; }

void BlitToWindow(int screen, int x, int y, int w, int h) {
    ScreenBuffer* s = GetScreen(screen);
    if (s == nullptr || s->pixels == nullptr || !s->hasWindow || w <= 0 || h <= 0)
        return;
    int left = Clamp(x, 0, s->width), top = Clamp(y, 0, s->height);
    int right = Clamp(x + w, 0, s->width), bottom = Clamp(y + h, 0, s->height);
    if (left >= right || top >= bottom)
        return;
    // The bitmap is stored bottom-up, so the host gets the address of the top visible row and a
    // negative pitch: each row further down lies width bytes earlier.
    host::BlitFrame(ScreenRow(*s, 0), -static_cast<ptrdiff_t>(s->width), left, top, right - left, bottom - top);
}
