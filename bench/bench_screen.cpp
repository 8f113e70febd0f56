// What the frame buffer costs: presenting a whole screen after a palette
// change, the conversion of the frame to the window's colours, a screen of
// text through the console and through a canvas's game text device, and
// plain copies of the bytes read and written for scale. Runs on the
// headless backend.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "baselib/draw.h"
#include "baselib/glyph.h"
#include "baselib/palette.h"
#include "baselib/screen.h"
#include "host/frame.h"
#include "host/headless.h"
#include "host/host.h"
#include "ui/canvas.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;

// A buffer that starts on a page of its own. Two buffers of a screen's size
// taken from the heap one after the other stand 16 bytes apart within their
// pages, and this processor's string copy then runs more than ten times
// slower than between buffers that stand alike in their pages: the
// baselines copy between page-aligned buffers, as the frame's own large
// buffers are.
class PageBuffer {
public:
    explicit PageBuffer(size_t bytes, uint8_t fill = 0)
        : bytes_(bytes), data_(static_cast<uint8_t*>(std::aligned_alloc(kPage, (bytes + kPage - 1) / kPage * kPage))) {
        std::memset(data_.get(), fill, bytes_);
    }
    uint8_t* data() { return data_.get(); }
    size_t size() const { return bytes_; }

private:
    static constexpr size_t kPage = 4096;
    struct Free {
        void operator()(uint8_t* p) const { std::free(p); }
    };
    size_t bytes_;
    std::unique_ptr<uint8_t, Free> data_;
};

void StartScreen() {
    static bool started = false;
    if (started)
        return;
    started = true;
    host::headless::Start();
    host::CreateMainWindow("bench");
    AddScreen(kWidth, kHeight, true);
    CreateScreens();
    ResetDrawing();
    OpenGlyphRendering();
}

// One palette entry changes, then the whole screen is handed to the window.
void PresentAfterPaletteChange(benchmark::State& state) {
    StartScreen();
    SetColourMode(ColourMode256);
    uint8_t triplet[3] = {0, 0, 0};
    for (auto _ : state) {
        triplet[0] = static_cast<uint8_t>((triplet[0] + 1) & 15);
        SetPaletteColours(100, 1, triplet);
        BlitToWindow(0, 0, 0, kWidth, kHeight);
    }
    state.SetBytesProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(PresentAfterPaletteChange);

// A screen of many colours in the window's frame, as a busy screen has.
void PaintManyColours() {
    StartScreen();
    std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            pixels[static_cast<size_t>(y) * kWidth + x] = static_cast<uint8_t>((x * 7 + y * 13 + (x / 5) * (y / 7)) & 255);
    host::BlitFrame(pixels.data(), kWidth, 0, 0, kWidth, kHeight);
}

// The conversion a real window makes of the whole 8-bit frame and its
// palette, as after a change of the palette (every step of a fade); its
// bytes are those it writes, 4 a pixel, as MemcpyFrameColours copies.
void ConvertFrameToColours(benchmark::State& state) {
    PaintManyColours();
    std::vector<uint32_t> argb(static_cast<size_t>(kWidth) * kHeight);
    for (auto _ : state) {
        host::detail::ConvertFrameToArgb(host::detail::TheFrame(), argb.data(), kWidth);
        benchmark::DoNotOptimize(argb.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
BENCHMARK(ConvertFrameToColours);

// What a real window's present converts after the game drew a window of
// 320 x 200 pixels: the blit into the frame, then the 200 rows it changed.
void ConvertChangedRows(benchmark::State& state) {
    PaintManyColours();
    const host::detail::Frame& frame = host::detail::TheFrame();
    const std::vector<uint8_t> window = frame.pixels;
    std::vector<uint32_t> argb(static_cast<size_t>(kWidth) * kHeight);
    host::detail::TakeChangedRows();
    for (auto _ : state) {
        host::BlitFrame(window.data(), kWidth, 160, 140, 320, 200);
        const host::detail::RowSpan rows = host::detail::TakeChangedRows();
        host::detail::ConvertFrameRows(frame, argb.data(), kWidth, rows.top, rows.bottom);
        benchmark::DoNotOptimize(argb.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kWidth * 200 * 4);
}
BENCHMARK(ConvertChangedRows);

// 24 lines of 80 half-width characters, one blit a line.
void ConsoleScreenOfText(benchmark::State& state) {
    StartScreen();
    SetColourMode(ColourMode16);
    char line[82];
    for (int i = 0; i < 80; ++i)
        line[i] = static_cast<char>('!' + i % 90);
    line[80] = '\n';
    line[81] = '\0';
    for (auto _ : state) {
        TextConsoleState.cursorX = TextConsoleState.cursorY = TextConsoleState.leftMargin = 0;
        TextConsoleState.lineHeight = 20;
        for (int row = 0; row < 24; ++row)
            ScreenDevice.PutText(line, 81);
    }
    state.SetItemsProcessed(state.iterations() * 24 * 80);
}
BENCHMARK(ConsoleScreenOfText);

// The same screen of text in full-width characters (24 lines of 40).
void ConsoleScreenOfFullWidthText(benchmark::State& state) {
    StartScreen();
    SetColourMode(ColourMode16);
    std::vector<char> line;
    for (int i = 0; i < 40; ++i) {
        line.push_back(static_cast<char>(0x88 + i % 8));
        line.push_back(static_cast<char>(0x9F + i % 16));
    }
    line.push_back('\n');
    line.push_back('\0');
    for (auto _ : state) {
        TextConsoleState.cursorX = TextConsoleState.cursorY = TextConsoleState.leftMargin = 0;
        TextConsoleState.lineHeight = 20;
        for (int row = 0; row < 24; ++row)
            ScreenDevice.PutText(line.data(), 81);
    }
    state.SetItemsProcessed(state.iterations() * 24 * 40);
}
BENCHMARK(ConsoleScreenOfFullWidthText);

// 80 of the 90 printable characters from '!'.
std::string LineOfText() {
    std::string line;
    for (int i = 0; i < 80; ++i)
        line += static_cast<char>('!' + i % 90);
    return line;
}

// 24 lines of 80 characters (1,920 glyphs) through a canvas, as the game's
// windows print: one deferred update a line, glyphs from the cache.
void CanvasScreenOfText(benchmark::State& state) {
    StartScreen();
    SetColourMode(ColourMode16);
    const std::string line = LineOfText();
    Canvas canvas;
    canvas.Init();
    canvas.SetColors(15, 0);
    for (auto _ : state)
        for (int row = 0; row < 24; ++row)
            canvas.PutTextAt(0, row * 20, line.c_str());
    state.SetItemsProcessed(state.iterations() * 24 * 80);
}
BENCHMARK(CanvasScreenOfText);

// The same screen with a cold cache: the font reopened before each screen,
// so each of its 80 different characters is rendered once.
void CanvasScreenOfTextColdCache(benchmark::State& state) {
    StartScreen();
    SetColourMode(ColourMode16);
    const std::string line = LineOfText();
    Canvas canvas;
    canvas.Init();
    for (auto _ : state) {
        state.PauseTiming();
        CloseGlyphRendering();
        OpenGlyphRendering();
        state.ResumeTiming();
        for (int row = 0; row < 24; ++row)
            canvas.PutTextAt(0, row * 20, line.c_str());
    }
    state.SetItemsProcessed(state.iterations() * 24 * 80);
}
BENCHMARK(CanvasScreenOfTextColdCache);

// A plain copy of a number of bytes between page-aligned buffers.
void CopyBytes(benchmark::State& state, size_t bytes) {
    PageBuffer from(bytes, 7), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// A 640 x 480 screen's bytes.
void MemcpyScreen(benchmark::State& state) { CopyBytes(state, static_cast<size_t>(kWidth) * kHeight); }
BENCHMARK(MemcpyScreen);

// The bytes the conversion of a whole 640 x 480 frame writes (4 a pixel).
void MemcpyFrameColours(benchmark::State& state) { CopyBytes(state, static_cast<size_t>(kWidth) * kHeight * 4); }
BENCHMARK(MemcpyFrameColours);

}  // namespace

BENCHMARK_MAIN();
