// The look of the game's windows on the headless screen: a framed window in
// each of the 14 frame styles with text, digits, a wait code and dimmed
// text, and a window with a face in its frame, compared with the frame
// committed beside this test (data/frame_styles.png). OSK_REGENERATE=1
// writes the expected frame anew instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "baselib/draw.h"
#include "baselib/pixels.h"
#include "canvas_fixture.h"
#include "data/game_state.h"
#include "ui/canvas.h"
#include "ui/frame_styles.h"

namespace {

constexpr int kWindowW = 152, kWindowH = 112;

// A full-width number, as the game prints ranks and counts.
std::string FullWidthNumber(int n) {
    const std::string digits = std::to_string(n);
    std::string out;
    for (char d : digits) {
        out += '\x82';
        out += static_cast<char>(0x4F + (d - '0'));
    }
    return out;
}

bool Inside(int x, int y, int cx, int cy, int rx, int ry) {
    const int dx = x - cx, dy = y - cy;
    return dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry;
}

// A 64 x 80 portrait of three planes, values 0-7 shown brightened as
// colours 8-15: an official in a black cap and a vermilion robe.
std::vector<uint8_t> Portrait() {
    std::vector<uint8_t> pixels(64 * 80);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 64; ++x) {
            int v = 5;  // slate ground
            const int robeHalf = 14 + (y - 58);
            if (y >= 58 && x >= 32 - robeHalf && x < 32 + robeHalf)
                v = 2;
            if (y >= 58 && y < 72 && (x - 32 == y - 58 || 32 - x == y - 58 || 31 - x == y - 58 || x - 33 == y - 58))
                v = 7;  // the white collar
            if (y >= 50 && y < 60 && x >= 28 && x < 36)
                v = 6;  // neck
            if (Inside(x, y, 32, 36, 13, 16))
                v = 6;  // face
            if (y < 28 && Inside(x, y, 32, 30, 14, 12))
                v = 0;  // hair
            if (y >= 8 && y < 20 && x >= 25 && x < 39)
                v = 0;  // cap
            if (y >= 13 && y < 15 && x >= 20 && x < 44)
                v = 3;  // the cap's pin
            if ((y == 33 && ((x >= 24 && x < 30) || (x >= 35 && x < 41))) ||
                (y == 37 && ((x >= 25 && x < 29) || (x >= 36 && x < 40))))
                v = 0;  // brows and eyes
            if (y == 38 && (x == 27 || x == 38))
                v = 0;
            if (y == 46 && x >= 29 && x < 36)
                v = 2;  // mouth
            if (y >= 48 && y < 66 && std::abs(x - 32) <= (66 - y) / 4 && !(y < 50 && std::abs(x - 32) < 2))
                v = 0;  // beard
            if (y >= 44 && y < 46 && x >= 26 && x < 39 && std::abs(x - 32) > 1)
                v = 0;  // moustache
            pixels[static_cast<size_t>(y * 64 + x)] = static_cast<uint8_t>(v);
        }
    std::vector<uint8_t> planes(PlanarRowBytes(64, 3) * 80);
    PixelsToPlanes(64, 80, pixels.data(), planes.data(), 3);
    return planes;
}

void PrintSample(Canvas& c, int style) {
    c.SetColors(15, 5);
    c.SetTextMode(kCanvasTextTransparent);
    c.PutTextAt(12, 10, (host::Utf8ToSjis("様式") + FullWidthNumber(style)).c_str());
    c.PrintfAt(12, 30, host::Utf8ToSjis("兵 %5d").c_str(), 1234 + 2711 * style);
    c.PutTextAt(12, 50, host::Utf8ToSjis("進軍\x1aW中 0-9").c_str());
    c.PutTextAt(12, 70, host::Utf8ToSjis("\x1a" "A1伏兵\x1a" "A0在り").c_str());
}

void DrawScene() {
    SetSeason(0);
    TextConsoleState.bold = 1;
    Canvas screen;
    screen.Init();
    screen.Clear(8);
    for (int style = 0; style < kFrameStyleCount; ++style) {
        Canvas c;
        c.Init();
        c.SetArea(8 + 160 * (style % 4), 6 + 118 * (style / 4), kWindowW, kWindowH);
        c.FillFramed(0, 0, kWindowW, kWindowH, 9, 5, style, 0);
        PrintSample(c, style);
    }
    Canvas face;
    face.Init();
    face.SetArea(328, 360, 312, kWindowH);
    face.FillFramed(0, 0, 312, kWindowH, 9, 5, 0, 0);
    const int below = face.DrawStateFrame(16, 12);
    const std::vector<uint8_t> portrait = Portrait();
    face.PutImage3Plane(20, 16, 64, 80, 0, portrait.data());
    face.SetColors(15, 5);
    face.SetTextMode(kCanvasTextTransparent);
    face.PutTextAt(104, 14, host::Utf8ToSjis("軍師　統率").c_str());
    face.PutText(FullWidthNumber(87).c_str());
    face.PrintfAt(104, 34, host::Utf8ToSjis("知力 %3d  政治 %3d").c_str(), 96, 74);
    face.PutTextAt(104, 54, host::Utf8ToSjis("「天下の計、\x1aWここに在り」").c_str());
    face.SetColor(14);
    face.PrintfAt(104, below - 4, host::Utf8ToSjis("\x1a" "A1年 %d").c_str(), 207);
    face.PutText("\x1a" "A0");
}

std::string ExpectedPath() { return std::string(OSK_TEST_DATA) + "/frame_styles.png"; }

using FrameStylesPng = CanvasTest;

TEST_F(FrameStylesPng, MatchesTheCommittedFrame) {
    DrawScene();
    EXPECT_EQ(DeferDepth(), 0);
    ExpectFrameMatchesPng(ExpectedPath());
}

}  // namespace
