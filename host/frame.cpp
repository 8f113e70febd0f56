// The 8-bit picture the window shows and its palette.
#include "host/frame.h"

#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "host/backend.h"

namespace host {
namespace {

// Holds the one picture the program draws into and keeps the running backend informed of changes
// to it. Blits write palette indices, palette calls change the colours behind them, and both widen
// a span of changed rows before the backend is told. A backend reads the picture through TheFrame,
// takes the span with TakeChangedRows and converts those rows to 32-bit colour. Rows stay in the
// span until they are taken, so several changes between two presents need only one conversion.
detail::Frame frame;

// The version grows before the backend is told, so a backend that looks at the frame inside
// FrameChanged already finds the new number.
void Changed() {
    ++frame.version;
    detail::CurrentBackend().FrameChanged();
}

// Rows top up to bottom changed.
void RowsChanged(int top, int bottom) {
    // Equal ends mean no rows are waiting. Both are 0 after a take, and merging with that would
    // drag the top to row 0. Otherwise the span grows over both changes: rows 10 to 20, then 100
    // to 110, give 10 to 110.
    if (frame.changedTop == frame.changedBottom) {
        frame.changedTop = top;
        frame.changedBottom = bottom;
    } else {
        frame.changedTop = std::min(frame.changedTop, top);
        frame.changedBottom = std::max(frame.changedBottom, bottom);
    }
    Changed();
}

// Every row changed: a new palette or a new size.
void ChangedEverywhere() {
    frame.changedTop = 0;
    frame.changedBottom = frame.height;
    Changed();
}

}  // namespace

namespace detail {
namespace {

// One row of indices into colours. Eight pixels a step, their indices read
// in one word, and the colours written 16 bytes at a time where the
// processor can: a picture larger than the cache takes wide stores several
// times faster than one a pixel.
void ConvertRow(const uint8_t* from, uint32_t* to, size_t width, const uint32_t* colours) {
    // A width of 13 takes one step for pixels 0 to 7 and leaves 8 to 12 to the last loop, so
    // nothing beyond the row is read or written.
    size_t x = 0;
    for (; x + 8 <= width; x += 8) {
        uint64_t eight;
        std::memcpy(&eight, from + x, 8);
        const auto at = [&](int n) { return colours[(eight >> (8 * n)) & 255]; };
#if defined(__SSE2__)
        // _mm_set_epi32 takes its highest lane first, so the arguments run backwards to put pixel
        // 0 at the lowest address.
        const __m128i low = _mm_set_epi32(static_cast<int>(at(3)), static_cast<int>(at(2)), static_cast<int>(at(1)),
                                          static_cast<int>(at(0)));
        const __m128i high = _mm_set_epi32(static_cast<int>(at(7)), static_cast<int>(at(6)), static_cast<int>(at(5)),
                                           static_cast<int>(at(4)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x + 4), high);
#else
        for (int n = 0; n < 8; ++n) to[x + n] = at(n);
#endif
    }
    for (; x < width; ++x) to[x] = colours[from[x]];
}

}  // namespace

void SetStaticColours(Rgb (&palette)[256]) {
    static constexpr Rgb low[10] = {{0, 0, 0},     {128, 0, 0},   {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
                                    {128, 0, 128}, {0, 128, 128}, {192, 192, 192}, {192, 220, 192}, {166, 202, 240}};
    static constexpr Rgb high[10] = {{255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},   {0, 255, 0},
                                     {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255}, {255, 255, 255}};
    // i = 0 fills entries 0 and 246, i = 9 fills 9 and 255; the entries between are left as they
    // were.
    for (int i = 0; i < 10; ++i) {
        palette[i] = low[i];
        palette[246 + i] = high[i];
    }
}

const Frame& TheFrame() { return frame; }

// The version returns to 0 and all 480 rows count as changed, but the backend is not notified.
void ResetFrame() { frame = Frame{}; }

void ConvertFrameToArgb(const Frame& source, uint32_t* out, ptrdiff_t pitch) {
    ConvertFrameRows(source, out, pitch, 0, source.height);
}

void ConvertFrameRows(const Frame& source, uint32_t* out, ptrdiff_t pitch, int top, int bottom) {
    top = std::max(top, 0);
    bottom = std::min(bottom, source.height);
    const size_t width = static_cast<size_t>(source.width);
    for (int y = top; y < bottom; ++y)
        ConvertRow(source.pixels.data() + static_cast<size_t>(y) * width, out + y * pitch, width, source.argb);
}

RowSpan TakeChangedRows() {
    RowSpan rows{frame.changedTop, frame.changedBottom};
    frame.changedTop = frame.changedBottom = 0;
    return rows;
}

}  // namespace detail

void SetFrameSize(int width, int height) {
    width = std::clamp(width, 1, 1600);
    height = std::clamp(height, 1, 1200);
    // Asking for the present size keeps the picture; a new size clears it to index 0.
    if (width == frame.width && height == frame.height) return;
    frame.width = width;
    frame.height = height;
    frame.pixels.assign(static_cast<size_t>(width) * height, 0);
    ChangedEverywhere();
}

void BlitFrame(const uint8_t* pixels, ptrdiff_t pitch, int x, int y, int width, int height) {
    if (!pixels) return;
    int left = std::max(x, 0), top = std::max(y, 0);
    int right = std::min(x + width, frame.width), bottom = std::min(y + height, frame.height);
    if (left >= right || top >= bottom) return;
    for (int row = top; row < bottom; ++row) {
        // Source and frame share coordinates: pixels is the address of the source's point 0,0, not
        // of the rectangle's corner.
        const uint8_t* from = pixels + row * pitch + left;
        std::memcpy(&frame.pixels[static_cast<size_t>(row) * frame.width + left], from,
                    static_cast<size_t>(right - left));
    }
    RowsChanged(top, bottom);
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
            // Conversion reads only argb, so it must follow every palette entry that changes.
            frame.argb[entry] = detail::ArgbOf(c);
            changed = true;
        }
    }
    if (changed) ChangedEverywhere();
}

void GetPaletteEntries(int first, int count, Rgb* colours) {
    if (!colours) return;
    for (int i = 0; i < count; ++i) {
        int entry = first + i;
        // Entries outside 0 to 255 read as black, so the caller's array is filled for the whole
        // count.
        colours[i] = (entry >= 0 && entry <= 255) ? frame.palette[entry] : Rgb{0, 0, 0};
    }
}

void PresentFrame() { detail::CurrentBackend().PresentNow(); }

}  // namespace host
