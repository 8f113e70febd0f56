// The swap memory: a fixed scratch area of SwapFileSize bytes, reserved as
// the file "A:SWAPFILE.Q7" and held as a memory image of that size, divided
// once at start-up into the regions screens use to park large data.
#pragma once

#include <cstdint>

#include "media/cached_file.h"
#include "media/swap_format.h"

// The regions, in the order the start-up takes them.
constexpr uint32_t FontMemSize = 2944;     // the system font's user glyphs, saved while the game's are in
constexpr uint32_t TempMemSize = 0x20000;  // the command animation's copy of the window-image store
constexpr uint32_t Temp2MemSize = 0x10000; // the command animation's copy of the start of the map area
constexpr uint32_t WinExMemSize = 960000;  // the window-image store's spill stack

class SwapMemMgr {
public:
    // 0 when size passes SwapFileSize. Makes sure the swap file exists with
    // exactly SwapFileSize bytes (recreating it zero-filled otherwise) and
    // opens it as a memory image made without reading the file.
    int Open(uint32_t size);
    void Close();
    // The offset of n more bytes of the area, or -1 (nothing taken) when
    // they would pass its end.
    int32_t Allocate(uint32_t n);
    int ReadAt(uint32_t offset, void* buffer, int n);
    int WriteAt(uint32_t offset, const void* buffer, int n);

    uint32_t sizeAsked = 0;
    uint32_t handedOut = 0;
    CachedFile file;
};

// The one swap area. The object keeps the class's name, as the game's other
// named memory blocks do; the type is reached as "class SwapMemMgr".
extern class SwapMemMgr SwapMemMgr;

// Writes n bytes of the fill byte as the whole file (created, or emptied
// first when it exists), in pieces of at most 32,768 bytes, stopping when a
// write transfers nothing.
void CreateFilledFile(const char* name, uint32_t n, uint8_t fill);

// A slice of the swap area with its own position. It has no size of its
// own: its user keeps within the size it asked for.
class SwapRegion {
public:
    // 1 when the area had room for size bytes.
    int Allocate(uint32_t size);
    bool IsAllocated() const { return allocated != 0; }
    // The region is no longer in use; its room in the area is given back
    // only when the area is closed.
    void Release() { allocated = 0; }
    void SetPosition(uint32_t p) { position = p; }

    int ReadAt(uint32_t p, void* buffer, int n);
    int WriteAt(uint32_t p, const void* buffer, int n);
    // At the region's position, which then moves on past the bytes moved.
    int Read(void* buffer, int n);
    int Write(const void* buffer, int n);

    uint32_t start = 0;
    uint32_t position = 0;
    uint32_t allocated = 0;
};

extern SwapRegion FontMem;
extern SwapRegion TempMem;
extern SwapRegion Temp2Mem;
extern SwapRegion WinExMem;
