// What the picture builders refuse: a layout that leaves out a picture the
// game draws, gives it the wrong size, lets two overlap or a label overflow;
// item pictures of the wrong kind for their number; too few stills or two
// alike; a face without a role, a person's face without the cast, a look
// that is not the named person's or not a look; faces too like each other;
// music room pictures missing or of the wrong size.
#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/data_file_output.h"
#include "tools/face_file_builder.h"
#include "tools/interface_picture_builder.h"
#include "tools/item_file_builder.h"
#include "tools/music_room_builder.h"
#include "tools/still_file_builder.h"
#include "tests/media/media_test_support.h"

namespace {

// Makes a builder's input from pairs of file name and text, so a test can state its sources
// inline. Nothing is written to disk here: the paths under the folder are only names, and the
// bytes come straight from the strings.
DataKindInput Input(const std::string& output, const std::vector<std::pair<std::string, std::string>>& sources,
                    const std::filesystem::path& folder) {
    DataKindInput input;
    input.outputName = output;
    input.previewFolder = folder / "preview";
    // Both lists grow in the same step, so the path at an index belongs to the bytes at that
    // index. The sources keep the order the caller gave.
    for (const auto& [name, text] : sources) {
        input.sourcePaths.push_back(folder / name);
        input.sources.emplace_back(text.begin(), text.end());
    }
    return input;
}

// Every picture of the number pad's file, plain.
std::string PadLayout() {
    // Offsets are bytes in a file of four planes, so a picture takes width / 8 * height * 4 bytes.
    // The pad takes 24 * 176 * 4 = 16896, which is where the first key starts.
    std::string layout = "0 pad 192 176\n";
    // A key takes 4 * 20 * 4 = 320 bytes, so thirty of them end at 16896 + 9600 = 26496, the first
    // wide key's offset.
    for (int i = 0; i < 30; ++i) layout += std::to_string(16896 + 320 * i) + " key" + std::to_string(i) + " 32 20\n";
    // A wide key takes 5 * 20 * 4 = 400 bytes. The four end at 28096, the size expected of the
    // built file, so the layout has neither gap nor overlap.
    for (int i = 0; i < 4; ++i) layout += std::to_string(26496 + 400 * i) + " wide" + std::to_string(i) + " 40 20\n";
    return layout;
}

using PictureBuilders = DataFolderTest;

// Each case changes one thing in the full layout. Cutting the text after its first newline drops
// the pad's line so that another can stand in for it. The stray at 16900 falls inside the first
// key's bytes 16896 to 17215, the one at 28000 would run to 28320, and the one at 28096 starts
// just where the file ends.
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
        // The size is checked only after a build that succeeded; what a refused build leaves in
        // the vector is not tested.
        if (built) {
            EXPECT_EQ(file.size(), 28096u) << c.what;
        }
    }
}

TEST_F(PictureBuilders, APiecePastesWithItsColours) {
    std::string layout = PadLayout();
    // Only the text before the newline is replaced, so the pad's line still ends where the first
    // key's line begins.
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
    // Colour 9 has no bit in planes 1 and 2, and the six pixels between are colour 0, so these two
    // bytes stay empty.
    EXPECT_EQ(file[5], 0x00);
    EXPECT_EQ(file[6], 0x00);
    EXPECT_EQ(file[7], 0x81);
}

TEST_F(PictureBuilders, ItemPicturesMustSuitTheirNumbersAndStillsMustReachThirtyFour) {
    // The built-in items 0..31 as their names say, then the pictures
    // offered for user-made items.
    const char* builtin[] = {"military-book", "military-book", "history-book", "military-book", "strange-book",
                             "strange-book",  "map",           "map",          "military-book", "history-book",
                             "medical-book",  "medical-book",  "sword",        "sword",         "halberd",
                             "serpent-spear", "glaive",        "sword",        "twin-swords",   "mace",
                             "axe",           "sword",         "mace",         "bow",           "bow",
                             "halberd",       "spear",         "horse",        "horse",         "horse",
                             "horse",         "seal"};
    const char* coats[] = {" red", " bay", " black", " white"};
    std::string items;
    // The user-made numbers fall into groups: 32, 46 and 47 are seals, 33 to 39 spears, 40 to 42
    // maps and 43 to 45 horses.
    for (int n = 0; n < 48; ++n) {
        const char* kind = n < 32                ? builtin[n]
                           : n >= 40 && n <= 42   ? "map"
                           : n >= 43 && n <= 45   ? "horse"
                           : n == 32 || n >= 46 ? "seal"
                                                : "spear";
        // Horses 27 to 30 each carry a coat, taken in order from the list: 27 is red and 30 is
        // white. The user-made horses 43 to 45 are given none, and the build below accepts that.
        items += "item " + std::to_string(n) + " " + kind + " 1" + (n >= 27 && n <= 30 ? coats[n - 27] : "") + "\n";
    }
    std::vector<uint8_t> file;
    std::string error;
    EXPECT_TRUE(BuildItemPictureFile(Input("ITEM.Q7", {{"items.txt", items}}, folder_), file, error)) << error;
    // 48 pictures of 3200 bytes each.
    EXPECT_EQ(file.size(), 153600u);
    struct Case {
        const char* what;
        const char* from;
        const char* to;
    } wrong[] = {
        {"a weapon picture offered for a horse", "item 33 spear", "item 33 horse"},
        {"a history drawn as a military book", "item 2 history-book", "item 2 military-book"},
        {"a sword drawn as a spear", "item 12 sword", "item 12 spear"},
        {"the red horse black", "item 27 horse 1 red", "item 27 horse 1 black"},
        {"a famous horse without its coat", "item 27 horse 1 red", "item 27 horse 1"},
        {"a coat on a sword", "item 12 sword 1", "item 12 sword 1 red"},
    };
    for (const Case& c : wrong) {
        // Each case starts again from the accepted list, so a refusal comes from its one changed
        // line. The space after the number in the search text keeps item 2 from matching items 20
        // to 29.
        std::string text = items;
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        EXPECT_FALSE(BuildItemPictureFile(Input("ITEM.Q7", {{"items.txt", text}}, folder_), file, error)) << c.what;
    }
    // Cutting the text at the last item leaves 47 pictures, one short.
    EXPECT_FALSE(BuildItemPictureFile(Input("ITEM.Q7", {{"items.txt", items.substr(0, items.find("item 47"))}}, folder_),
                                      file, error));

    // Thirty-three scenes of their own kinds, then a thirty-fourth.
    const char* scenes[] = {"riot", "plague", "locusts", "typhoon", "flood", "harvest", "drought",
                            "ruler-death", "rebellion", "new-ruler", "city-wall", "burning-field", "throne-hall",
                            "storm", "river-fleet", "camp", "arena", "team-arena", "army", "treasure", "palace",
                            "siege", "fire-ships", "bridge", "snow-march", "mountain-pass", "cavalry", "banquet",
                            "council", "accession", "assembly", "realm", "formation"};
    std::string stills;
    for (int n = 0; n < 33; ++n) stills += "still " + std::to_string(n) + " " + scenes[n] + " 1\n";
    EXPECT_FALSE(BuildStillFile(Input("ESTL.Q7", {{"stills.txt", stills}}, folder_), file, error));
    EXPECT_TRUE(BuildStillFile(Input("ESTL.Q7", {{"stills.txt", stills + "still 33 hermit-hut 2\n"}}, folder_), file,
                               error))
        << error;
    // This list also has thirty-four entries, but its numbers jump from 32 to 34, so the count
    // alone is not enough.
    EXPECT_FALSE(
        BuildStillFile(Input("ESTL.Q7", {{"stills.txt", stills + "still 34 hermit-hut 2\n"}}, folder_), file, error));
    // A scene again with another seed is a near copy.
    EXPECT_FALSE(BuildStillFile(Input("ESTL.Q7", {{"stills.txt", stills + "still 33 storm 7\n"}}, folder_), file, error));
    // Storm is already still 13 in the list. Checking the message shows that the likeness caused
    // the refusal, and not some other rule.
    EXPECT_NE(error.find("near copy of still 13"), std::string::npos) << error;
}

TEST_F(PictureBuilders, EveryFaceNeedsARole) {
    std::vector<uint8_t> file;
    std::string error;
    EXPECT_TRUE(BuildFaceFile(Input("KAOEX.Q7", {{"ex.txt", "seed 3\nfaces 783 1164 female\n"}}, folder_), file, error))
        << error;
    // Faces 783 to 1164 inclusive are 382, and one face of 64 x 80 pixels in three planes takes 8
    // * 80 * 3 = 1920 bytes.
    EXPECT_EQ(file.size(), 382u * 1920u);
    // Stopping at 1163 leaves the last face, 1164, without a role.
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
    // The cases below each spoil this same text, so their refusals mean something only if it
    // builds unspoiled.
    ASSERT_TRUE(BuildMusicRoomPictures(Input("SOUNDGRP.Q7", {{"pieces.txt", art}}, folder_), file, error)) << error;
    EXPECT_EQ(file.size(), 607136u);
    // The exit button's first row: its two slate corners (colour 2, plane 1)
    // around the black outline.
    EXPECT_EQ(file[0], 0x00);
    EXPECT_EQ(file[1], 0x80);
    // Each group of eight pixels has four plane bytes, so byte 13 is plane 1 of the fourth group.
    // Its lowest bit is pixel 31, the right corner.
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
        // Without this check, a piece renamed in the asset would make the replace below throw
        // instead of naming the case.
        ASSERT_NE(wrong.find(c.from), std::string::npos) << c.what;
        wrong.replace(wrong.find(c.from), c.from.size(), c.to);
        // A row is 32 pixel characters and a newline, 33 in all. Taking one out leaves fifteen
        // rows under a heading that says fifteen, so the piece agrees with itself and only its
        // size is wrong.
        if (c.dropRow) wrong.erase(wrong.find(c.to) + c.to.size(), 33);
        EXPECT_FALSE(BuildMusicRoomPictures(Input("SOUNDGRP.Q7", {{"pieces.txt", wrong}}, folder_), file, error)) << c.what;
    }
}

// The check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
// After a failed read the test is marked failed but runs on with whatever bytes there are.
std::string AssetText(const std::string& name) {
    Bytes bytes;
    EXPECT_TRUE(ReadSourceFile(std::filesystem::path(OSK_ASSETS_DIR) / name, bytes)) << name;
    return std::string(bytes.begin(), bytes.end());
}

// The two ranges in the roles cover 0 to 782 without a gap, so every case but the last differs
// only in the cast or the looks. The last gives the person role to all 783 faces, more than the
// cast has persons for.
TEST_F(PictureBuilders, ThePersonsFacesNeedTheCastAndLooksOfItsPersons) {
    const std::string roles = "seed 5\nfaces 0 491 person\nfaces 492 782 male\n";
    const std::string cast = AssetText("cast/persons.txt");
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> sources;
        bool builds;
    } cases[] = {
        {"the cast and a look", {{"roles.txt", roles}, {"persons.txt", cast}, {"looks.txt", "1 関羽 beard=long skin=red\n"}}, true},
        {"no cast", {{"roles.txt", roles}}, false},
        {"a look named for another", {{"roles.txt", roles}, {"persons.txt", cast}, {"looks.txt", "1 張飛 beard=long\n"}}, false},
        {"a word that is no look", {{"roles.txt", roles}, {"persons.txt", cast}, {"looks.txt", "1 関羽 beard=braided\n"}}, false},
        {"two looks of one person", {{"roles.txt", roles}, {"persons.txt", cast}, {"looks.txt", "1 関羽 fan\n1 関羽 cape\n"}}, false},
        {"persons beyond the cast", {{"roles.txt", "faces 0 782 person\n"}, {"persons.txt", cast}}, false},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> file;
        std::string error;
        EXPECT_EQ(BuildFaceFile(Input("KAODATA.Q7", c.sources, folder_), file, error), c.builds) << c.what << ": " << error;
    }
}

// Counts the pixels two built faces differ in, up to 'enough'.
int PixelsApart(const std::vector<uint8_t>& file, size_t a, size_t b, int enough) {
    int n = 0;
    for (size_t i = 0; i < 1920 && n < enough; i += 3) {
        // The three plane bytes of a group of eight pixels.
        const uint8_t* x = &file[a * 1920 + i];
        const uint8_t* y = &file[b * 1920 + i];
        // The planes' differences are joined before counting, so a pixel that differs in several
        // planes counts once: differences 0x81, 0x01 and 0x00 join to 0x81, two pixels. The cast
        // is needed because the operators give an int, which popcount does not take.
        n += std::popcount(static_cast<uint8_t>((x[0] ^ y[0]) | (x[1] ^ y[1]) | (x[2] ^ y[2])));
    }
    return n;
}

TEST_F(PictureBuilders, NoTwoFacesOfOneSexAreNearCopies) {
    // A file of women only, where a near copy is likeliest.
    std::vector<uint8_t> file;
    std::string error;
    ASSERT_TRUE(BuildFaceFile(Input("KAOEX.Q7", {{"ex.txt", "seed 11\nfaces 783 1164 female\n"}}, folder_), file, error))
        << error;
    // Every pair is compared once, 382 * 381 / 2 = 72771 in all, which is why the count stops
    // early. The limit of 512 is a tenth of a face's 5120 pixels. Adding 783 turns an index in the
    // file into the face's number for the message.
    for (size_t a = 0; a < 382; ++a)
        for (size_t b = a + 1; b < 382; ++b) ASSERT_GE(PixelsApart(file, a, b, 512), 512) << a + 783 << " " << b + 783;
}

}  // namespace
