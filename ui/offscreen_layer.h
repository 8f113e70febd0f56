// The off-screen layer: pictures composed over a background away from the
// screen, with only what changed brought to it. The layer's area is cut into
// 8 x 8 cells with a dirty map: each frame, the cells drawn in the frame
// before are first restored from the background, new pictures and texts are
// drawn into the layer image (marking their cells), and a refresh copies the
// cells of this frame and the one before to the screen, at most once per
// refresh interval. Texts go into layer images through the LayerTextDevice,
// a game text device that paints glyphs into a 4-plane picture.
//   OffscreenLayer, LayerTextDevice, TheLayerTextDevice, PrintToLayer,
//   PrintToLayerAt, PrintfToLayer, PrintfToLayerAt
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "baselib/draw.h"
#include "baselib/formatter.h"
#include "baselib/memory_block.h"
#include "ui/canvas.h"

class OffscreenLayer : public Canvas {
public:
    // Bits of a cell of the dirty map.
    enum : uint8_t { DrawnBefore = 1, DrawnNow = 2 };

    // Canvas defaults, no buffers, no images, interval 0, clean.
    void Init();
    // Cuts w x h into cells (all clear; all marked with markAll) and places
    // the layer at x (rounded down to a multiple of 8), y on the screen. The
    // layer image and the background are 4-plane pictures of the layer's
    // size at the offsets of their blocks.
    void Create(int x, int y, int w, int h, MemoryBlock* imageBlock, int imageOffset, MemoryBlock* backgroundBlock,
                int backgroundOffset, bool markAll);
    void Free();

    // Restores the frame before when due, then marks the cells under the
    // rectangle (layer coordinates); whether any cell was marked.
    bool MarkDirty(int x, int y, int w, int h);
    // Marks the cells and copies a 4-plane picture into the layer image,
    // clipped; transparent: colour 0 keeps the layer's pixel.
    void PutImage(int x, int y, int w, int h, bool transparent, const uint8_t* image);
    void PutBlockImage(int x, int y, int w, int h, bool transparent, MemoryBlock* block, int offset);
    // Puts the background back into the cells drawn in the frame before.
    void RestoreBackground();
    bool IsRefreshDue() const;
    // Brings the changed cells to the screen (waiting for the interval
    // unless noWait); this frame becomes the frame before.
    void Refresh(bool noWait);

    // Formatted text into the layer image at the canvas's cursor, in its
    // text colour; the cursor is kept in the canvas.
    template <typename... Args>
    void Printf(const char* format, const Args&... args) {
        const auto list = MakeFormatArgs(args...);
        PrintfFromArgs(format, list);
    }
    template <typename... Args>
    void PrintfAt(int x, int y, const char* format, const Args&... args) {
        MoveTo(x, y);
        Printf(format, args...);
    }
    void PrintfFromArgs(const char* format, std::span<const FormatArg> arguments);

    // Pixel row 'row' of a picture of the layer's width at the offset of the
    // block, and how many of its rows lie before the block's next 64 KB
    // boundary; null when the row lies outside the block.
    uint8_t* RowPointer(MemoryBlock* block, int offset, int row, int& rowsBeforeBoundary) const;

    uint8_t* Image() const;
    uint8_t* Background() const;
    int LayerWidth() const { return columns * 8; }
    int LayerHeight() const { return layerHeight; }

    int columns = 0;
    int rows = 0;
    // (columns + 1) x (rows + 1) bytes, row by row with the stride columns,
    // so that a partial cell at an edge stays inside.
    std::vector<uint8_t> dirtyMap;
    // One strip of 8 pixel rows across the layer, 4 planes.
    std::vector<uint8_t> rowBuffer;
    MemoryBlock* imageBlock = nullptr;
    int imageOffset = -1;
    MemoryBlock* backgroundBlock = nullptr;
    int backgroundOffset = -1;
    int clean = 1;
    // Ticks x 4 between refreshes; 0: no pacing.
    int refreshInterval = 0;
    uint64_t lastRefreshTick = 0;
    int layerHeight = 0;

private:
    // Calls copy(first, last) for each run of cells in cell row 'row' whose
    // byte has one of the bits; a run takes the cell that ends it with it.
    template <typename Copy>
    void ForEachRun(int row, uint8_t bits, Copy copy) const;
};

// Draws glyphs into a 4-plane picture instead of the screen, marking the
// cells of its layer when it has one.
class LayerTextDevice : public TextDevice {
public:
    void DrawChar(int x, int y, unsigned code) override;

    uint8_t* image = nullptr;
    int imageWidth = 0;
    int imageHeight = 0;
    OffscreenLayer* layer = nullptr;
};
extern LayerTextDevice TheLayerTextDevice;

// A text through the LayerTextDevice into any 4-plane picture (no cells
// marked); the At forms start at x, y.
void PrintToLayer(uint8_t* image, int w, int h, const char* text);
void PrintToLayerAt(uint8_t* image, int w, int h, int x, int y, const char* text);
void PrintfToLayerFromArgs(uint8_t* image, int w, int h, const char* format, std::span<const FormatArg> arguments);
template <typename... Args>
void PrintfToLayer(uint8_t* image, int w, int h, const char* format, const Args&... args) {
    const auto list = MakeFormatArgs(args...);
    PrintfToLayerFromArgs(image, w, h, format, list);
}
template <typename... Args>
void PrintfToLayerAt(uint8_t* image, int w, int h, int x, int y, const char* format, const Args&... args) {
    TextConsoleState.cursorX = TextConsoleState.leftMargin = x;
    TextConsoleState.cursorY = y;
    PrintfToLayer(image, w, h, format, args...);
}
