// Ten years of the built scenario 1 with every ruler the computer's: the
// month start's world update runs month after month without a single window
// or wait (the seasons' disasters are still announced, timed); the seasons'
// reckoning, where officers die of age and rulers' heirs succeed them, tells
// its deaths; and the world check holds after every month.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/city_table.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/scenario_file.h"
#include "data/world_check.h"
#include "events/month_start_updates.h"
#include "events/ruler_succession.h"
#include "events/season_events.h"
#include "events_fixture.h"
#include "host/host.h"
#include "no_officers_in_play.h"
#include "tests/support/data_copy.h"

namespace {

// The risings' animations play over a blank map.
class ComputerYear : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        if (!MGMem.IsAllocated()) {
            ASSERT_EQ(MGMem.Allocate(MGMemSize(false), 1), 1);
        }
    }
    void TearDown() override {
        MGMem.Free();
        EventsTest::TearDown();
    }
};

TEST_F(ComputerYear, AComputersDecadeKeepsTheWorldWholeAndItsWorldUpdateSilent) {
    namespace fs = std::filesystem;
    for (const char* name : {"SNDATA.Q7", "NIDATA.Q7"})
        CopyDataFile(fs::path(OSK_DATA_DIR) / name, name);
    PutNoOfficersInPlay();
    ASSERT_EQ(LoadScenario(1), 1);
    ClearAllPlayerControl();
    ASSERT_TRUE(WorldIsConsistent());
    auto serving = [] {
        int count = 0;
        for (int o = 1; o <= kOfficerCount; ++o) count += GetOfficerStatus(o) <= OfficerGeneral;
        return count;
    };
    auto dead = [] {
        int count = 0;
        for (int o = 1; o <= kOfficerCount; ++o) count += GetOfficerStatus(o) == OfficerDead;
        return count;
    };
    const int servingAtStart = serving();
    const int deadAtStart = dead();
    InstallRulerSuccession();
    for (int month = 1; month <= 120; ++month) {
        SCOPED_TRACE("month " + std::to_string(month));
        if (NextMonth() == 1) NextYear();
        ReseedMonthChance();
        const uint64_t before = host::Milliseconds();
        RunMonthStartUpdates();
        ASSERT_EQ(host::Milliseconds(), before) << "no window was shown and nothing waited";
        if (GetMonth() % 3 == 1) {
            SetSeason((GetMonth() - 1) / 3);
            RunSeasonEvents();
        }
        // The month start deals the turns among the rulers still living.
        ShuffleTurnOrder();
        ClearSystemFlag(SystemFreshStart);
        const std::vector<std::string> problems = CheckWorldConsistency();
        ASSERT_TRUE(problems.empty()) << problems.front();
        ASSERT_GE(GetFoodSellRate(), 8);
        ASSERT_LE(GetFoodSellRate(), 14);
        if (month == 36) {
            EXPECT_GT(serving() + dead() - deadAtStart, servingAtStart) << "free officers found rulers";
        }
    }
    EXPECT_GT(dead(), deadAtStart) << "officers died of age";
}

}  // namespace
