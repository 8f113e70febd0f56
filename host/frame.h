// Inside host/: the window's picture as the game gave it, 8 bits a pixel
// plus the palette. Backends turn it into colours when they present it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/host.h"

namespace host::detail {

// The desktop's static colours stand in the first and last ten palette
// entries until the game sets them; the others start black.
void SetStaticColours(Rgb (&palette)[256]);

// The palette entry as the window's colour, 0xAARRGGBB.
constexpr uint32_t ArgbOf(const Rgb& c) {
    return 0xFF000000u | (uint32_t{c.red} << 16) | (uint32_t{c.green} << 8) | c.blue;
}

struct Frame {
    Frame() {
        SetStaticColours(palette);
        for (int i = 0; i < 256; ++i) argb[i] = ArgbOf(palette[i]);
    }
    int width = 640;
    int height = 480;
    std::vector<uint8_t> pixels = std::vector<uint8_t>(640 * 480, 0);  // top row first
    Rgb palette[256] = {};
    uint32_t argb[256] = {};  // the palette's colours as the window shows them
    uint64_t version = 0;     // grows with every change of pixels or palette
    // The rows changed since the backend last took them (top up to, not
    // including, bottom): every row at first, and after a change of the
    // palette or the size.
    int changedTop = 0, changedBottom = 480;
};

const Frame& TheFrame();
void ResetFrame();

// Writes the frame's colours as 0xAARRGGBB words; 'pitch' is in words.
void ConvertFrameToArgb(const Frame& frame, uint32_t* out, ptrdiff_t pitch);
// The same for the rows top up to bottom only; 'out' stands for row 0.
void ConvertFrameRows(const Frame& frame, uint32_t* out, ptrdiff_t pitch, int top, int bottom);

// The rows of the frame changed since the last call (top up to bottom;
// empty when top == bottom), which then count as taken: a backend that
// keeps its converted picture converts only those again.
struct RowSpan {
    int top = 0, bottom = 0;
};
RowSpan TakeChangedRows();

}  // namespace host::detail
