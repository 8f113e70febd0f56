/*
 * Copies screen areas into WindowMem and back, and moves blocks of that store to and from the swap
 * region, piece by piece. The caller chooses the offsets. A save needs a restore of the same size
 * for fill to come out right, and blocks must be unspilled in the reverse order of spilling, since
 * swapTop is the top of a stack. Spilling and unspilling leave fill unchanged, so adjusting it is
 * up to the caller.
 */
#include "ui/window_image_store.h"

#include <algorithm>
#include <vector>

#include "baselib/named_blocks.h"
#include "media/display_kind.h"
#include "media/swap_memory.h"
#include "ui/canvas.h"
#include "ui/game_window.h"

WindowImageStoreState WindowImageStore;

namespace {

// No strip of a transfer, and no piece of a spill, moves more than this.
constexpr uint32_t kPieceBytes = 0xC000;

uint32_t RowBytes(int w) {
    if (w <= 0)
        return 0;
    return IsLowResDisplay() ? 4 * static_cast<uint32_t>((w + 7) / 8) : static_cast<uint32_t>(w);
}

// One strip of rows at canvas row y between the screen and the store.
void TransferStrip(Canvas& canvas, int y, int w, int rows, int mode, uint8_t* store) {
    if (IsLowResDisplay()) {
        // The width is rounded up to whole groups of 8 pixels to match RowBytes: 13 becomes 16
        // pixels, or 8 bytes a row.
        const int wide = (w + 7) / 8 * 8;
        if (mode == WindowImageSave) {
            canvas.GetImage4Plane(0, y, wide, rows, store);
        } else if (mode == WindowImageRestore) {
            canvas.PutImage4Plane(0, y, wide, rows, 0, store);
        } else {
            // The screen is read into a side buffer first, because drawing the stored rows
            // overwrites it; only then does the store take the old screen.
            std::vector<uint8_t> shown(RowBytes(w) * static_cast<size_t>(rows));
            canvas.GetImage4Plane(0, y, wide, rows, shown.data());
            canvas.PutImage4Plane(0, y, wide, rows, 0, store);
            std::copy(shown.begin(), shown.end(), store);
        }
        return;
    }
    if (mode == WindowImageSave)
        canvas.GetImage256(0, y, w, rows, store);
    else if (mode == WindowImageRestore)
        canvas.PutImage256(0, y, w, rows, store);
    else
        canvas.ExchangeImage256(0, y, w, rows, store);
}

}  // namespace

uint32_t WindowImageSize(int w, int h) {
    if (h <= 0)
        return 0;
    return RowBytes(w) * static_cast<uint32_t>(h);
}

uint32_t WindowImageCapacity() { return WindowMem.IsAllocated() ? static_cast<uint32_t>(WindowMem.size) : 0; }

void TransferWindowImage(GameWindow& window, int w, int h, int mode, uint32_t offset) {
    TransferCanvasImage(window.canvas, w, h, mode, offset);
}

void TransferCanvasImage(const Canvas& area, int w, int h, int mode, uint32_t offset) {
    const uint32_t size = WindowImageSize(w, h);
    // The zero test also keeps rowBytes from being 0 in the division below. The sum is formed in
    // 64 bits so that a large offset cannot wrap round and pass.
    if (size == 0 || uint64_t{offset} + size > WindowImageCapacity())
        return;
    if (mode == WindowImageSave)
        WindowImageStore.fill += size;
    else if (mode == WindowImageRestore)
        WindowImageStore.fill -= std::min(size, WindowImageStore.fill);
    Canvas canvas = area;
    const uint32_t rowBytes = RowBytes(w);
    // At 640 bytes a row a strip has 49152 / 640 = 76 rows, so 400 rows go as five strips of 76
    // and one of 20. The minimum of 1 keeps the loop advancing when a single row exceeds
    // kPieceBytes.
    const int stripRows = static_cast<int>(std::max<uint32_t>(1, kPieceBytes / rowBytes));
    uint8_t* store = WindowMem.pointer + offset;
    DeferScreenUpdate(&canvas, 0);
    for (int y = 0; y < h; y += stripRows) {
        const int rows = std::min(stripRows, h - y);
        TransferStrip(canvas, y, w, rows, mode, store);
        store += rowBytes * static_cast<uint32_t>(rows);
    }
    DeferScreenUpdate(&canvas, 1);
}

bool SpillWindowImages(uint32_t offset, uint32_t count) {
    if (count == 0)
        return true;
    if (!WinExMem.IsAllocated() || uint64_t{offset} + count > WindowImageCapacity() ||
        uint64_t{WindowImageStore.swapTop} + count > WinExMemSize)
        return false;
    const uint32_t top = WindowImageStore.swapTop;
    for (uint32_t done = 0; done < count;) {
        const int piece = static_cast<int>(std::min(kPieceBytes, count - done));
        if (WinExMem.WriteAt(top + done, WindowMem.pointer + offset + done, piece) != piece)
            return false;  // the swap top has not moved yet
        done += static_cast<uint32_t>(piece);
    }
    WindowImageStore.swapTop = top + count;
    return true;
}

bool UnspillWindowImages(uint32_t offset, uint32_t count) {
    if (count == 0)
        return true;
    if (!WinExMem.IsAllocated() || uint64_t{offset} + count > WindowImageCapacity() ||
        count > WindowImageStore.swapTop)
        return false;
    // Pieces come off the end backwards, as they went on.
    uint32_t top = WindowImageStore.swapTop;
    // left doubles as the offset of the next piece: for 0x1A000 bytes the pieces land at 0xE000,
    // 0x2000 and 0, the last one 0x2000 long.
    for (uint32_t left = count; left > 0;) {
        const uint32_t piece = std::min(kPieceBytes, left);
        top -= piece;
        left -= piece;
        if (WinExMem.ReadAt(top, WindowMem.pointer + offset + left, static_cast<int>(piece)) != static_cast<int>(piece))
            return false;
    }
    WindowImageStore.swapTop = top;
    return true;
}
