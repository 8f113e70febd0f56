// Sheets of the built pictures as the game draws them: every GraphMem
// picture, the number pad, forty faces of men and women in their frames,
// the faces of the forty persons with signature looks and of the twelve
// women of the cast, all item pictures, every event still,
// four event stills (the last framed, as stills from 27 on are), four item
// pictures and the company logo, read from the built data files and drawn
// through the canvas on the headless screen, with GraphMem holding the
// built BTNGRP and GRAPH. Each sheet is compared with the frame committed
// beside this test for review; OSK_REGENERATE=1 writes them anew instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

#include "baselib/named_blocks.h"
#include "baselib/palette.h"
#include "canvas_fixture.h"
#include "media/compressed_archive.h"
#include "tools/cast_source.h"
#include "tools/data_file_output.h"
#include "tools/interface_picture_layout.h"
#include "ui/canvas.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

Bytes Built(const std::string& name) {
    Bytes bytes;
    EXPECT_TRUE(ReadSourceFile(fs::path(OSK_DATA_DIR) / name, bytes)) << name;
    return bytes;
}

class PictureSheet : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        // GraphMem as start-up fills it.
        const Bytes buttons = Built("BTNGRP.Q7"), graphics = Built("GRAPH.Q7");
        ASSERT_EQ(buttons.size(), GraphMemButtonsSize);
        ASSERT_EQ(graphics.size(), GraphMemGraphicsSize);
        GraphMem.Write(GraphMemButtonsOffset, buttons.data(), static_cast<int>(buttons.size()));
        GraphMem.Write(GraphMemGraphicsOffset, graphics.data(), static_cast<int>(graphics.size()));
        canvas_.Init();
        canvas_.Clear(6);
    }
    static std::string Expected(const char* name) { return std::string(OSK_TEST_DATA) + "/" + name; }
    Canvas canvas_;
};

TEST_F(PictureSheet, EveryGraphMemPicture) {
    Bytes graphMem(GraphMemGraphicsOffset + GraphMemGraphicsSize);
    GraphMem.Read(0, graphMem.data(), static_cast<int>(graphMem.size()));
    std::vector<RequiredPicture> pictures = FindInterfaceFile("BTNGRP.Q7")->pictures;
    const std::vector<RequiredPicture>& more = FindInterfaceFile("GRAPH.Q7")->pictures;
    pictures.insert(pictures.end(), more.begin(), more.end());
    int x = 4, y = 4, rowHeight = 0;
    for (const RequiredPicture& p : pictures) {
        const int w = (p.width + 7) / 8 * 8;
        if (x + w + 4 > 640) {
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
            canvas_.SetColors(tile ? 9 : 15, tile ? 5 : 1);
            canvas_.PutMonoBitmap(x, y, p.width, p.height, tile ? 9 : 15, data);
        } else if (p.width == 32 && p.height == 16) {
            // An icon, laid over a plain frame as an icon button lays it.
            canvas_.FillRect(x, y, 32, 16, 7);
            canvas_.PutImage4Plane(x, y, 32, 16, 4, data);
        } else {
            canvas_.PutImage4Plane(x, y, w, p.height, 0, data);
        }
        x += w + 4;
        rowHeight = std::max(rowHeight, p.height);
    }
    ExpectFrameMatchesPng(Expected("graphmem_sheet.png"));
}

TEST_F(PictureSheet, TheNumberPadWithItsButtonsInPlace) {
    const Bytes calc = Built("CALC.Q7");
    ASSERT_EQ(calc.size(), 28096u);
    // The pad as it opens, and beside it every button pressed.
    const int padX = 64, padY = 152;
    canvas_.PutImage4Plane(padX, padY, 192, 176, 0, calc.data());
    canvas_.PutImage4Plane(padX + 8, padY + 20, 40, 20, 0, calc.data() + 26496);
    canvas_.PutImage4Plane(padX + 48, padY + 20, 40, 20, 0, calc.data() + 27296);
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
        canvas_.PutImage4Plane(padX + x, padY + y, 32, 20, 0, normal);
        canvas_.PutImage4Plane(320 + x, padY + y, 32, 20, 0, normal + 320);
    }
    canvas_.PutImage4Plane(320 + 8, padY + 20, 40, 20, 0, calc.data() + 26896);
    canvas_.PutImage4Plane(320 + 48, padY + 20, 40, 20, 0, calc.data() + 27696);
    ExpectFrameMatchesPng(Expected("number_pad_sheet.png"));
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
        // As a face is drawn: brightened, in its frame.
        const int x = 16 + static_cast<int>(i % 8) * 76, y = 16 + static_cast<int>(i / 8) * 92;
        canvas_.PutImage3Plane(x + 4, y + 4, 64, 80, 0, faces.data() + at);
        canvas_.DrawStateFrame(x, y);
    }
    ExpectFrameMatchesPng(Expected("faces_sheet.png"));
}

// Up to forty faces of KAODATAP in their frames, eight a row.
void DrawFaces(Canvas& canvas, const std::vector<int>& numbers) {
    const Bytes faces = Built("KAODATAP.Q7");
    for (size_t i = 0; i < numbers.size() && i < 40; ++i) {
        const size_t at = static_cast<size_t>(numbers[i]) * 1920;
        ASSERT_LE(at + 1920, faces.size());
        const int x = 16 + static_cast<int>(i % 8) * 76, y = 16 + static_cast<int>(i / 8) * 92;
        canvas.PutImage3Plane(x + 4, y + 4, 64, 80, 0, faces.data() + at);
        canvas.DrawStateFrame(x, y);
    }
}

TEST_F(PictureSheet, TheFortyPersonsWithSignatureLooks) {
    Bytes text;
    ASSERT_TRUE(ReadSourceFile(fs::path(OSK_ASSETS_DIR) / "faces" / "looks.txt", text));
    std::istringstream in(std::string(text.begin(), text.end()));
    std::vector<int> numbers;
    for (std::string line; std::getline(in, line);) {
        int n = 0;
        if (line.empty() || line[0] == '#' || !(std::istringstream(line) >> n)) continue;
        numbers.push_back(n);
    }
    ASSERT_EQ(numbers.size(), 40u);
    DrawFaces(canvas_, numbers);
    ExpectFrameMatchesPng(Expected("faces_looks_sheet.png"));
}

TEST_F(PictureSheet, TheTwelveWomenOfTheCast) {
    Bytes text;
    ASSERT_TRUE(ReadSourceFile(fs::path(OSK_ASSETS_DIR) / "cast" / "persons.txt", text));
    Cast cast;
    std::string error;
    ASSERT_TRUE(ParseCast(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), cast, error))
        << error;
    std::vector<int> women;
    for (const CastPerson& p : cast.persons)
        if (p.female) women.push_back(p.number);
    ASSERT_EQ(women.size(), 12u);
    DrawFaces(canvas_, women);
    ExpectFrameMatchesPng(Expected("faces_women_sheet.png"));
}

TEST_F(PictureSheet, FourStillsAndFourItemPictures) {
    const fs::path previous = fs::current_path();
    fs::current_path(OSK_DATA_DIR);
    CompressedArchive stills;
    ASSERT_EQ(stills.Open("A:ESTL.Q7", 0), 1);
    Bytes still(0x10000);
    const int shown[] = {0, 10, 12, 27};
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(stills.ReadEntry(static_cast<uint32_t>(shown[i]), still), 14400u);
        const int x = 64 + (i % 2) * 256, y = 8 + (i / 2) * 172;
        if (shown[i] < 27) {
            canvas_.PutImage3Plane(x, y, 240, 160, 0, still.data());
        } else {
            // Stills from 27 on stand in a window of frame style 7.
            canvas_.FillFramed(x, y, 248, 168, 9, 5, 7, 0);
            canvas_.PutImage3Plane(x + 4, y + 4, 240, 160, 0, still.data());
        }
    }
    stills.Close();
    fs::current_path(previous);
    const Bytes items = Built("ITEM.Q7");
    const int pictures[] = {0, 12, 27, 31};
    for (int i = 0; i < 4; ++i)
        canvas_.PutImage4Plane(120 + i * 104, 356, 80, 80, 0, items.data() + static_cast<size_t>(pictures[i]) * 3200);
    ExpectFrameMatchesPng(Expected("stills_items_sheet.png"));
}

TEST_F(PictureSheet, EveryEventStillSixToASheet) {
    const fs::path previous = fs::current_path();
    fs::current_path(OSK_DATA_DIR);
    CompressedArchive stills;
    ASSERT_EQ(stills.Open("A:ESTL.Q7", 0), 1);
    Bytes still(0x10000);
    uint32_t n = 0;
    for (int sheet = 0; stills.EntrySize(n) != 0; ++sheet) {
        canvas_.Clear(6);
        for (int i = 0; i < 6 && stills.EntrySize(n) != 0; ++i, ++n) {
            ASSERT_EQ(stills.ReadEntry(n, still), 14400u);
            canvas_.PutImage3Plane(64 + (i % 2) * 272, 0 + (i / 2) * 160, 240, 160, 0, still.data());
        }
        ExpectFrameMatchesPng(Expected(("stills_sheet_" + std::to_string(sheet) + ".png").c_str()));
    }
    stills.Close();
    fs::current_path(previous);
    EXPECT_EQ(n, 40u);
}

TEST_F(PictureSheet, AllFortyEightItemPictures) {
    // Eight a row, edge to edge: the books, the weapons, the horses and the
    // seals in the order of their numbers.
    const Bytes items = Built("ITEM.Q7");
    ASSERT_EQ(items.size(), 48u * 3200u);
    for (int i = 0; i < 48; ++i)
        canvas_.PutImage4Plane(i % 8 * 80, i / 8 * 80, 80, 80, 0, items.data() + static_cast<size_t>(i) * 3200);
    ExpectFrameMatchesPng(Expected("items_sheet.png"));
}

TEST_F(PictureSheet, TheCompanyLogoInItsOwnColours) {
    const Bytes logo = Built("LOGO.Q7");
    ASSERT_EQ(logo.size(), 8090u);
    SetPaletteDepth(4);
    SetPaletteColours(0, 16, logo.data());
    canvas_.Clear(0);
    // At the places of the logo screen on the 640 x 480 display.
    canvas_.PutCompressedImage16(216, 96, 208, 112, logo.data() + 48, 5110 - 48);
    canvas_.PutCompressedImage16(184, 224, 272, 104, logo.data() + 5110, 8090 - 5110);
    ExpectFrameMatchesPng(Expected("logo_sheet.png"));
}

}  // namespace
