/*
 * Takes the game's memory blocks and swap regions at start-up and gives them back. A failed
 * allocation of a required block goes to MemoryFailureExit, which calls FreeGameMemory before it
 * ends the process, so the release has to cope with a half-finished start.
 */
#include "game/game_memory.h"

#include "baselib/named_blocks.h"
#include "baselib/platform.h"
#include "game/screen_geometry.h"
#include "media/display_kind.h"
#include "media/swap_memory.h"
#include "ui/face_cache.h"

namespace {

// Plain heap memory, as the base library's blocks take it.
constexpr int kHeapMemory = 1;

// Tells FreeGameMemory whether there is a swap file to close.
bool SwapFileOpen = false;

bool Take(MemoryBlock& block, int size) { return block.Allocate(size, kHeapMemory) == 1; }
// Gives a block a second try; a first success ends the expression, so it is never taken twice.
bool TakeTwice(MemoryBlock& block, int size) { return Take(block, size) || Take(block, size); }

[[noreturn]] void MemoryFailureExit() {
    FreeGameMemory();
    StopBaseLibrary(kMemoryFailureExitCode, 1);
}

}  // namespace

void AllocateGameMemory() {
    const bool lowRes = IsLowResDisplay();
    if (!Take(MessageMem, MessageMemSize)) MemoryFailureExit();
    if (!Take(PackMem, PackMemSize)) MemoryFailureExit();
    if (!Take(PCMMem, PCMMemSize)) MemoryFailureExit();
    if (!Take(GraphMem, GraphMemSize)) MemoryFailureExit();
    if (!Take(WindowMem, WindowStoreCapacity)) MemoryFailureExit();
    // A low-resolution display does without this block, and the sizes of MGMem and MapBackMem
    // depend on the display too.
    if (!lowRes && !Take(Pal256Mem, Pal256MemSize)) MemoryFailureExit();
    if (!Take(MGMem, MGMemSize(lowRes))) MemoryFailureExit();
    if (!TakeTwice(MapBackMem, MapBackMemSize(lowRes))) MemoryFailureExit();
    // The face cache is optional: without its block faces are read from
    // their file every time.
    if (Take(FaceCacheMem, FaceCacheMemSize)) ResetFaceCache();
    if (!TakeTwice(MainWinMem, MainWinMemSize)) MemoryFailureExit();
    if (!SwapMemMgr.Open(SwapFileSize)) MemoryFailureExit();
    // Set only once the swap file is open, so a failure in the line above does not lead to closing
    // it. The regions below come after it because they lie in that file.
    SwapFileOpen = true;
    if (!FontMem.Allocate(FontMemSize)) MemoryFailureExit();
    if (!TempMem.Allocate(TempMemSize)) MemoryFailureExit();
    if (!Temp2Mem.Allocate(Temp2MemSize)) MemoryFailureExit();
    if (!WinExMem.Allocate(WinExMemSize)) MemoryFailureExit();
}

void FreeGameMemory() {
    // Freeing a free block does nothing, so each is freed only when taken.
    for (MemoryBlock* block : {&MessageMem, &PackMem, &WindowMem, &PCMMem, &GraphMem, &Pal256Mem, &MGMem,
                               &FaceCacheMem, &MapBackMem, &MainWinMem}) {
        if (block->IsAllocated()) block->Free();
    }
    // The regions go back before the file that holds them is closed.
    for (SwapRegion* region : {&FontMem, &WinExMem, &TempMem, &Temp2Mem}) {
        if (region->IsAllocated()) region->Release();
    }
    if (SwapFileOpen) {
        SwapMemMgr.Close();
        SwapMemMgr.file.Destroy();
        // Keeps a second call from closing the file again.
        SwapFileOpen = false;
    }
}
