/*
 * Checks how an officer talks an enemy unit into changing sides: the chance, the outcome for
 * devoted and pledged officers, and the order through which a person picks the target. The fixture
 * sets up one persuader and one target with known abilities, so that chances can be worked out by
 * hand. The choice of a cell is answered from a list, and notices are collected by number, which
 * shows which ending was reached.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/persuasion.h"
#include "battle_fixture.h"
#include "battle_invariants.h"
#include "data/game_state.h"
#include "data/officer_table.h"

namespace {

constexpr int kP = 20;  // the attacking persuader on (10, 10)
constexpr int kT = 10;  // a defending target on (5, 5)

std::vector<int> Answers;
std::vector<int> Notices;

// A call uses up one answer. An empty list gives kBattleNone, which the order takes as a cancelled
// choice.
int AnswerCell(int, int) {
    if (Answers.empty()) return kBattleNone;
    int a = Answers.front();
    Answers.erase(Answers.begin());
    return a;
}
void RecordNotice(int message, int, int, int) { Notices.push_back(message); }
// An answer carries the cell's index on top of 10000, so (5, 5) becomes 10000 + 5 + 125 = 10130.
int Cell(int x, int y) { return 10000 + x + 25 * y; }

class PersuasionTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        GetPersuasionServices() = {};
        GetPersuasionServices().askCell = AnswerCell;
        GetPersuasionServices().notice = RecordNotice;
        Answers.clear();
        Notices.clear();
        Deploy(kP, 3, 10, 10, 3000, {.politics = 60, .charm = 90});
        Deploy(kT, 1, 5, 5, 3500, {.loyalty = 50});
        SetOfficerDuty(kT, 5);
        SetOfficerAmbition(kT, 10);
    }
};

TEST_F(PersuasionTest, TheChanceOfAnOrdinaryPersuasion) {
    // (2 x 90 + 60) / 3 - (50 + 15 - 20 + 75 / 3)
    EXPECT_EQ(PersuasionChance(kP, kT), 10);
    // The last term falls away, leaving 80 - (50 + 15 - 20) = 35. With loyalty 95 the sum is 80 -
    // 90, and the result stops at 0.
    SetOfficerCompatibility(kT, 75);  // far from his lord: k = 0
    EXPECT_EQ(PersuasionChance(kP, kT), 35);
    SetOfficerLoyalty(kT, 95);
    EXPECT_EQ(PersuasionChance(kP, kT), 0);
    // Loyalty 10 would give 80 - 5 = 75, so the 0 comes from the turned mark alone.
    SetOfficerLoyalty(kT, 10);
    SetUnitTurned(kT);
    EXPECT_EQ(PersuasionChance(kP, kT), 0);
    EXPECT_EQ(PersuasionChance(kP, 1), 0);  // a ruler
}

// At loyalty 95 the ordinary chance is 0, so only his devotion can bring him over. He joins side
// 3, whose ruler is 2, and takes on the persuader's delegation.
TEST_F(PersuasionTest, ADevotedOfficerComesOverWithHisTroops) {
    SetOfficerLoyalty(kT, 95);
    SetOfficerDevoted(kT);
    SetOfficerBoundRuler(kT, 2);
    SetUnitWounded(kT, 500);
    SetUnitDelegated(kP);
    EXPECT_EQ(PersuasionOutcome(kP, kT), PersuasionDevoted);
    AttemptPersuasion(kP, kT);
    EXPECT_EQ(GetUnitSide(kT), 3);
    EXPECT_EQ(GetOfficerRuler(kT), 2);
    EXPECT_EQ(GetUnitTroops(kT), 3000);
    EXPECT_TRUE(HasUnitActed(kT) && IsUnitTurned(kT) && IsUnitDelegated(kT));
    EXPECT_TRUE(HasUnitActed(kP));
    EXPECT_EQ(Notices, std::vector<int>{21072});
    EXPECT_TRUE(BattleIsConsistent());
}

TEST_F(PersuasionTest, ABrokenPledgeEndsEveryLaterAttempt) {
    SetOfficerPledged(kT);
    SetOfficerBoundRuler(kT, 2);
    SetOfficerBondMonths(kT, 3);
    // The month's seeded chance decides: find a month in which he fails it.
    SetYear(200);
    SetMonth(3);
    uint32_t seed = 1;
    // The loop leaves the first refusing seed in force, so AttemptPersuasion meets the outcome
    // just seen.
    for (SetMonthSeed(seed); seed < 100 && PersuasionOutcome(kP, kT) != PersuasionRefused;) SetMonthSeed(++seed);
    ASSERT_LT(seed, 100u);
    AttemptPersuasion(kP, kT);
    EXPECT_EQ(GetUnitSide(kT), 1);
    EXPECT_FALSE(IsOfficerPledged(kT));
    EXPECT_EQ(GetOfficerBoundRuler(kT), 255);
    EXPECT_EQ(GetOfficerBondMonths(kT), 0);
    EXPECT_TRUE(IsUnitTurned(kT));
    EXPECT_EQ(PersuasionChance(kP, kT), 0);
    EXPECT_EQ(GetOfficerLoyalty(kT), 50);
    EXPECT_EQ(Notices, std::vector<int>{21049});
}

TEST_F(PersuasionTest, AStaunchOfficerKeepsHisLoyalty) {
    SetOfficerDuty(kT, 15);
    SetOfficerAmbition(kT, 100);
    for (int day = 0; day < 30; ++day) {
        SetBattleDay(day);
        AttemptPersuasion(kP, kT);
        // After a change of sides his old loyalty is no longer in question.
        if (GetUnitSide(kT) != 1) break;  // won over after all
        EXPECT_EQ(GetOfficerLoyalty(kT), 50) << day;
    }
}

TEST_F(PersuasionTest, TheOrderOffersOnlyEnemiesOfAMainSideLedByNoRuler) {
    Deploy(1, 1, 6, 6, 1000);  // the defending ruler himself
    Deploy(21, 3, 11, 11, 1000);
    // A refused cell makes the order ask again, so the list runs empty only if the fourth answer
    // is reached.
    Answers = {Cell(6, 6), Cell(11, 11), Cell(0, 0), Cell(5, 5)};
    EXPECT_EQ(PersuadeUnit(kP), 1);
    EXPECT_TRUE(Answers.empty());  // the ruler, a friend and an empty cell were refused
    EXPECT_TRUE(HasUnitActed(kP));
    for (int i = 0; i < kBattleCellCount; ++i) EXPECT_FALSE(CellOverlayFlags[i] & CellTargetMark);
    Answers = {};
    ClearUnitActed(kP);
    EXPECT_EQ(PersuadeUnit(kP), 0);  // cancelled
    EXPECT_FALSE(HasUnitActed(kP));
    // With nobody to persuade (the ruler aside), the order says so.
    PlaceUnitOnGrid(kT, false);
    // The grid and the unit's own cell are kept apart, so both are cleared.
    SetUnitCell(kT, kBattleNone, kBattleNone);
    Notices.clear();
    EXPECT_EQ(PersuadeUnit(kP), 0);
    EXPECT_EQ(Notices, std::vector<int>{21069});
}

}  // namespace
