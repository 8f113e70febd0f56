// What the window tests share: the canvas test's headless screen with an
// empty panel manager and modal loop, WindowMem of a size the test picks
// (small, so that a few windows fill it), the swap area in a scratch folder
// with its WinExMem region, and helpers to paint a scene, take the screen
// and feed input.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "baselib/keyqueue.h"
#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "baselib/platform.h"
#include "baselib/screen.h"
#include "canvas_fixture.h"
#include "host/headless.h"
#include "media/swap_memory.h"
#include "ui/dialog_result.h"
#include "ui/game_window.h"
#include "ui/window_image_store.h"

class WindowTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        previous_ = std::filesystem::current_path();
        char pattern[] = "/tmp/osk_ui_window_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        std::filesystem::current_path(folder_);
        ASSERT_EQ(SwapMemMgr.Open(SwapFileSize), 1);
        ASSERT_EQ(WinExMem.Allocate(WinExMemSize), 1);
        UseWindowMem(64000);
        WindowImageStore = WindowImageStoreState{};
        DialogResult = DialogResultState{};
        GamePanelManager = PanelManager{};
        GameMouse = Mouse{};
        ClearKeyQueue();
        ButtonState = 0;
    }
    void TearDown() override {
        while (GamePanelManager.top != nullptr)
            GamePanelManager.top->Close();
        WindowMem.Free();
        SwapMemMgr.Close();
        SwapMemMgr.file.ReleaseImage();
        WinExMem = SwapRegion();
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
        CanvasTest::TearDown();
    }

    static void UseWindowMem(int size) {
        WindowMem.Free();
        ASSERT_EQ(WindowMem.Allocate(size, 1), 1);
    }
    // A screen no two places of which look alike: colours 16-31 in a
    // pattern that changes with x and y.
    static void PaintScene() {
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                *PixelAddress(x, y) = static_cast<uint8_t>(16 + ((x * 7 + y * 13 + (x / 5) * (y / 7)) & 15));
        BlitToWindow(0, 0, 0, 640, 480);
    }
    static std::vector<uint8_t> Screen() {
        std::vector<uint8_t> pixels;
        pixels.reserve(640 * 480);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                pixels.push_back(*PixelAddress(x, y));
        return pixels;
    }
    static void RunScript(const std::string& script) {
        std::string error;
        ASSERT_TRUE(host::headless::LoadScript(script, error)) << error;
    }
    // Presses the left button at (x, y) and pumps until the press is seen.
    static void PressAt(int x, int y) {
        host::headless::ButtonDown(x, y);
        for (int i = 0; i < 100 && (ButtonState & 1) == 0; ++i)
            PumpMessages();
    }

    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

// A window that paints itself in one colour and turns a click on a child
// into the modal loop's result.
class PlainWindow : public GameWindow {
public:
    explicit PlainWindow(int colour, int id = 1000) : colour(colour) { CreateModal(id, 0, 0, 0, 0); }
    void PaintContents() override { canvas.Clear(colour); }
    void OnEvent(PanelEvent& event) override {
        events.push_back(event);
        if (event.type == PanelEventLeftClick && event.id == id)
            DragWithMouse();
        else if (event.type == PanelEventLeftClick && event.id != NoTaker)
            DialogResult.result = event.id;
        else if (event.type == PanelEventKey && event.id == 27)
            DialogResult.done = 1;
    }
    int colour;
    std::vector<PanelEvent> events;
};

// Polls panel events until the script has run out and the buttons are up.
inline void PollUntilScriptDone() {
    PanelEvent event;
    for (int i = 0; i < 20000 && !(host::headless::ScriptFinished() && ButtonState == 0); ++i)
        PollEvent(event);
    for (int i = 0; i < 20; ++i)
        PollEvent(event);
}

// A control that takes one key, as a window's key handlers do.
class KeyControl : public Control {
public:
    KeyControl(int id, uint16_t key) : Control(id, Rect(0, 0, 0, 0)), key(key) {}
    int OnKey(PanelEvent& event) override { return event.id == key ? 1 : 0; }
    uint16_t key;
};
