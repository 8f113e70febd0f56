// The game's named memory blocks: taken once by the start-up, in this order,
// with sizes that depend on the display, and read by every layer from here.
//
// Declared here:
//   MessageMem, PackMem, PCMMem, GraphMem, WindowMem, Pal256Mem, MGMem,
//   MapBackMem, FaceCacheMem, MainWinMem, the sizes of each, and the layout
//   of GraphMem
//
// The swap regions (FontMem, TempMem, Temp2Mem, WinExMem) live with the swap
// memory in media/. On the 400-line display (16 colours) the map blocks take
// half the size they take on the 256-colour displays.
#pragma once

#include <cstdint>

#include "baselib/memory_block.h"

extern MemoryBlock MessageMem;    // the message groups
extern MemoryBlock PackMem;       // the general load buffer
extern MemoryBlock PCMMem;        // the picture work buffer
extern MemoryBlock GraphMem;      // the button and graphic data
extern MemoryBlock WindowMem;     // the window save-under store
extern MemoryBlock Pal256Mem;     // the season palettes; not on the 400-line display
extern MemoryBlock MGMem;         // the map picture and the large work area
extern MemoryBlock MapBackMem;    // the map pieces under the city flags
extern MemoryBlock FaceCacheMem;  // the face cache; optional
extern MemoryBlock MainWinMem;    // the ruler panel picture

constexpr int MessageMemSize = 0x4000;
constexpr int PackMemSize = 0x10000;
constexpr int PCMMemSize = 0x10000;
constexpr int GraphMemSize = 0x10000;
constexpr int Pal256MemSize = 0x4000;
constexpr int FaceCacheMemSize = 0x10000;
constexpr int MainWinMemSize = 41344;

// The sizes that depend on the display.
constexpr int WindowMemSize(bool fourHundredLine) { return fourHundredLine ? 0x30000 : 2 * 0x39D00; }
constexpr int MGMemSize(bool fourHundredLine) { return fourHundredLine ? 236800 : 2 * 236800; }
constexpr int MapBackMemSize(bool fourHundredLine) { return fourHundredLine ? 0x8d00 : 2 * 0x8d00; }

// GraphMem holds the button pictures ("A:BTNGRP.Q7") and after them the
// tiles and frames ("A:GRAPH.Q7"), each read whole.
constexpr uint32_t GraphMemButtonsOffset = 0;
constexpr uint32_t GraphMemButtonsSize = 45632;
constexpr uint32_t GraphMemGraphicsOffset = 45632;
constexpr uint32_t GraphMemGraphicsSize = 19312;
static_assert(GraphMemGraphicsOffset + GraphMemGraphicsSize <= GraphMemSize);
// The last 4,096 bytes of the graphics: the four 128 x 64 one-bit background
// tiles of the dialogs, one a season (16 bytes a row, bit 7 leftmost).
constexpr uint32_t GraphMemBackgroundTilesOffset = 60848;
constexpr uint32_t GraphMemBackgroundTileSize = 1024;
static_assert(GraphMemBackgroundTilesOffset + 4 * GraphMemBackgroundTileSize == GraphMemGraphicsOffset + GraphMemGraphicsSize);

// Within the face cache block: the id array, the slot offsets and the faces.
constexpr uint32_t FaceCacheIdsOffset = 0;
constexpr uint32_t FaceCacheSlotsOffset = 128;
constexpr uint32_t FaceCacheDataOffset = 2048;
