/*
 * Keeps a composed picture in memory and carries only its changed cells to the screen. In a frame
 * the first MarkDirty, reached from pictures and glyphs alike, wipes the last frame's cells with
 * the background before the new picture or glyph is painted; Refresh then copies old and new cells
 * and ages the map by one bit. The flag clean carries this order: Refresh clears it,
 * RestoreBackground sets it. Text goes through one shared device, which has to be aimed at its
 * picture before a print.
 */
#include "ui/offscreen_layer.h"

#include <limits>

#include "baselib/platform.h"
#include "media/planar_blit.h"
#include "media/planar_image.h"
#include "ui/game_text_device.h"

LayerTextDevice TheLayerTextDevice;

namespace {

constexpr int CellSize = 8;
constexpr int GlyphHeight = 16;
constexpr uint32_t SegmentSize = 0x10000;

// The picture at the offset of the block when a picture of that size fits
// there; null otherwise.
uint8_t* PictureInBlock(const MemoryBlock* block, int offset, int width, int height) {
    if (!block || !block->IsAllocated() || offset < 0) return nullptr;
    const size_t bytes = static_cast<size_t>(PlanarImageRowBytes(width)) * static_cast<size_t>(height);
    if (static_cast<size_t>(offset) + bytes > static_cast<size_t>(block->size)) return nullptr;
    return block->pointer + offset;
}

// The device keeps its last target, so all four fields are set for a print; a leftover layer would
// get cells marked for text painted elsewhere.
void TargetImage(uint8_t* image, int w, int h, OffscreenLayer* layer) {
    TheLayerTextDevice.image = image;
    TheLayerTextDevice.imageWidth = w;
    TheLayerTextDevice.imageHeight = h;
    TheLayerTextDevice.layer = layer;
}

}  // namespace

void OffscreenLayer::Init() {
    Canvas::Init();
    columns = rows = 0;
    dirtyMap.clear();
    rowBuffer.clear();
    imageBlock = backgroundBlock = nullptr;
    imageOffset = backgroundOffset = -1;
    refreshInterval = 0;
    lastRefreshTick = 0;
    layerHeight = 0;
    clean = 1;
}

void OffscreenLayer::Create(int x, int y, int w, int h, MemoryBlock* image, int imageAt, MemoryBlock* background,
                            int backgroundAt, bool markAll) {
    // Rounded up to whole cells: a width of 100 gives 13 columns and a layer 104 pixels wide. The
    // height is kept as given, so 20 gives 3 rows but stays 20.
    columns = w > 0 ? (w + CellSize - 1) / CellSize : 0;
    rows = h > 0 ? (h + CellSize - 1) / CellSize : 0;
    layerHeight = h > 0 ? h : 0;
    dirtyMap.assign(static_cast<size_t>(columns + 1) * static_cast<size_t>(rows + 1), markAll ? DrawnNow : 0);
    rowBuffer.assign(static_cast<size_t>(columns) * 32, 0);
    imageBlock = image;
    imageOffset = imageAt;
    backgroundBlock = background;
    backgroundOffset = backgroundAt;
    SetArea(x & ~(CellSize - 1), y, CellSize * columns, layerHeight);
}

void OffscreenLayer::Free() {
    dirtyMap.clear();
    dirtyMap.shrink_to_fit();
    rowBuffer.clear();
    rowBuffer.shrink_to_fit();
}

uint8_t* OffscreenLayer::Image() const { return PictureInBlock(imageBlock, imageOffset, LayerWidth(), layerHeight); }

uint8_t* OffscreenLayer::Background() const {
    return PictureInBlock(backgroundBlock, backgroundOffset, LayerWidth(), layerHeight);
}

template <typename Copy>
void OffscreenLayer::ForEachRun(int row, uint8_t bits, Copy copy) const {
    const uint8_t* cells = dirtyMap.data() + static_cast<size_t>(row) * static_cast<size_t>(columns);
    for (int c = 0; c < columns; ++c) {
        if (!(cells[c] & bits)) continue;
        // The scan stops on the first clear cell or on the last column and hands that cell over
        // too: with cells 1 and 2 set out of five, copy gets 1 and 3. The loop then goes on behind
        // it.
        const int first = c;
        while (c < columns - 1 && (cells[c] & bits)) ++c;
        copy(first, c);
    }
}

bool OffscreenLayer::MarkDirty(int x, int y, int w, int h) {
    // Must come before marking and painting: done later, it would lay background over what the
    // caller has just drawn.
    RestoreBackground();
    if (x < 0) {
        w += x;
        x = 0;
    }
    if (y < 0) {
        h += y;
        y = 0;
    }
    if (x >= LayerWidth() || y >= layerHeight || w <= 0 || h <= 0) return false;
    if (x + w > LayerWidth()) w = LayerWidth() - x;
    if (y + h > layerHeight) h = layerHeight - y;
    // One more cell when the start is off the grid: x 6 and w 4 touch two columns. At x 1 the same
    // sum marks one cell more than is touched, which only costs a copy.
    const int across = (w + CellSize - 1) / CellSize + (x % CellSize ? 1 : 0);
    const int down = (h + CellSize - 1) / CellSize + (y % CellSize ? 1 : 0);
    const size_t first = static_cast<size_t>(y / CellSize) * columns + static_cast<size_t>(x / CellSize);
    bool marked = false;
    for (int r = 0; r < down; ++r) {
        for (int c = 0; c < across; ++c) {
            // A partial cell at the right or bottom edge lands in the spare
            // row and column of the map.
            const size_t at = first + static_cast<size_t>(r) * columns + static_cast<size_t>(c);
            // A column past the right edge is, with this stride, the first cell of the next row.
            // After Free the map is empty, so nothing is marked.
            if (at >= dirtyMap.size()) continue;
            dirtyMap[at] |= DrawnNow;
            marked = true;
        }
    }
    return marked;
}

void OffscreenLayer::PutImage(int x, int y, int w, int h, bool transparent, const uint8_t* image) {
    MarkDirty(x, y, w, h);
    uint8_t* layer = Image();
    if (layer && image) BlitPlanarClipped(layer, LayerWidth(), layerHeight, x, y, w, h, transparent, image);
}

void OffscreenLayer::PutBlockImage(int x, int y, int w, int h, bool transparent, MemoryBlock* block, int offset) {
    PutImage(x, y, w, h, transparent, PictureInBlock(block, offset, w, h));
}

void OffscreenLayer::RestoreBackground() {
    if (clean) return;
    // Set before the pictures are looked up, so a layer without a background is not tried again
    // until the next Refresh.
    clean = 1;
    uint8_t* image = Image();
    const uint8_t* background = Background();
    if (!image || !background) return;
    for (int i = 0; i < rows; ++i) {
        ForEachRun(i, DrawnBefore, [&](int first, int last) {
            const int x = CellSize * first, w = CellSize * (last - first + 1);
            GrabPlanarClipped(background, LayerWidth(), layerHeight, x, CellSize * i, w, CellSize, rowBuffer.data());
            BlitPlanarClipped(image, LayerWidth(), layerHeight, x, CellSize * i, w, CellSize, false, rowBuffer.data());
        });
    }
}

bool OffscreenLayer::IsRefreshDue() const {
    return refreshInterval == 0 || GetTick() - lastRefreshTick >= static_cast<uint64_t>(refreshInterval / 4 + 1);
}

void OffscreenLayer::Refresh(bool noWait) {
    DrawingStateRecord* saved = SaveDrawingState();
    // A frame in which nothing was marked has not wiped the last one yet.
    if (!clean) RestoreBackground();
    if (!noWait) {
        while (!IsRefreshDue()) PumpMessages();
    }
    clean = 0;
    const uint8_t* image = Image();
    DeferScreenUpdate(this, 0);
    for (int i = 0; image && i < rows; ++i) {
        ForEachRun(i, DrawnBefore | DrawnNow, [&](int first, int last) {
            const int x = CellSize * first, w = CellSize * (last - first + 1);
            GrabPlanarClipped(image, LayerWidth(), layerHeight, x, CellSize * i, w, CellSize, rowBuffer.data());
            PutImage4Plane(x, CellSize * i, w, CellSize, 0, rowBuffer.data());
        });
    }
    // DrawnNow (2) becomes DrawnBefore (1) and an old DrawnBefore drops out; a cell with both (3)
    // ends as 1. This must follow the copying, which needs both bits.
    for (uint8_t& cell : dirtyMap) cell >>= 1;
    DeferScreenUpdate(this, 1);
    lastRefreshTick = GetTick();
    RestoreDrawingState(saved);
}

void OffscreenLayer::PrintfFromArgs(const char* format, std::span<const FormatArg> arguments) {
    TargetImage(Image(), LayerWidth(), layerHeight, this);
    Select();
    ApplyTextState();
    TheLayerTextDevice.PrintfFromArgs(format, arguments);
    StoreCursor();
}

uint8_t* OffscreenLayer::RowPointer(MemoryBlock* block, int offset, int row, int& rowsBeforeBoundary) const {
    rowsBeforeBoundary = 0;
    const int rowBytes = PlanarImageRowBytes(LayerWidth());
    if (!block || !block->IsAllocated() || offset < 0 || row < 0 || rowBytes <= 0) return nullptr;
    const size_t at = static_cast<size_t>(offset) + static_cast<size_t>(row) * static_cast<size_t>(rowBytes);
    if (at + static_cast<size_t>(rowBytes) > static_cast<size_t>(block->size)) return nullptr;
    // Whole rows only: with 160-byte rows and at 65000, 536 bytes remain and the count is 3. A row
    // that itself straddles the boundary gives 0.
    rowsBeforeBoundary = static_cast<int>((SegmentSize - at % SegmentSize) / static_cast<size_t>(rowBytes));
    return block->pointer + at;
}

void LayerTextDevice::DrawChar(int x, int y, unsigned code) {
    uint8_t glyph[32] = {};
    const int width = RenderGameGlyph(code, glyph);
    // Marked ahead of the visibility test and the paint, because marking may first restore the
    // background under the glyph.
    if (layer) layer->MarkDirty(x, y, width, GlyphHeight);
    if (!image || x + width <= 0 || y + GlyphHeight <= 0 || x >= imageWidth || y >= imageHeight) return;
    BlitMaskClipped(image, imageWidth, imageHeight, x, y, width, GlyphHeight, MaskPaint + (TextConsoleState.foreground & 15),
                    glyph);
}

void PrintToLayer(uint8_t* image, int w, int h, const char* text) {
    TargetImage(image, w, h, nullptr);
    TheLayerTextDevice.PutText(text, std::numeric_limits<int>::max());
}

void PrintToLayerAt(uint8_t* image, int w, int h, int x, int y, const char* text) {
    // The earlier cursor and margin are global text state and are not put back after the call.
    TextConsoleState.cursorX = TextConsoleState.leftMargin = x;
    TextConsoleState.cursorY = y;
    PrintToLayer(image, w, h, text);
}

void PrintfToLayerFromArgs(uint8_t* image, int w, int h, const char* format, std::span<const FormatArg> arguments) {
    TargetImage(image, w, h, nullptr);
    TheLayerTextDevice.PrintfFromArgs(format, arguments);
}
