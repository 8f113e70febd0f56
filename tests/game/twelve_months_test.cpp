// A year of play: a scenario written by the scenario file's own writer is
// loaded as a new game would load it, and the main loop runs twelve passes
// with the person's ruler resting every month on the command panel (its rest
// button clicked, the question answered yes). The calendar comes round,
// the title runs only at the fresh start, and the strategic screen of the
// person's turn in the middle month of each season is compared with the
// committed PNGs.
#include <gtest/gtest.h>

#include <filesystem>

#include "baselib/named_blocks.h"
#include "data/city_table.h"
#include "data/scenario_file.h"
#include "game/game_loop.h"
#include "game/resident_files.h"
#include "game/startup.h"
#include "game_fixture.h"
#include "host/headless.h"
#include "ui/face_cache.h"
#include "year_world.h"

namespace {

class TwelveMonths : public GameTest {
protected:
    // The command panel's pictures, the buttons and the faces of the built
    // data set, and the blocks they are read into.
    void SetUp() override {
        GameTest::SetUp();
        for (const char* name : {"BTNGRP.Q7", "GRAPH.Q7", "MAINWIN.Q7", "KAODATA.Q7", "KAODATAP.Q7"})
            std::filesystem::copy_file(std::filesystem::path(OSK_DATA_DIR) / name, name);
        for (auto [block, size] : {std::pair{&PackMem, PackMemSize}, std::pair{&MainWinMem, MainWinMemSize}}) {
            block->Free();
            ASSERT_EQ(block->Allocate(size, 1), 1);
        }
        LoadButtonGraphics();
        ASSERT_TRUE(OpenFaceFiles());
    }
    void TearDown() override {
        CloseFaceFiles();
        PackMem.Free(), MainWinMem.Free();
        GameTest::TearDown();
    }

    // The year's world written as scenario 1 and loaded from the file.
    void WriteAndLoadScenario() {
        std::string error;
        ASSERT_TRUE(LoadYearScenario(OSK_ASSETS, error)) << error;
    }
};

TEST_F(TwelveMonths, APersonRestingEveryMonthPlaysAYear) {
    WriteAndLoadScenario();
    ASSERT_EQ(GetCityRuler(5), 1);
    GetMonthSteps().runTitleScreen = [] { Note("title"); };
    static std::vector<std::string> shots;
    shots.clear();
    GetMonthSteps().giveEndConditionHint = [](int ruler) {
        Note("hint" + std::to_string(ruler));
        static const char* const seasons[4] = {"spring", "summer", "autumn", "winter"};
        if (GetMonth() % 3 == 2) shots.push_back(seasons[GetSeason()]);
        if (GetMonth() % 3 == 2) ExpectFrame(std::string("turn-") + seasons[GetSeason()]);
        Play(RestScript());
    };
    SetSystemFlag(SystemFreshStart);
    for (int pass = 0; pass < 12; ++pass) RunGameLoopPass();
    EXPECT_EQ(GetYear(), 190);
    EXPECT_EQ(GetMonth(), 12);
    EXPECT_EQ(GetSeason(), 3);
    EXPECT_EQ(GetMonthCount(), 12);
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "title"), 1);
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "hint1"), 12) << "one person's turn a month";
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "month-end"), 12);
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "new-year"), 1);
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "season-events"), 4);
    EXPECT_EQ(shots, (std::vector<std::string>{"spring", "summer", "autumn", "winter"}));
    EXPECT_FALSE(TestProgressFlag(ProgressUnified));
    EXPECT_TRUE(host::headless::ScriptFinished()) << "every rest was given on the command panel";
}

}  // namespace
