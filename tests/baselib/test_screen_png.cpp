// Text and pictures drawn on the headless screen, compared with the frame
// committed beside this test. OSK_REGENERATE=1 writes the expected frame
// anew instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "baselib/glyph.h"
#include "baselib/palette.h"
#include "baselib/pixels.h"
#include "baselib/primitives.h"
#include "screen_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

void DrawScene() {
    ASSERT_TRUE(OpenGlyphRendering());
    // The 16-colour model: boxes, lines, a tile, a planar picture and text.
    SetDrawMode(0, 1, 0);
    ScreenDevice.DrawBox(8, 8, 311, 231, BoxFill);
    SetDrawMode(0, 15, 0);
    ScreenDevice.DrawBox(8, 8, 311, 231, BoxOutline);
    SetDrawMode(0, 14, 4);
    ScreenDevice.DrawLine(16, 200, 300, 120, 0xF0F0);
    const Bytes tile = {0xAA, 0x00, 0x00, 0x00, 0x55, 0x00, 0x00, 0x00};
    SetTilePattern(2, tile.data());
    ScreenDevice.DrawBox(200, 20, 300, 60, BoxTile);
    // A 16 x 16 planar picture of the 16 colours in 4 columns of 4.
    Bytes pixels(16 * 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            pixels[static_cast<size_t>(y * 16 + x)] = static_cast<uint8_t>(((y / 4) * 4 + x / 4) | 0x10);
    Bytes planes(PlanarRowBytes(16, 4) * 16);
    PixelsToPlanes(16, 16, pixels.data(), planes.data(), 4);
    ScreenDevice.PutPlanarImage(260, 180, 16, 16, false, 0, planes.data());
    TextConsoleState.cursorX = 16;
    TextConsoleState.cursorY = 16;
    TextConsoleState.leftMargin = 16;
    TextConsoleState.lineHeight = 20;
    TextConsoleState.bold = 1;
    ScreenDevice.SetAttributes(15, 1, 4);
    ScreenDevice.PutText("Frame\tbuffer\n\x1b" "CEtext \x1b" "CA\x8a\xbf\x8e\x9a\x82\xa0\n\x1b" "C7" "a\tb", 100);
    ScreenDevice.Printf("%d colours", 16);

    // 256 colours: a ramp from the colour table and an LZSS picture.
    SetColourMode(ColourMode256);
    for (int i = 0; i < 236; ++i) {
        SetDrawMode(0, 10 + i, 0);
        ScreenDevice.DrawLine(330 + i, 250, 330 + i, 300, kSolidLine);
    }
    // 64 x 8: one line of literals 0x20..0x5F, then copies of the line above.
    Bytes lzss;
    for (int group = 0; group < 8; ++group) {
        lzss.push_back(0xFF);
        for (int i = 0; i < 8; ++i)
            lzss.push_back(static_cast<uint8_t>(0x20 + group * 8 + i));
    }
    for (int copies = 0; copies < 7 * 2; ++copies) {
        if (copies % 8 == 0)
            lzss.push_back(0x00);
        // Source 2014 + 32 x (copies % 2): the first line's halves again.
        const unsigned source = 0x7DE + 32u * static_cast<unsigned>(copies % 2);
        lzss.push_back(static_cast<uint8_t>(source & 0xFF));
        lzss.push_back(static_cast<uint8_t>(((source >> 3) & 0xE0) | (32 - 3)));
    }
    ScreenDevice.PutCompressedImage(340, 320, 64, 8, lzss.data(), lzss.size());
}

std::string ExpectedPath() { return std::string(OSK_TEST_DATA) + "/screen_text_and_pictures.png"; }

using ScreenPng = ScreenTest;

TEST_F(ScreenPng, MatchesTheCommittedFrame) {
    DrawScene();
    ExpectFrameMatchesPng(ExpectedPath());
}

}  // namespace
