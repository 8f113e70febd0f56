// Sheets of the built pictures as the game draws them: every GraphMem
// picture, forty faces of men and women, four event stills, four item
// pictures and the company logo, read from the built data files and drawn
// through the frame buffer's own picture calls on the headless screen. Each
// sheet is compared with the frame committed beside this test for review;
// OSK_REGENERATE=1 writes the expected frames anew instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "baselib/named_blocks.h"
#include "baselib/palette.h"
#include "baselib/primitives.h"
#include "media/compressed_archive.h"
#include "tests/baselib/screen_fixture.h"
#include "tools/data_file_output.h"
#include "tools/interface_picture_layout.h"
#include "tools/picture_preview.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

Bytes Built(const std::string& name) {
    Bytes bytes;
    EXPECT_TRUE(ReadSourceFile(fs::path(OSK_DATA_DIR) / name, bytes)) << name;
    return bytes;
}

class PictureSheet : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The 16 base colours at palette depth 4, blue, red, green.
        uint8_t triplets[48];
        for (int i = 0; i < 16; ++i) {
            triplets[3 * i] = BasePaletteRgb[i].blue / 16;
            triplets[3 * i + 1] = BasePaletteRgb[i].red / 16;
            triplets[3 * i + 2] = BasePaletteRgb[i].green / 16;
        }
        SetPaletteDepth(4);
        SetPaletteColours(0, 16, triplets);
        Ground(6);
    }
    static void Ground(int colour) {
        SetColourMode(ColourMode16);
        SetDrawMode(RasterCopy, colour, colour);
        ScreenDevice.DrawBox(0, 0, 639, 479, BoxFill);
    }
    static void Planar4(int x, int y, int w, int h, const uint8_t* data) {
        SetColourMode(ColourMode16);
        SetDrawMode(RasterCopy, 15, 0);
        ScreenDevice.PutPlanarImage(x, y, (w + 7) / 8 * 8, h, false, 0, data);
    }
    // A three-plane picture brightened to colours 8..15, as faces and stills are.
    static void Planar3(int x, int y, int w, int h, const uint8_t* data) {
        SetColourMode(ColourMode8);
        SetDrawMode(RasterCopy, 15, 0);
        ScreenDevice.PutPlanarImage(x, y, w, h, true, 0xFF, data);
        SetColourMode(ColourMode16);
    }
    static void Compare(const std::string& name) {
        const std::string path = std::string(OSK_TEST_DATA) + "/" + name;
        const host::headless::FrameShot shot = host::headless::CurrentFrame();
        const char* regenerate = std::getenv("OSK_REGENERATE");
        if (regenerate != nullptr && std::string(regenerate) == "1") {
            ASSERT_TRUE(host::headless::WritePng(path, shot));
            GTEST_SKIP() << "wrote " << path;
        }
        host::headless::FrameShot expected;
        ASSERT_TRUE(host::headless::ReadPng(path, expected)) << path;
        ASSERT_EQ(shot.width, expected.width);
        ASSERT_EQ(shot.height, expected.height);
        EXPECT_TRUE(shot.pixels == expected.pixels) << "pixels differ from " << path;
        ASSERT_EQ(shot.palette.size(), expected.palette.size());
        for (size_t i = 0; i < shot.palette.size(); ++i)
            EXPECT_TRUE(shot.palette[i].red == expected.palette[i].red &&
                        shot.palette[i].green == expected.palette[i].green &&
                        shot.palette[i].blue == expected.palette[i].blue)
                << "palette entry " << i << " differs from " << path;
    }
};

TEST_F(PictureSheet, EveryGraphMemPicture) {
    Bytes graphMem = Built("BTNGRP.Q7");
    const Bytes graph = Built("GRAPH.Q7");
    ASSERT_EQ(graphMem.size(), GraphMemButtonsSize);
    graphMem.insert(graphMem.end(), graph.begin(), graph.end());
    std::vector<RequiredPicture> pictures = FindInterfaceFile("BTNGRP.Q7")->pictures;
    const std::vector<RequiredPicture>& more = FindInterfaceFile("GRAPH.Q7")->pictures;
    pictures.insert(pictures.end(), more.begin(), more.end());
    int x = 4, y = 4, rowHeight = 0;
    for (const RequiredPicture& p : pictures) {
        if (x + p.width + 4 > 640) {
            x = 4;
            y += rowHeight + 4;
            rowHeight = 0;
        }
        ASSERT_LE(y + p.height, 480) << "the sheet is full at " << p.offset;
        const uint8_t* data = graphMem.data() + p.offset;
        if (p.form == PictureForm::Mask) {
            // A background tile in the dialogs' colours, 9 on 5; the flag
            // mask in white on dark.
            const bool tile = p.width == 128;
            SetDrawMode(RasterCopy, 15, 0);
            SetTextColours(TextCopy, tile ? 9 : 15, tile ? 5 : 1);
            ScreenDevice.PutBitmap(x, y, p.width, p.height, data);
        } else if (p.width == 32 && p.height == 16) {
            // An icon, laid over a plain frame as an icon button lays it.
            SetDrawMode(RasterCopy, 7, 7);
            ScreenDevice.DrawBox(x, y, x + 31, y + 15, BoxFill);
            SetDrawMode(RasterTransparent, 15, 0);
            ScreenDevice.PutPlanarImage(x, y, 32, 16, false, 0, data);
        } else {
            Planar4(x, y, p.width, p.height, data);
        }
        x += (p.width + 7) / 8 * 8 + 4;
        rowHeight = std::max(rowHeight, p.height);
    }
    Compare("graphmem_sheet.png");
}

TEST_F(PictureSheet, TheNumberPadWithItsButtonsInPlace) {
    const Bytes calc = Built("CALC.Q7");
    ASSERT_EQ(calc.size(), 28096u);
    // The pad as it opens, and beside it every button pressed.
    const int padX = 64, padY = 152;
    Planar4(padX, padY, 192, 176, calc.data());
    Planar4(padX + 8, padY + 20, 40, 20, calc.data() + 26496);
    Planar4(padX + 48, padY + 20, 40, 20, calc.data() + 27296);
    for (int i = 0; i < 15; ++i) {
        const int id = 513 + i;
        int x, y;
        if (id <= 521) {
            x = 16 + 32 * ((id - 513) % 3);
            y = 108 - 20 * ((id - 513) / 3);
        } else {
            x = id <= 524 ? 112 : 144;
            y = 108 - 20 * ((id - 522) % 3);
        }
        const uint8_t* normal = calc.data() + 16896 + 640 * static_cast<size_t>(i);
        Planar4(padX + x, padY + y, 32, 20, normal);
        Planar4(320 + x, padY + y, 32, 20, normal + 320);
    }
    Planar4(320 + 8, padY + 20, 40, 20, calc.data() + 26896);
    Planar4(320 + 48, padY + 20, 40, 20, calc.data() + 27696);
    Compare("number_pad_sheet.png");
}

TEST_F(PictureSheet, FortyFacesOfMenAndWomen) {
    const Bytes faces = Built("KAODATAP.Q7");
    // Officers of the cast, the sages and special figures, registered men
    // and registered women.
    std::vector<int> numbers;
    for (int n = 0; n < 8; ++n) numbers.push_back(n * 61);
    for (int n = 496; n < 504; ++n) numbers.push_back(n);
    for (int n = 508; n < 516; ++n) numbers.push_back(n);
    for (int n = 625; n < 641; ++n) numbers.push_back(n);
    ASSERT_EQ(numbers.size(), 40u);
    for (size_t i = 0; i < numbers.size(); ++i) {
        const size_t at = static_cast<size_t>(numbers[i]) * 1920;
        ASSERT_LE(at + 1920, faces.size());
        Planar3(28 + static_cast<int>(i % 8) * 76, 24 + static_cast<int>(i / 8) * 88, 64, 80, faces.data() + at);
    }
    Compare("faces_sheet.png");
}

TEST_F(PictureSheet, FourStillsAndFourItemPictures) {
    fs::path previous = fs::current_path();
    fs::current_path(OSK_DATA_DIR);
    CompressedArchive stills;
    ASSERT_EQ(stills.Open("A:ESTL.Q7", 0), 1);
    Bytes still(0x10000);
    const int shown[] = {0, 10, 12, 27};
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(stills.ReadEntry(static_cast<uint32_t>(shown[i]), still), 14400u);
        Planar3(72 + (i % 2) * 256, 8 + (i / 2) * 168, 240, 160, still.data());
    }
    stills.Close();
    fs::current_path(previous);
    const Bytes items = Built("ITEM.Q7");
    const int pictures[] = {0, 12, 27, 31};
    for (int i = 0; i < 4; ++i)
        Planar4(120 + i * 104, 352, 80, 80, items.data() + static_cast<size_t>(pictures[i]) * 3200);
    Compare("stills_items_sheet.png");
}

TEST_F(PictureSheet, TheCompanyLogoInItsOwnColours) {
    const Bytes logo = Built("LOGO.Q7");
    ASSERT_EQ(logo.size(), 8090u);
    SetPaletteColours(0, 16, logo.data());
    Ground(0);
    // At the places of the logo screen on the 640 x 480 display.
    ScreenDevice.PutCompressedImage(216, 96, 208, 112, logo.data() + 48 + 48, 5110 - 96);
    ScreenDevice.PutCompressedImage(184, 224, 272, 104, logo.data() + 5110 + 48, 8090 - 5158);
    Compare("logo_sheet.png");
}

}  // namespace
