// The 8-bit picture the window shows and its palette.
#include "host/frame.h"

#include <algorithm>
#include <cstring>

#include "host/backend.h"

namespace host {
namespace {

detail::Frame frame;

void Changed() {
    ++frame.version;
    detail::CurrentBackend().FrameChanged();
}

}  // namespace

namespace detail {

void SetStaticColours(Rgb (&palette)[256]) {
    static constexpr Rgb low[10] = {{0, 0, 0},     {128, 0, 0},   {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
                                    {128, 0, 128}, {0, 128, 128}, {192, 192, 192}, {192, 220, 192}, {166, 202, 240}};
    static constexpr Rgb high[10] = {{255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},   {0, 255, 0},
                                     {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255}, {255, 255, 255}};
    for (int i = 0; i < 10; ++i) {
        palette[i] = low[i];
        palette[246 + i] = high[i];
    }
}

const Frame& TheFrame() { return frame; }

void ResetFrame() { frame = Frame{}; }

void ConvertFrameToArgb(const Frame& source, uint32_t* out, ptrdiff_t pitch) {
    uint32_t colours[256];
    for (int i = 0; i < 256; ++i) {
        const Rgb& c = source.palette[i];
        colours[i] = 0xFF000000u | (uint32_t{c.red} << 16) | (uint32_t{c.green} << 8) | c.blue;
    }
    const uint8_t* row = source.pixels.data();
    for (int y = 0; y < source.height; ++y, row += source.width, out += pitch) {
        for (int x = 0; x < source.width; ++x) out[x] = colours[row[x]];
    }
}

}  // namespace detail

void SetFrameSize(int width, int height) {
    width = std::clamp(width, 1, 1600);
    height = std::clamp(height, 1, 1200);
    if (width == frame.width && height == frame.height) return;
    frame.width = width;
    frame.height = height;
    frame.pixels.assign(static_cast<size_t>(width) * height, 0);
    Changed();
}

void BlitFrame(const uint8_t* pixels, ptrdiff_t pitch, int x, int y, int width, int height) {
    if (!pixels) return;
    int left = std::max(x, 0), top = std::max(y, 0);
    int right = std::min(x + width, frame.width), bottom = std::min(y + height, frame.height);
    if (left >= right || top >= bottom) return;
    for (int row = top; row < bottom; ++row) {
        const uint8_t* from = pixels + row * pitch + left;
        std::memcpy(&frame.pixels[static_cast<size_t>(row) * frame.width + left], from,
                    static_cast<size_t>(right - left));
    }
    Changed();
}

void SetPaletteEntries(int first, int count, const Rgb* colours) {
    if (!colours) return;
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        int entry = first + i;
        if (entry < 0 || entry > 255) continue;
        Rgb& c = frame.palette[entry];
        if (c.red != colours[i].red || c.green != colours[i].green || c.blue != colours[i].blue) {
            c = colours[i];
            changed = true;
        }
    }
    if (changed) Changed();
}

void GetPaletteEntries(int first, int count, Rgb* colours) {
    if (!colours) return;
    for (int i = 0; i < count; ++i) {
        int entry = first + i;
        colours[i] = (entry >= 0 && entry <= 255) ? frame.palette[entry] : Rgb{0, 0, 0};
    }
}

void PresentFrame() { detail::CurrentBackend().PresentNow(); }

}  // namespace host
