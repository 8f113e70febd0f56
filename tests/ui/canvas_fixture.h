// A fresh headless screen for the toolkit's tests: the base window
// procedure, the base palette, the game text device's state cleared, and
// GraphMem holding background tiles made by BackgroundTiles below, laid out
// as the interface pictures put them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "baselib/named_blocks.h"
#include "baselib/platform.h"
#include "media/frame_pacing.h"
#include "media/palette_ops.h"
#include "tests/baselib/screen_fixture.h"
#include "ui/game_text_device.h"

// Four 128 x 64 one-bit tiles, one a season, each a window lattice of its
// own: diamonds, a fret of squares, diamonds with their centres, waves.
inline std::vector<uint8_t> BackgroundTiles() {
    std::vector<uint8_t> tiles(4 * GraphMemBackgroundTileSize, 0);
    for (int k = 0; k < 4; ++k)
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 128; ++x) {
                const int u = x % 16, v = y % 16;
                bool ink = false;
                switch (k) {
                case 0: ink = (x + y) % 16 == 0 || (x - y + 64) % 16 == 0; break;
                case 1: ink = (u == 0 || v == 0) || ((u == 4 || u == 12) && v >= 4 && v <= 12) ||
                              ((v == 4 || v == 12) && u >= 4 && u <= 12); break;
                case 2: ink = (x + y) % 16 == 0 || (x - y + 64) % 16 == 0 || (u == 8 && v == 0) || (u == 0 && v == 8);
                        break;
                default: ink = v == (u < 8 ? u / 2 : (16 - u) / 2); break;
                }
                if (ink)
                    tiles[static_cast<size_t>(k * 1024 + y * 16 + x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
            }
    return tiles;
}

class CanvasTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        host::SetWindowProc(BaseWindowProc);
        ResetGameTextState();
        FrameCounter = 0;
        SetDisplayTimeSource(nullptr);
        if (!GraphMem.IsAllocated())
            GraphMem.Allocate(GraphMemSize, 1);
        const std::vector<uint8_t> tiles = BackgroundTiles();
        GraphMem.Write(GraphMemBackgroundTilesOffset, tiles.data(), static_cast<int>(tiles.size()));
        SetBasePalette();
        ASSERT_TRUE(OpenGlyphRendering());
    }
    void TearDown() override { ResetGameTextState(); }
    // A UTF-8 text in Shift-JIS.
    static std::string Sjis(const char* utf8) { return host::Utf8ToSjis(utf8); }
};
