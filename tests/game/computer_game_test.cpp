// Scenario 1 played by the computer alone, headless with nothing shown:
// it reaches unification or its limit with the world check after every
// month and the battle's invariants after every battle, and the same seed
// plays the same game. The soak plays longer on many seeds across the
// campaigns: OSK_AI_SOAK_YEARS years (1 in the suite) on OSK_AI_SOAK_SEEDS
// seeds (2 in the suite), the README's command.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "baselib/named_blocks.h"
#include "computer_game.h"
#include "no_officers_in_play.h"
#include "tests/support/data_copy.h"
#include "world_fixture.h"

namespace {

constexpr int kCampaigns = 11;

int EnvNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    const int n = text != nullptr ? std::atoi(text) : 0;
    return n > 0 ? n : fallback;
}

// Each case plays in a folder of its own, so that cases run side by side
// never read a file another is copying.
class ComputerGame : public WorldTest {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        WorldTest::SetUp();
        home_ = fs::current_path();
        const fs::path folder = home_ / ("computer-game-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(folder);
        fs::current_path(folder);
        for (const char* name : {"SNDATA.Q7", "NIDATA.Q7", "TAIKI.Q7"})
            CopyDataFile(fs::path(OSK_DATA_DIR) / name, name);
        if (!MGMem.IsAllocated()) {
            ASSERT_EQ(MGMem.Allocate(MGMemSize(false), 1), 1);
        }
        ClearStartOptionFlag(0xFF);
        computer_game::Wire();
    }
    void TearDown() override {
        SetComputerTurnSteps(ComputerTurnSteps{});
        SetBattleServices(BattleServices{});
        FreeRulerAiScratch();
        MGMem.Free();
        std::filesystem::current_path(home_);
    }
    static void NewGame(int scenario, uint32_t seed) {
        ResetWorld();
        GetBattleState() = BattleState{};
        PutNoOfficersInPlay();
        ASSERT_TRUE(computer_game::StartGame(scenario, seed));
        ASSERT_TRUE(WorldIsConsistent());
    }

private:
    std::filesystem::path home_;
};

TEST_F(ComputerGame, ScenarioOnePlaysToItsEndTheSameWayForASeed) {
    constexpr int kYears = 5;
    NewGame(1, 20261227);
    const computer_game::Outcome first = computer_game::Play(12 * kYears, true);
    EXPECT_TRUE(first.problems.empty()) << first.problems.front();
    EXPECT_TRUE(first.unified || first.months == 12 * kYears);
    const std::vector<int> tables = computer_game::Tables();
    const int rulersLeft = [] {
        int n = 0;
        for (int r = 1; r <= kRulerCount; ++r) n += GetRulerOfficer(r) != 0xFFFF ? 1 : 0;
        return n;
    }();
    EXPECT_GE(rulersLeft, 1);

    NewGame(1, 20261227);
    const computer_game::Outcome second = computer_game::Play(12 * kYears, true);
    EXPECT_EQ(second.months, first.months);
    EXPECT_EQ(second.battles, first.battles);
    EXPECT_EQ(computer_game::Tables(), tables) << "the same seed plays the same game";
}

// The soak: seed k plays campaign (k mod 11) + 1; a unified realm starts
// the next campaign on the same seed until the years are played.
TEST_F(ComputerGame, SoakKeepsTheWorldAndTheBattlesWhole) {
    const int years = EnvNumber("OSK_AI_SOAK_YEARS", 1);
    const int seeds = EnvNumber("OSK_AI_SOAK_SEEDS", 2);
    int battles = 0;
    for (int k = 0; k < seeds; ++k) {
        int played = 0, scenario = k % kCampaigns + 1;
        while (played < 12 * years) {
            NewGame(scenario, 7919u * static_cast<uint32_t>(k + 1));
            const computer_game::Outcome& outcome = computer_game::Play(12 * years - played, true);
            ASSERT_TRUE(outcome.problems.empty())
                << "seed " << k << ", scenario " << scenario << ": " << outcome.problems.front();
            played += outcome.months;
            battles += outcome.battles;
            scenario = scenario % kCampaigns + 1;
        }
    }
    RecordProperty("battles", battles);
}

}  // namespace
