// A New Year of a person's ruler with a goal: the month start from
// December judges last year's goal (its fame points), the adviser calls the
// council, the officials speak in the council scene and the player takes
// the military official's proposal by pointing at his figure and clicking,
// through scripted input. The seated council's frame is compared with the
// committed PNG (data/goal-council.png; OSK_REGENERATE=1 writes it anew).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <utility>
#include <string>

#include "baselib/random.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "data/yearly_goal_rules.h"
#include "end_game_fixture.h"
#include "events/yearly_goals.h"
#include "game/game_loop.h"
#include "media/swap_memory.h"
#include "screens/officer_face.h"
#include "ui/command_animation_window.h"
#include "ui/face_cache.h"
#include "tests/support/data_copy.h"

namespace {

class YearlyGoalCouncil : public EndGameTest {
protected:
    void SetUp() override {
        EndGameTest::SetUp();
        namespace fs = std::filesystem;
        for (const char* name : {"CANMA.Q7", "CANMB.Q7", "CANMD.Q7", "KAODATA.Q7", "KAODATAP.Q7"})
            CopyDataFile(fs::path(OSK_DATA_DIR) / name, name);
        if (!MGMem.IsAllocated()) {
            ASSERT_EQ(MGMem.Allocate(MGMemSize(false), 1), 1);
        }
        if (!FaceCacheMem.IsAllocated()) {
            ASSERT_EQ(FaceCacheMem.Allocate(FaceCacheMemSize, 1), 1);
        }
        ASSERT_EQ(TempMem.Allocate(TempMemSize), 1);
        ASSERT_EQ(Temp2Mem.Allocate(Temp2MemSize), 1);
        ASSERT_TRUE(OpenFaceFiles());
        ResetFaceCache();
        SetOfficerFaceDrawer([](Canvas& canvas, int x, int y, int officer) { DrawOfficerFace(canvas, x, y, officer, 1); });
        MakeThreeRulers();
        for (int o = 1; o <= 60; ++o) GetOfficerProfileRecord(o).person = static_cast<uint16_t>(o);
        // The lord, his adviser and his officials (Shift-JIS names).
        const std::pair<int, const char*> names[] = {
        {1, "\x97\xAB\x88\xC0"},
        {20, "\x92\xC2\x95\xBD"},
        {30, "\x8A\xD8\x90M"},
        {31, "\xE5J\x89\xBD"},
        {32, "\x92\xA3\x97\xC7"},
        {33, "\x91\x82\x8EQ"}};
        for (const auto& [officer, name] : names)
            std::strncpy(reinterpret_cast<char*>(GetOfficerProfileRecord(officer).name), name, 8);
        MakeServing(20, 1, 1, {.intelligence = 90});
        SetRulerAdviser(1, 20);
        for (int k = 0; k < 4; ++k) {
            MakeServing(30 + k, 1, 1, {.war = 40 + 10 * k, .politics = 70 - 10 * k, .soldiers = 1000});
            AssignOfficerPosts(30 + k, 1 << k);
        }
    }
    void TearDown() override {
        delete CurrentAnimation;
        CurrentAnimation = nullptr;
        SetOfficerFaceDrawer(nullptr);
        CloseFaceFiles();
        TempMem = SwapRegion();
        Temp2Mem = SwapRegion();
        EndGameTest::TearDown();
    }
};

TEST_F(YearlyGoalCouncil, TheNewYearJudgesTheGoalAndTheCouncilChoosesTheNext) {
    SetRandomSeed(1);
    // Where the military official's figure stands once seated.
    AnimActor* actors = BeginCommandAnimation(41, false);
    ASSERT_NE(actors, nullptr);
    FastForwardAnimation(actors, 17);
    const Rect place = CurrentAnimation->OnScreenRect();
    const int x = place.x + actors[2].x + 16, y = place.y + actors[2].y + 24;
    RunAnimationUntil(0);
    ExpectFrame("goal-council");
    while (CurrentAnimation != nullptr && RunCommandAnimation(false) != kAnimationEnded) {
    }

    YearlyGoal last = EmptyYearlyGoal();
    last.type = GoalTroops;
    last.amount = 4000;
    SetRulerYearlyGoal(1, last);
    SetRulerFamePoints(1, 100);
    SetMonth(12);
    GetMonthSteps().runYearlyGoals = RunYearlyGoals;
    // The pointer rests on the official's figure; the player answers every
    // question yes and clicks until the council has chosen.
    std::string script = "move " + std::to_string(x) + " " + std::to_string(y) + "\n";
    for (int i = 0; i < 60; ++i)
        script += "wait 2000\nshot council-" + std::to_string(i) + ".png\ndown " + std::to_string(x) + " " + std::to_string(y) + "\nwait 60\nup " +
                  std::to_string(x) + " " + std::to_string(y) + "\nwait 400\nkey Enter\n";
    Play(script);
    RunMonthStart();
    EXPECT_EQ(GetMonth(), 1);
    EXPECT_EQ(GetRulerFamePoints(1), 135) << "troops reached: 35 fame points";
    const YearlyGoal chosen = GetRulerYearlyGoal(1);
    ASSERT_TRUE(IsGoalSet(chosen)) << "the military official's proposal";
    EXPECT_TRUE(chosen.type == GoalTakeCity || chosen.type == GoalTroops) << chosen.type;
    EXPECT_EQ(CurrentAnimation, nullptr) << "the scene has ended";
    // The judged goal's box, and the choice with the official's proposal
    // under the pointer.
    for (const auto& [shot, name] : {std::pair{"council-0", "goal-judged"}, std::pair{"council-6", "goal-council-choice"}}) {
        host::headless::FrameShot frame;
        ASSERT_TRUE(host::headless::ReadPng(std::string(shot) + ".png", frame)) << shot;
        ExpectShotMatches(frame, name);
    }
}

TEST_F(YearlyGoalCouncil, AMissedGoalCostsFiftyFamePointsButNeverBelowNothing) {
    YearlyGoal last = EmptyYearlyGoal();
    last.type = GoalOfficers;
    last.amount = 30;
    SetRulerAdviser(1, 0xFFFF);  // no council afterwards
    for (const auto& [before, after] : {std::pair{80, 30}, std::pair{20, 0}}) {
        SetRulerYearlyGoal(1, last);
        SetRulerFamePoints(1, before);
        Play("wait 300\nkey Enter\n");
        RunYearlyGoals();
        EXPECT_EQ(GetRulerFamePoints(1), after) << before;
        EXPECT_FALSE(IsGoalSet(GetRulerYearlyGoal(1))) << "no council without an adviser";
    }
}

TEST_F(YearlyGoalCouncil, DecliningTheCouncilLeavesTheYearWithoutAGoal) {
    SetMonth(1);
    SetRulerYearlyGoal(1, EmptyYearlyGoal());
    Play("wait 5000\nkey Escape\n");
    EXPECT_EQ(ChooseYearlyGoal(1), 0);
    EXPECT_FALSE(IsGoalSet(GetRulerYearlyGoal(1)));
    EXPECT_TRUE(host::headless::ScriptFinished());
    EXPECT_EQ(CurrentAnimation, nullptr) << "no council scene";
}

}  // namespace
