// What the targets that play through the game's windows share: the headless
// screen of 640 x 480, the memory blocks the windows and the command
// animation borrow, and the swap area with its regions, all made once;
// checks that a run left the window image store as it found it.
#pragma once

#include <cstring>

#include "baselib/glyph.h"
#include "baselib/keyqueue.h"
#include "baselib/mouse.h"
#include "baselib/named_blocks.h"
#include "baselib/panel_manager.h"
#include "baselib/platform.h"
#include "baselib/screen.h"
#include "host/headless.h"
#include "host/host.h"
#include "media/frame_pacing.h"
#include "media/palette_ops.h"
#include "media/swap_memory.h"
#include "ui/dialog_result.h"
#include "ui/game_text_device.h"
#include "ui/window_image_store.h"

inline void FuzzAllocate(MemoryBlock& block, int size) {
    if (!block.IsAllocated() && block.Allocate(size, 1) == 0) __builtin_trap();
}

// Once: the screen, the blocks and the swap area. Before every input: the
// input, the store and the modal state as at start-up, and the headless
// clock's input script replaced by the one given.
inline void StartFuzzWindows(const char* script) {
    static bool started = false;
    if (!started) {
        started = true;
        host::headless::Reset();
        host::CreateMainWindow("fuzz");
        if (ScreenCount == 0) AddScreen(640, 480, true);
        SelectScreen(0);
        ReleaseScreens();
        ResizeScreen(640, 480);
        CreateScreens();
        host::SetWindowProc(BaseWindowProc);
        SetBasePalette();
        OpenGlyphRendering();
        FuzzAllocate(WindowMem, WindowMemSize(false));
        FuzzAllocate(GraphMem, GraphMemSize);
        FuzzAllocate(PackMem, 0x10000);
        FuzzAllocate(PCMMem, 0x10000);
        FuzzAllocate(MGMem, MGMemSize(false));
        if (SwapMemMgr.Open(SwapFileSize) != 1 || WinExMem.Allocate(WinExMemSize) != 1 ||
            TempMem.Allocate(TempMemSize) != 1 || Temp2Mem.Allocate(Temp2MemSize) != 1)
            __builtin_trap();
    }
    ResetGameTextState();
    FrameCounter = 0;
    SetDisplayTimeSource(nullptr);
    WindowImageStore = WindowImageStoreState{};
    DialogResult = DialogResultState{};
    GamePanelManager = PanelManager{};
    GameMouse = Mouse{};
    ClearKeyQueue();
    ButtonState = 0;
    std::string error;
    if (!host::headless::LoadScript(script, error)) __builtin_trap();
}

// After a run every window is closed and the store is empty again.
inline void CheckFuzzWindowsClosed() {
    if (GamePanelManager.top != nullptr || WindowImageStore.fill != 0 || WindowImageStore.limit != 0 ||
        WindowImageStore.swapTop != 0)
        __builtin_trap();
}
