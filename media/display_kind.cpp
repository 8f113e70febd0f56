/*
 * Tells the display kinds apart by the size of screen 0, read at each call; with no screen both
 * sizes are 0, which counts as standard.
 */
#include "media/display_kind.h"

#include "baselib/screen.h"

namespace {

void GameScreenSize(int& width, int& height) {
    const ScreenBuffer* s = GetScreen(0);
    width = s != nullptr ? s->width : 0;
    height = s != nullptr ? s->height : 0;
}

}  // namespace

bool IsLowResDisplay() {
    int w, h;
    GameScreenSize(w, h);
    return h == 400;
}

bool IsWideDisplay() {
    int w, h;
    GameScreenSize(w, h);
    return w == 800;
}

bool IsStandardDisplay() { return !IsLowResDisplay() && !IsWideDisplay(); }
