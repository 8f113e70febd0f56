// The soak of the month's events: every campaign of the built scenario file
// played by the computer alone, month after month, through the month start,
// the rulers' monthly events, the seasons and the New Year, with the world
// check after every month. The suite plays one year of each; a longer soak
// names its years in OSK_SOAK_YEARS (the README's fifty years).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/game_state.h"
#include "data/scenario_file.h"
#include "data/world_check.h"
#include "events/month_start_updates.h"
#include "events/new_year.h"
#include "events/ruler_succession.h"
#include "events/season_events.h"
#include "events/standing_effects.h"
#include "events_fixture.h"
#include "no_officers_in_play.h"
#include "tests/support/data_copy.h"

namespace {

constexpr int kCampaigns = 11;

int SoakYears() {
    const char* years = std::getenv("OSK_SOAK_YEARS");
    const int n = years != nullptr ? std::atoi(years) : 0;
    return n > 0 ? n : 1;
}

// Each campaign plays in a folder of its own, so that the suite's cases,
// run side by side, never read a data file another is copying; the rising
// animations play over a blank map.
class Soak : public EventsTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        home_ = fs::current_path();
        const fs::path folder = home_ / ("soak-" + std::to_string(GetParam()));
        fs::create_directories(folder);
        fs::current_path(folder);
        EventsTest::SetUp();
        if (!MGMem.IsAllocated()) {
            ASSERT_EQ(MGMem.Allocate(MGMemSize(false), 1), 1);
        }
    }
    void TearDown() override {
        MGMem.Free();
        EventsTest::TearDown();
        std::filesystem::current_path(home_);
    }

private:
    std::filesystem::path home_;
};

TEST_P(Soak, TheComputersYearsKeepTheWorldWhole) {
    namespace fs = std::filesystem;
    for (const char* name : {"SNDATA.Q7", "NIDATA.Q7", "TAIKI.Q7"})
        CopyDataFile(fs::path(OSK_DATA_DIR) / name, name);
    LoadMessages();
    PutNoOfficersInPlay();
    const int scenario = GetParam();
    ASSERT_EQ(LoadScenario(scenario), 1);
    ClearAllPlayerControl();
    ASSERT_TRUE(WorldIsConsistent());
    SetRandomSeed(static_cast<uint32_t>(scenario) * 7919u);
    InstallRulerSuccession();
    const int months = 12 * SoakYears();
    for (int month = 1; month <= months; ++month) {
        if (NextMonth() == 1) NextYear();
        if (GetMonth() % 3 == 1) SetSeason((GetMonth() - 1) / 3);
        ReseedMonthChance();
        RunMonthStartUpdates();
        RunRulerMonthlyEvents();
        if (GetMonth() % 3 == 1) RunSeasonEvents();
        if (GetMonth() == 1) RunNewYear();
        // The month start deals the turns among the rulers still living.
        ShuffleTurnOrder();
        ClearSystemFlag(SystemFreshStart);
        const std::vector<std::string> problems = CheckWorldConsistency();
        ASSERT_TRUE(problems.empty()) << "scenario " << scenario << ", " << GetYear() << "/" << GetMonth() << ": "
                                      << problems.front();
    }
    // Ten years bring the first officers of later years into play.
    if (SoakYears() >= 10 && GetWaitingOfficerTotal() > 0) {
        EXPECT_GT(GetNextWaitingOfficer(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCampaign, Soak, ::testing::Range(1, kCampaigns + 1));

}  // namespace
