#include "baselib/screen.h"

#include <algorithm>

#include "baselib/platform.h"
#include "host/host.h"

ScreenBuffer Screens[MaxScreens];
int ScreenCount = 0;

namespace {

int currentIndex = 0;

bool Created(const ScreenBuffer& s) { return s.pixels != nullptr; }

bool MakeSurface(ScreenBuffer& s) {
    if (s.width <= 0 || s.height <= 0) return false;
    s.storage.assign(static_cast<size_t>(s.width) * (s.height + 16), 0);
    s.pixels = s.storage.data();
    s.clipLeft = s.clipTop = 0;
    s.clipRight = s.width - 1;
    s.clipBottom = s.height - 1;
    s.dirtyW = s.dirtyH = 0;
    return true;
}

}  // namespace

ScreenBuffer* CurrentScreen() { return ScreenCount > 0 ? &Screens[currentIndex] : nullptr; }

int AddScreen(int width, int height, bool centred) {
    if (ScreenCount >= MaxScreens) return 0;
    currentIndex = ScreenCount++;
    Screens[currentIndex] = ScreenBuffer{};
    Screens[currentIndex].hasWindow = true;
    if (!ResizeScreen(width, height)) return 0;
    PlaceWindow(width, height, centred ? 1 : 0x8000);
    return 1;
}

int ResizeScreen(int width, int height) {
    ScreenBuffer* s = CurrentScreen();
    if (!s) return 0;
    bool wasSized = s->width != -1;
    s->width = width;
    s->height = height;
    if (!wasSized) return 1;
    ReleaseScreens();
    return CreateScreens() == 0 ? 1 : 0;
}

int CreateScreens() {
    if (ScreenCount == 0) return -1;
    if (Created(Screens[0])) return 0;
    for (int i = 0; i < ScreenCount; ++i) {
        if (!MakeSurface(Screens[i])) return -1;
    }
    currentIndex = 0;
    host::SetFrameSize(Screens[0].width, Screens[0].height);
    return 0;
}

void ReleaseScreens() {
    for (int i = 0; i < ScreenCount; ++i) {
        Screens[i].storage.clear();
        Screens[i].storage.shrink_to_fit();
        Screens[i].pixels = nullptr;
    }
}

void ClearScreen() {
    ScreenBuffer* s = CurrentScreen();
    if (!s || !Created(*s)) return;
    std::fill(s->storage.begin(), s->storage.end(), 0);
    BlitToWindow(currentIndex, 0, 0, s->width, s->height);
}

void GetScreenSize(int& width, int& height) {
    const ScreenBuffer* s = CurrentScreen();
    width = s ? s->width : 0;
    height = s ? s->height : 0;
}

void BlitToWindow(int screen, int x, int y, int w, int h) {
    if (screen < 0 || screen >= ScreenCount || w <= 0 || h <= 0) return;
    ScreenBuffer& s = Screens[screen];
    if (!Created(s) || !s.hasWindow) return;
    w = std::min(w, s.width);
    h = std::min(h, s.height);
    host::BlitFrame(ScreenRow(s, 0), -static_cast<ptrdiff_t>(s.width), x, y, w, h);
}
