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

detail::Frame frame;

void Changed() {
    ++frame.version;
    detail::CurrentBackend().FrameChanged();
}

// Rows top up to bottom changed.
void RowsChanged(int top, int bottom) {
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

// The colours of two neighbouring pixels at once, 65,536 entries of 8 bytes:
// the entry for the word two indices make in memory holds the two colours
// as they stand in memory, so a row costs one load a pair of pixels instead
// of one a pixel, about 70 % of the time a table of 256 colours takes on a
// picture of many colours. The table is built from the colours a
// conversion is given whenever they differ from those it was built from:
// in whole (a fifth of a conversion's time) after a fade step, only the
// entries of the changed colours after a change of a few.
class PairColours {
public:
    const uint64_t* For(const uint32_t (&colours)[256]) {
        int changed[kFewColours];
        int count = 0;
        bool whole = pairs_.empty();
        for (int i = 0; i < 256 && !whole; ++i) {
            if (builtFrom_[i] == colours[i]) continue;
            if (count == kFewColours) whole = true;
            else changed[count++] = i;
        }
        std::memcpy(builtFrom_, colours, sizeof builtFrom_);
        if (whole) {
            pairs_.resize(65536);
            BuildAll();
        } else {
            for (int n = 0; n < count; ++n) Rebuild(changed[n]);
        }
        return pairs_.data();
    }

private:
    // Past this many changed colours the whole table is built again: the
    // entries of one colour are 512 of the 65,536, half of them scattered
    // over the table, and sixteen colours' entries take about as long as
    // the whole table.
    static constexpr int kFewColours = 16;

    // The word's high byte is the pair's first pixel on a big-endian
    // processor and its second on a little-endian one, and so is the high
    // half of the entry: one formula serves both.
    static uint64_t Entry(uint32_t high, uint32_t low) { return (uint64_t{high} << 32) | low; }

    void BuildAll() {
        for (size_t high = 0; high < 256; ++high)
            for (size_t low = 0; low < 256; ++low)
                pairs_[high * 256 + low] = Entry(builtFrom_[high], builtFrom_[low]);
    }

    void Rebuild(int entry) {
        const size_t e = static_cast<size_t>(entry);
        for (size_t other = 0; other < 256; ++other) {
            pairs_[e * 256 + other] = Entry(builtFrom_[e], builtFrom_[other]);
            pairs_[other * 256 + e] = Entry(builtFrom_[other], builtFrom_[e]);
        }
    }

    std::vector<uint64_t> pairs_;
    uint32_t builtFrom_[256] = {};
};

PairColours pairColours;

// One row of indices into colours, eight pixels a step: four words of two
// indices each, their colours written 16 bytes at a time where the
// processor can. A picture larger than the cache takes wide stores several
// times faster than stores of a pixel or a pair.
void ConvertRow(const uint8_t* from, uint32_t* to, size_t width, const uint64_t* pairs, const uint32_t* colours) {
    size_t x = 0;
    for (; x + 8 <= width; x += 8) {
        uint16_t words[4];
        std::memcpy(words, from + x, sizeof words);
#if defined(__SSE2__)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x),
                         _mm_set_epi64x(static_cast<long long>(pairs[words[1]]), static_cast<long long>(pairs[words[0]])));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x + 4),
                         _mm_set_epi64x(static_cast<long long>(pairs[words[3]]), static_cast<long long>(pairs[words[2]])));
#else
        for (int n = 0; n < 4; ++n) std::memcpy(to + x + 2 * n, &pairs[words[n]], 8);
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
    for (int i = 0; i < 10; ++i) {
        palette[i] = low[i];
        palette[246 + i] = high[i];
    }
}

const Frame& TheFrame() { return frame; }

void ResetFrame() { frame = Frame{}; }

void ConvertFrameToArgb(const Frame& source, uint32_t* out, ptrdiff_t pitch) {
    ConvertFrameRows(source, out, pitch, 0, source.height);
}

void ConvertFrameRows(const Frame& source, uint32_t* out, ptrdiff_t pitch, int top, int bottom) {
    top = std::max(top, 0);
    bottom = std::min(bottom, source.height);
    if (top >= bottom) return;
    const size_t width = static_cast<size_t>(source.width);
    const uint64_t* pairs = pairColours.For(source.argb);
    for (int y = top; y < bottom; ++y)
        ConvertRow(source.pixels.data() + static_cast<size_t>(y) * width, out + y * pitch, width, pairs, source.argb);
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
        colours[i] = (entry >= 0 && entry <= 255) ? frame.palette[entry] : Rgb{0, 0, 0};
    }
}

void PresentFrame() { detail::CurrentBackend().PresentNow(); }

}  // namespace host
