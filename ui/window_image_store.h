// The window image store: the screen areas under the open game windows, kept
// whole one after another from the start of WindowMem, last in first out.
// When a window's area does not fit in what is left, the whole block is
// pushed onto the WinExMem swap region and the store starts again empty; the
// block comes back when the window whose area lies there closes.
//
// Declared here:
//   WindowImageStoreState, WindowImageStore, WindowImageMode, WindowImageSize,
//   WindowImageCapacity, TransferWindowImage, TransferCanvasImage,
//   SpillWindowImages, UnspillWindowImages
#pragma once

#include <cstdint>

struct Canvas;
class GameWindow;

struct WindowImageStoreState {
    uint32_t fill = 0;     // bytes in use from offset 0
    uint32_t swapTop = 0;  // the next free byte of the swap region
};
extern WindowImageStoreState WindowImageStore;

enum WindowImageMode : int { WindowImageSave = 0, WindowImageRestore = 1, WindowImageExchange = 2 };

// Bytes for a saved w x h area: 4 x ceil(w / 8) x h on the 400-line display
// (four plane bytes an 8-pixel group), else one byte a pixel.
uint32_t WindowImageSize(int w, int h);
// The size of WindowMem, 0 while it is not allocated.
uint32_t WindowImageCapacity();
// Moves the w x h area at the window canvas's origin between the screen and
// the store at offset: save (fill grows), restore (fill shrinks) or
// exchange. Nothing when the area would reach past the store.
void TransferWindowImage(GameWindow& window, int w, int h, int mode, uint32_t offset);
void TransferCanvasImage(const Canvas& canvas, int w, int h, int mode, uint32_t offset);
// Pushes count bytes of WindowMem from offset onto the swap region, or pops
// them back. False, with nothing moved and the swap top as it was, when the
// region is not there, has no room left or a transfer fails.
bool SpillWindowImages(uint32_t offset, uint32_t count);
bool UnspillWindowImages(uint32_t offset, uint32_t count);
