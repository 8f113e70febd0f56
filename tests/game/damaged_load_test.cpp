// Saved games damaged in the tables the turns walk: whatever the load
// accepts is played on, resumed as a load resumes it and then a month more,
// each living ruler taking one turn a month and the world's structure
// holding. The load's acceptance is not the only judge.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "data/game_state.h"
#include "data/ruler_fall.h"
#include "data/ruler_table.h"
#include "data/save_slot.h"
#include "data/saved_games.h"
#include "data/world_check.h"
#include "data/world_hooks.h"
#include "data/world_image.h"
#include "end_game_fixture.h"
#include "game/game_loop.h"
#include "game/rulers_turns.h"

namespace {

constexpr const char* kFile = "SAVEDATA.Q7P";

std::vector<uint8_t> ReadFile() {
    std::ifstream in(kFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::vector<uint8_t>& bytes) {
    std::ofstream(kFile, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<int>& Turns() {
    static std::vector<int> turns;
    return turns;
}

class DamagedLoads : public EndGameTest {
protected:
    void SetUp() override {
        EndGameTest::SetUp();
        // Three computer rulers within their month.
        MakeThreeRulers();
        ClearAllPlayerControl();
        ClearSystemFlag(SystemFreshStart);
        SetTurnOrder({2, 1, 3});
        SetMonth(5);
        GetWorldHooks().chooseSaveSlot = [](const uint8_t*, int, bool) { return 0; };
        // A month that never ends is stopped, as a player would stop it.
        GetMonthSteps().showInfoPanel = [](int part) {
            if (part != 2) return;
            Turns().push_back(CurrentRuler);
            if (Turns().size() > 2 * kRulerCount) SetProgressFlag(ProgressBackToTitle);
        };
        ASSERT_EQ(SaveGame(), 1);
        good_ = ReadFile();
    }

    // Loads the damaged file; when the load takes it, plays the rest of the
    // loaded month and one month more.
    void PlayIfAccepted(const std::vector<uint8_t>& file, const std::string& what) {
        SCOPED_TRACE(what);
        WriteFile(file);
        if (LoadGame() == 0) return;
        ++accepted_;
        SetSystemFlag(SystemResumedGame);  // as the load command leaves it
        for (int month = 0; month < 2; ++month) {
            Turns().clear();
            ClearProgressFlag(ProgressBackToTitle);
            RunMonthStart();
            RunMonthTurns();
            EXPECT_LE(Turns().size(), static_cast<size_t>(kRulerCount)) << "month " << month;
            EXPECT_EQ(std::set<int>(Turns().begin(), Turns().end()).size(), Turns().size()) << "month " << month;
            auto world = std::make_unique<WorldImage>();
            CaptureWorld(*world);
            const std::vector<std::string> problems = CheckWorldImage(*world, WorldCheckDepth::Structure);
            EXPECT_TRUE(problems.empty()) << "month " << month << ": " << (problems.empty() ? "" : problems[0]);
        }
    }

    std::vector<uint8_t> good_;
    int accepted_ = 0;
};

TEST_F(DamagedLoads, EveryDamagedSlotTheLoadTakesPlaysItsMonths) {
    const size_t slot = static_cast<size_t>(SaveSlotOffset(0)), order = slot + kSlotStateOffset + 13;
    // The turn order without its end mark, with a ruler twice and with an
    // empty ruler slot.
    std::vector<uint8_t> file = good_;
    for (size_t i = 0; i < 22; ++i) file[order + i] = static_cast<uint8_t>(1 + i % 3);
    PlayIfAccepted(file, "no end mark");
    file = good_;
    file[order + 2] = 2;
    PlayIfAccepted(file, "a ruler twice");
    file = good_;
    file[order + 3] = 9;
    PlayIfAccepted(file, "an empty ruler slot");
    // Bits flipped where the turns and the month start look: the state
    // block, the calendar, the cities, the rulers and the first officers.
    const std::pair<int, int> parts[] = {
        {kSlotStateOffset, kGameStateBlockSize},
        {kSlotCalendarOffset, 32},
        {kSlotCityStateOffset, kCityCount * kCityStateSize},
        {kSlotRulerOffset, 4 * kRulerRecSize},
        {kSlotOfficerStateOffset, 12 * kOfficerStateSize},
    };
    uint32_t state = 2024;
    for (int round = 0; round < 200; ++round) {
        state = state * 1103515245 + 12345;
        const auto& [start, length] = parts[(state >> 24) % std::size(parts)];
        const size_t at = slot + static_cast<size_t>(start) + (state >> 8) % static_cast<uint32_t>(length);
        file = good_;
        file[at] ^= static_cast<uint8_t>(1 << (state >> 4) % 8);
        PlayIfAccepted(file, "flip at " + std::to_string(at - slot));
    }
    // The undamaged file plays as well, and some flips were taken.
    PlayIfAccepted(good_, "undamaged");
    EXPECT_GT(accepted_, 20);
}

// A ruler who falls during the month keeps his place in the month's order,
// empty, until the next month start: a game saved then loads and plays on,
// his turn passed over.
TEST_F(DamagedLoads, ASaveMadeAfterARulerFellThisMonthLoads) {
    SetTurnIndex(1);
    AbandonRulerCities(3);
    HandleRulerFall(3);
    ASSERT_EQ(GameState.turnOrder[2], 3);
    ASSERT_EQ(SaveGame(), 1);
    PlayIfAccepted(ReadFile(), "a ruler fallen this month");
    EXPECT_EQ(accepted_, 1);
    EXPECT_EQ(std::count(Turns().begin(), Turns().end(), 3), 0);
}

}  // namespace
