// The evaluation's scores, grades and ranks on a small world: the grade
// boundaries, the officers' score by the months played, equal values
// sharing a rank, and a ruler with nothing at all.
#include <gtest/gtest.h>

#include "battle/formation.h"
#include "data/end_condition_targets.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "screens/end_condition_progress.h"
#include "world_fixture.h"

namespace {

class EndConditionScores : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        RegisterFormationServices();
        ResetAllRulerTargets();
        ClearEndConditions(0xFF);
        SetDifficulty(0);
        MakeRuler(1, 1, 1);
        MakeRuler(2, 2, 2);
        MakeRuler(3, 3, 3);
        // Officers 10.. of persons of their own, none a sage.
        for (int o = 1; o <= 60; ++o) GetOfficerProfileRecord(o).person = static_cast<uint16_t>(o);
    }
    void TearDown() override { GetFormationServices() = FormationServices{}; }
    // The first n target slots of the ruler filled with officers from
    // first on, serving it.
    static void HoldTargets(int ruler, int first, int n) {
        for (int i = 0; i < n; ++i) {
            MakeServing(first + i, ruler, ruler);
            SetTargetOfficer(ruler, i, first + i);
        }
    }
};

TEST_F(EndConditionScores, GradesStepEveryFortyPoints) {
    const struct {
        int score, grade;
    } cases[] = {{200, 0}, {180, 0}, {179, 1}, {140, 1}, {139, 2}, {100, 2},
                 {99, 3},  {60, 3},  {59, 4},  {20, 4},  {19, 5},  {0, 5}};
    for (const auto& c : cases) EXPECT_EQ(GradeOfScore(c.score), c.grade) << c.score;
}

TEST_F(EndConditionScores, AllTargetOfficersEarlyScoreBetterTheSoonerTheyAreHeld) {
    SetEndConditions(EndTargetOfficers);
    SetTargetOfficerCount(20);
    HoldTargets(1, 10, 20);
    // Base 42 at difficulty 0 with one condition: 100 + 42 + 80 + 88 - months.
    const struct {
        int months, score;
    } cases[] = {{1, 200}, {110, 200}, {130, 180}, {131, 179}, {210, 100}, {400, 100}};
    for (const auto& c : cases) {
        GameState.monthsPlayed = static_cast<uint16_t>(c.months);
        EXPECT_EQ(EndConditionScore(1, 0), c.score) << c.months << " months";
    }
    GameState.monthsPlayed = 130;
    EXPECT_EQ(GradeOfScore(EndConditionScore(1, 0)), 0);
    GameState.monthsPlayed = 131;
    EXPECT_EQ(GradeOfScore(EndConditionScore(1, 0)), 1);
    // A sage among his officers adds ten.
    GetOfficerProfileRecord(10).person = 495;
    SetTargetOfficer(1, 0, 10);
    EXPECT_EQ(EndConditionScore(1, 0), 189);
}

TEST_F(EndConditionScores, EqualValuesShareARankAndTheNextTakesItsPosition) {
    SetEndConditions(EndTargetOfficers);
    SetTargetOfficerCount(4);
    HoldTargets(1, 10, 2);
    HoldTargets(2, 20, 2);
    HoldTargets(3, 30, 1);
    ASSERT_EQ(FillEndConditionRulers(), 3);
    EXPECT_EQ(EndConditionRank(1, 0), 1);
    EXPECT_EQ(EndConditionRank(2, 0), 1);
    EXPECT_EQ(EndConditionRank(3, 0), 3);
    EXPECT_EQ(EndConditionPercent(1, 0), 50);
}

TEST_F(EndConditionScores, ARulerWithNothingRanksLastAndScoresNothing) {
    SetEndConditions(EndAllConditions);
    SetTargetOfficerCount(3);
    SetTargetItemCount(0);  // a damaged state: no division by zero
    HoldTargets(1, 10, 1);
    SetOfficerFame(1, 900);
    ASSERT_EQ(FillEndConditionRulers(), 3);
    GameState.monthsPlayed = 5;
    for (int kind = 0; kind < kEndConditionKinds; ++kind) {
        if (kind == 3) continue;  // every ruler officer knows the first formation alike
        EXPECT_EQ(EndConditionPercent(3, kind), 0) << kind;
        EXPECT_EQ(EndConditionScore(3, kind), 0) << kind;
    }
    EXPECT_EQ(EndConditionRank(3, 0), 2);
    EXPECT_EQ(EndConditionRank(3, 4), 2);
    EXPECT_EQ(EndConditionPercent(1, 3), 0) << "only the first formation: nothing learnt yet";
}

}  // namespace
