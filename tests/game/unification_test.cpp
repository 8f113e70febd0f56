// The unification ending of a computer ruler: the generated unification
// picture of the data set in its fixed colours with the message naming the
// ruler officer and the year, then back to the title.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "baselib/named_blocks.h"
#include "data/city_rules.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "game/game_loop.h"
#include "game_fixture.h"
#include "tools/unification_picture_builder.h"

namespace {

namespace fs = std::filesystem;

// SetUp generates PRE_END.Q7 in the current folder and points the headless host's shots at a
// subfolder, where ExpectShot later picks the frame up. If an ASSERT fails in SetUp the test body
// is skipped, but TearDown still runs.
class Unification : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        DataKindInput input;
        input.previewFolder = fs::current_path() / "preview";
        std::vector<uint8_t> picture;
        std::string error;
        ASSERT_TRUE(BuildUnificationPicture(input, picture, error)) << error;
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // the ending is shown.
        std::ofstream("PRE_END.Q7", std::ios::binary)
            .write(reinterpret_cast<const char*>(picture.data()), static_cast<std::streamsize>(picture.size()));
        PackMem.Free();
        ASSERT_EQ(PackMem.Allocate(PackMemSize, 1), 1);
        shots_ = fs::current_path() / "shots";
        fs::create_directory(shots_);
        host::headless::SetShotFolder(shots_.string());
    }
    void TearDown() override {
        // The shot folder is a setting of the host, not of the fixture, so it is undone here and
        // does not carry over to the next test.
        host::headless::SetShotFolder("");
        PackMem.Free();
        GameTest::TearDown();
    }
    // The frame the script took, compared with tests/game/data/<name>.png
    // (OSK_REGENERATE=1 writes it instead).
    void ExpectShot(const std::string& name) {
        host::headless::FrameShot shot, expected;
        ASSERT_TRUE(host::headless::ReadPng((shots_ / (name + ".png")).string(), shot));
        const std::string path = std::string(OSK_TEST_DATA) + "/" + name + ".png";
        const char* regenerate = std::getenv("OSK_REGENERATE");
        // The exact value 1 regenerates, and the comparison is then left out: the run passes once
        // the PNG is written.
        if (regenerate != nullptr && std::string(regenerate) == "1") {
            ASSERT_TRUE(host::headless::WritePng(path, shot));
            return;
        }
        ASSERT_TRUE(host::headless::ReadPng(path, expected)) << path;
        EXPECT_EQ(shot.pixels, expected.pixels) << path;
        // Equal pixels can still show in different colours, so the palette is compared too; the
        // first differing entry ends the check.
        for (size_t i = 0; i < shot.palette.size() && i < expected.palette.size(); ++i) {
            ASSERT_EQ(shot.palette[i].red, expected.palette[i].red) << path << " entry " << i;
            ASSERT_EQ(shot.palette[i].green, expected.palette[i].green) << path << " entry " << i;
            ASSERT_EQ(shot.palette[i].blue, expected.palette[i].blue) << path << " entry " << i;
        }
    }

private:
    fs::path shots_;
};

TEST_F(Unification, AComputerRulersUnificationShowsThePictureAndGoesBackToTheTitle) {
    MakeThreeRulers();
    for (int c = 1; c <= kCityCount; ++c) {
        if (GetCityRuler(c) != 2) ChangeCityRuler(c, 2);
    }
    // The officer record holds its name in Shift-JIS, two bytes for each of these characters, so
    // four bytes are copied.
    const std::string name = host::Utf8ToSjis("孫権");
    std::memcpy(GetOfficerProfileRecord(GetRulerOfficer(2)).name, name.data(), name.size());
    SetYear(208);
    SetProgressFlag(ProgressUnified);
    // The script is given before the call because the ending waits for input: a pause of 3000 for
    // the picture and message, the shot, then Enter to confirm.
    Play("wait 3000\nshot unification.png\nkey Enter\n");
    ShowUnificationEnding();
    EXPECT_TRUE(host::headless::ScriptFinished()) << "the message waited for its confirmation";
    ExpectShot("unification");
    EXPECT_TRUE(TestProgressFlag(ProgressBackToTitle));
    EXPECT_FALSE(TestProgressFlag(ProgressUnified));
}

}  // namespace
