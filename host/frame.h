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

struct Frame {
    Frame() { SetStaticColours(palette); }
    int width = 640;
    int height = 480;
    std::vector<uint8_t> pixels = std::vector<uint8_t>(640 * 480, 0);  // top row first
    Rgb palette[256] = {};
    uint64_t version = 0;  // grows with every change of pixels or palette
};

const Frame& TheFrame();
void ResetFrame();

// Writes the frame's colours as 0xAARRGGBB words; 'pitch' is in words.
void ConvertFrameToArgb(const Frame& frame, uint32_t* out, ptrdiff_t pitch);

}  // namespace host::detail
