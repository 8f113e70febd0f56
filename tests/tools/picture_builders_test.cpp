// What the picture builders refuse: a layout that leaves out a picture the
// game draws, gives it the wrong size, lets two overlap or a label overflow;
// item pictures of the wrong kind for their number; too few stills; a face
// without a role; music room pictures missing or of the wrong size.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tools/face_file_builder.h"
#include "tools/interface_picture_builder.h"
#include "tools/item_file_builder.h"
#include "tools/music_room_builder.h"
#include "tools/still_file_builder.h"
#include "tests/media/media_test_support.h"

namespace {

DataKindInput Input(const std::string& output, const std::vector<std::pair<std::string, std::string>>& sources,
                    const std::filesystem::path& folder) {
    DataKindInput input;
    input.outputName = output;
    input.previewFolder = folder / "preview";
    for (const auto& [name, text] : sources) {
        input.sourcePaths.push_back(folder / name);
        input.sources.emplace_back(text.begin(), text.end());
    }
    return input;
}

// Every picture of the number pad's file, plain.
std::string PadLayout() {
    std::string layout = "0 pad 192 176\n";
    for (int i = 0; i < 30; ++i) layout += std::to_string(16896 + 320 * i) + " key" + std::to_string(i) + " 32 20\n";
    for (int i = 0; i < 4; ++i) layout += std::to_string(26496 + 400 * i) + " wide" + std::to_string(i) + " 40 20\n";
    return layout;
}

using PictureBuilders = DataFolderTest;

TEST_F(PictureBuilders, TheNumberPadLayoutIsCheckedAgainstTheGamesOffsets) {
    const std::string full = PadLayout();
    struct Case {
        const char* what;
        std::string layout;
        bool builds;
    } cases[] = {
        {"every picture", full, true},
        {"a placed label", "0 pad 192 176 label=上限@104,22:8\n" + full.substr(full.find('\n') + 1), true},
        {"a picture left out", full.substr(0, full.find("16896")) + full.substr(full.find("17216")), false},
        {"a picture of the wrong size", "0 pad 192 170\n" + full.substr(full.find('\n') + 1), false},
        {"two pictures overlapping", full + "16900 stray 8 8\n", false},
        {"a picture past the end", full + "28000 stray 32 20\n", false},
        {"a picture past the file", full + "28096 stray 8 8\n", false},
        {"a label too wide", "0 pad 192 176 label=上限上限上限上限上限上限上限\n" + full.substr(full.find('\n') + 1), false},
        {"an unknown piece", "0 pad 192 176 art=nothing\n" + full.substr(full.find('\n') + 1), false},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> file;
        std::string error;
        const bool built = BuildInterfacePictures(Input("CALC.Q7", {{"layout.txt", c.layout}}, folder_), file, error);
        EXPECT_EQ(built, c.builds) << c.what << ": " << error;
        if (built) {
            EXPECT_EQ(file.size(), 28096u) << c.what;
        }
    }
}

TEST_F(PictureBuilders, APiecePastesWithItsColours) {
    std::string layout = PadLayout();
    layout.replace(0, layout.find('\n'), "0 pad 192 176 art=dot@8,0");
    const std::string art = "colour . 0\ncolour x 9\npicture dot 8 1\nx......x\n";
    std::vector<uint8_t> file;
    std::string error;
    ASSERT_TRUE(BuildInterfacePictures(Input("CALC.Q7", {{"pieces.txt", art}, {"layout.txt", layout}}, folder_), file,
                                       error))
        << error;
    // Row 0, the second group of 8 pixels: colour 9 (planes 0 and 3) at its
    // first and last pixel.
    EXPECT_EQ(file[4], 0x81);
    EXPECT_EQ(file[5], 0x00);
    EXPECT_EQ(file[6], 0x00);
    EXPECT_EQ(file[7], 0x81);
}

TEST_F(PictureBuilders, ItemPicturesMustSuitTheirNumbersAndStillsMustReachThirtyFour) {
    std::string items;
    for (int n = 0; n < 48; ++n) {
        const char* books[] = {"military-book", "military-book", "history-book", "military-book",
                               "strange-book",  "strange-book",  "map",          "map",
                               "military-book", "history-book",  "medical-book", "medical-book"};
        const char* kind = n <= 11                ? books[n]
                           : n >= 40 && n <= 42   ? "map"
                           : (n >= 27 && n <= 30) || (n >= 43 && n <= 45) ? "horse"
                           : n == 31 || n >= 46 ? "seal"
                                                : "sword";
        items += "item " + std::to_string(n) + " " + kind + " 1\n";
    }
    std::vector<uint8_t> file;
    std::string error;
    EXPECT_TRUE(BuildItemPictureFile(Input("ITEM.Q7", {{"items.txt", items}}, folder_), file, error)) << error;
    EXPECT_EQ(file.size(), 153600u);
    std::string wrong = items;
    wrong.replace(wrong.find("item 12 sword"), 13, "item 12 horse");
    EXPECT_FALSE(BuildItemPictureFile(Input("ITEM.Q7", {{"items.txt", wrong}}, folder_), file, error));
    std::string history = items;
    history.replace(history.find("item 2 history-book"), 19, "item 2 military-book");
    EXPECT_FALSE(BuildItemPictureFile(Input("ITEM.Q7", {{"items.txt", history}}, folder_), file, error));
    EXPECT_FALSE(BuildItemPictureFile(Input("ITEM.Q7", {{"items.txt", items.substr(0, items.find("item 47"))}}, folder_),
                                      file, error));

    std::string stills;
    for (int n = 0; n < 33; ++n) stills += "still " + std::to_string(n) + " storm 1\n";
    EXPECT_FALSE(BuildStillFile(Input("ESTL.Q7", {{"stills.txt", stills}}, folder_), file, error));
    EXPECT_TRUE(BuildStillFile(Input("ESTL.Q7", {{"stills.txt", stills + "still 33 camp 2\n"}}, folder_), file, error))
        << error;
    EXPECT_FALSE(BuildStillFile(Input("ESTL.Q7", {{"stills.txt", stills + "still 34 camp 2\n"}}, folder_), file, error));
}

TEST_F(PictureBuilders, EveryFaceNeedsARole) {
    std::vector<uint8_t> file;
    std::string error;
    EXPECT_TRUE(BuildFaceFile(Input("KAOEX.Q7", {{"ex.txt", "seed 3\nfaces 783 1164 female\n"}}, folder_), file, error))
        << error;
    EXPECT_EQ(file.size(), 382u * 1920u);
    EXPECT_FALSE(BuildFaceFile(Input("KAOEX.Q7", {{"ex.txt", "faces 783 1163 male\n"}}, folder_), file, error));
    EXPECT_FALSE(BuildFaceFile(Input("KAOEX.Q7", {{"ex.txt", "faces 0 1164 male\n"}}, folder_), file, error));
    EXPECT_FALSE(BuildFaceFile(Input("FACES.Q7", {{"ex.txt", "faces 0 10 male\n"}}, folder_), file, error));
}

TEST_F(PictureBuilders, TheMusicRoomNeedsEveryButtonAndDigitAtItsSize) {
    std::string art;
    std::ifstream in(std::string(OSK_ASSETS_DIR) + "/soundgrp/pieces.txt", std::ios::binary);
    art.assign(std::istreambuf_iterator<char>(in), {});
    std::vector<uint8_t> file;
    std::string error;
    ASSERT_TRUE(BuildMusicRoomPictures(Input("SOUNDGRP.Q7", {{"pieces.txt", art}}, folder_), file, error)) << error;
    EXPECT_EQ(file.size(), 607136u);
    // The exit button's first row: its two slate corners (colour 2, plane 1)
    // around the black outline.
    EXPECT_EQ(file[0], 0x00);
    EXPECT_EQ(file[1], 0x80);
    EXPECT_EQ(file[13], 0x01);
    struct Case {
        const char* what;
        std::string from, to;
        bool dropRow;  // the picture's first row taken out
    } cases[] = {
        {"a digit left out", "picture digit9 16 18", "picture digit_nine 16 18", false},
        {"a pressed button left out", "picture play_down 32 32", "picture play_held 32 32", false},
        {"a button of the wrong size", "picture next 32 16\n", "picture next 32 15\n", true},
    };
    for (const Case& c : cases) {
        std::string wrong = art;
        ASSERT_NE(wrong.find(c.from), std::string::npos) << c.what;
        wrong.replace(wrong.find(c.from), c.from.size(), c.to);
        if (c.dropRow) wrong.erase(wrong.find(c.to) + c.to.size(), 33);
        EXPECT_FALSE(BuildMusicRoomPictures(Input("SOUNDGRP.Q7", {{"pieces.txt", wrong}}, folder_), file, error)) << c.what;
    }
}

}  // namespace
