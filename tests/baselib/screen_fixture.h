// A fresh 640 x 480 screen on the headless backend for every test, with the
// drawing state reset as the library's start leaves it.
#pragma once

#include <gtest/gtest.h>

#include "baselib/draw.h"
#include "baselib/screen.h"
#include "host/headless.h"
#include "host/host.h"

class ScreenTest : public testing::Test {
protected:
    void SetUp() override {
        host::headless::Reset();
        host::CreateMainWindow("test");
        if (ScreenCount == 0)
            AddScreen(640, 480, true);
        SelectScreen(0);
        ReleaseScreens();
        ResizeScreen(640, 480);
        CreateScreens();
        ResetDrawing();
    }
public:
    // The byte at screen pixel (x, y).
    static int At(int x, int y) { return *PixelAddress(x, y); }
    // What the window shows at (x, y).
    static int Shown(int x, int y) {
        const host::headless::FrameShot shot = host::headless::CurrentFrame();
        return shot.pixels[static_cast<size_t>(y) * static_cast<size_t>(shot.width) + static_cast<size_t>(x)];
    }
};
