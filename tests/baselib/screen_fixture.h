// A fresh 640 x 480 screen on the headless backend for every test, with the
// drawing state reset as the library's start leaves it. Everything a test may
// leave behind in the drawing globals (an empty clip, an open deferral, the
// text console's escape state, user glyphs, the tile) is put back too, so
// that the order the tests run in does not matter.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "baselib/draw.h"
#include "baselib/glyph.h"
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
        while (DeferDepth() > 0)
            DeferBlits(1);
        ReleaseScreens();
        ResizeScreen(640, 480);
        CreateScreens();
        DrawingSettings.tileRows = 0;
        std::memset(DrawingSettings.tile, 0, sizeof DrawingSettings.tile);
        std::memset(UserGlyphTable, 0, sizeof UserGlyphTable);
        TextConsoleState = TextConsole{};
        ResetDrawing();
        SetDrawClip(FullScreenRect());
    }
public:
    // The byte at screen pixel (x, y).
    static int At(int x, int y) { return *PixelAddress(x, y); }
    // The colour the window's palette holds at an entry.
    static host::Rgb ShownEntry(int entry) {
        host::Rgb c{};
        host::GetPaletteEntries(entry, 1, &c);
        return c;
    }
    // Compares what the window shows (palette indices and palette) with a
    // committed PNG; with OSK_REGENERATE=1 writes the PNG anew instead, and
    // the test goes on to its next frame.
    static void ExpectFrameMatchesPng(const std::string& path) { ExpectShotMatchesPng(host::headless::CurrentFrame(), path); }
    // The same for a frame taken earlier (a script's shot, read back).
    static void ExpectShotMatchesPng(const host::headless::FrameShot& shot, const std::string& path) {
        const char* regenerate = std::getenv("OSK_REGENERATE");
        if (regenerate != nullptr && std::string(regenerate) == "1") {
            ASSERT_TRUE(host::headless::WritePng(path, shot));
            return;
        }
        host::headless::FrameShot expected;
        ASSERT_TRUE(host::headless::ReadPng(path, expected)) << path;
        ASSERT_EQ(shot.width, expected.width) << path;
        ASSERT_EQ(shot.height, expected.height) << path;
        size_t differing = 0;
        for (size_t i = 0; i < shot.pixels.size(); ++i)
            differing += shot.pixels[i] != expected.pixels[i];
        EXPECT_EQ(differing, 0u) << "pixels differ from " << path;
        ASSERT_EQ(expected.palette.size(), shot.palette.size());
        for (size_t i = 0; i < shot.palette.size(); ++i) {
            EXPECT_EQ(shot.palette[i].red, expected.palette[i].red) << path << " entry " << i;
            EXPECT_EQ(shot.palette[i].green, expected.palette[i].green) << path << " entry " << i;
            EXPECT_EQ(shot.palette[i].blue, expected.palette[i].blue) << path << " entry " << i;
        }
    }
    // What the window shows at (x, y).
    static int Shown(int x, int y) {
        const host::headless::FrameShot shot = host::headless::CurrentFrame();
        return shot.pixels[static_cast<size_t>(y) * static_cast<size_t>(shot.width) + static_cast<size_t>(x)];
    }
};
