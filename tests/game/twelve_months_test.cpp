// A year of play: a scenario written by the scenario file's own writer is
// loaded as a new game would load it, and the main loop runs twelve passes
// with the person's ruler resting every month. The calendar comes round,
// the title runs only at the fresh start, and the strategic screen of the
// person's turn in the middle month of each season is compared with the
// committed PNGs.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "data/city_rules.h"
#include "data/ruler_table.h"
#include "data/scenario_file.h"
#include "data/world_image.h"
#include "game/game_loop.h"
#include "game/startup.h"
#include "game_fixture.h"
#include "tools/scenario_file_writer.h"

namespace {

class TwelveMonths : public GameTest {
protected:
    // Three rulers in the north, the person's (ruler 1) holding four cities,
    // written as scenario 1 and loaded from the file.
    void WriteAndLoadScenario() {
        MakeThreeRulers();
        for (int c : {4, 5, 6}) ChangeCityRuler(c, 1);
        MakeServing(10, 1, 4);
        MakeServing(11, 2, 2);
        SetYear(189);
        SetMonth(12);
        SetSeason(3);
        Calendar.scenarioOfficerCount = 11;
        auto world = std::make_unique<WorldImage>();
        CaptureWorld(*world);
        std::vector<uint8_t> record, file;
        std::string error;
        ASSERT_TRUE(BuildScenarioRecord(*world, record, error)) << error;
        ASSERT_TRUE(BuildScenarioFile({record}, file, error)) << error;
        std::ofstream("SNDATA.Q7", std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                                           static_cast<std::streamsize>(file.size()));
        ResetWorld();
        ASSERT_EQ(LoadScenario(1), 1);
        SetPlayerControl(1);
        ReloadMainMapGraphics();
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
        static const char* const seasons[4] = {"winter", "spring", "summer", "autumn"};
        if (GetMonth() % 3 == 2) shots.push_back(seasons[GetSeason()]);
        if (GetMonth() % 3 == 2) ExpectFrame(std::string("turn-") + seasons[GetSeason()]);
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
    EXPECT_EQ(shots, (std::vector<std::string>{"winter", "spring", "summer", "autumn"}));
    EXPECT_FALSE(TestProgressFlag(ProgressUnified));
}

}  // namespace
