/*
 * Checks how armies, single units and officers waiting in the city leave a battle, and what their
 * leaving does to its result. Two units stand on each side, and a linked vacant city gives the
 * defenders somewhere to go. Menu and officer choices come from shared variables that keep their
 * value from call to call, so a test sets them before each menu it wants answered differently.
 * Results are read from the officers' cities, the captives' lists and the recorded winner.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/battle_end.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/defeat.h"
#include "battle/retreat.h"
#include "battle_fixture.h"
#include "battle_invariants.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"

namespace {

int MenuAnswer = 0xFFFF;
int MenuCount = 0;
int PickAnswer = 0xFFFF;
std::vector<int> Notices;

int ChooseMenu(const char* const*, int count) {
    // Keeping the count lets a test see how many entries were offered even when the answer is a
    // cancel.
    MenuCount = count;
    return MenuAnswer;
}
int PickOfficer(const uint16_t*, int, bool) { return PickAnswer; }
bool Yes(int, int) { return true; }
void RecordNotice(int message, int, int) { Notices.push_back(message); }

// The captives of a side hang on a chain that starts in its side record, so being held is a matter
// of membership in that chain.
bool IsCaptiveOf(int side, int officer) { return IsOfficerInList(&GetBattleSide(side).captivesChain, officer); }

class RetreatTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        GetRetreatServices() = {};
        GetDefeatServices() = {};
        RetreatServices& r = GetRetreatServices();
        r.chooseMenu = ChooseMenu;
        r.pickOfficer = PickOfficer;
        r.ask = Yes;
        r.notice = RecordNotice;
        // 0xFFFF chooses nothing, so a menu run without further setup is cancelled.
        MenuAnswer = PickAnswer = 0xFFFF;
        MenuCount = 0;
        Notices.clear();
        // City 3 beside the battle city is vacant: the defenders' way out.
        LinkCities(2, 3);
        SetBattleUnseen(1);  // nobody is caught on the way
        Deploy(10, 1, 5, 5, 1000);
        Deploy(11, 1, 5, 6, 1000);
        Deploy(20, 3, 10, 10, 1000);
        Deploy(21, 3, 10, 11, 1000);
        SetCityDefence(2, 999);
    }
};

TEST_F(RetreatTest, TheAttackersArmyGoesHomeAndLosesTheBattle) {
    EXPECT_EQ(RetreatArmy(3), 1);
    for (int o : {20, 21}) {
        EXPECT_FALSE(IsUnitOnMap(o));
        EXPECT_EQ(GetOfficerCity(o), 1);
    }
    EXPECT_EQ(GetSideUnitHead(3), kBattleNone);
    EXPECT_EQ(GetBattleWinner(), CampDefence);
    EXPECT_EQ(GetBattleEndReason(), EndWithdrew);
    EXPECT_TRUE(BattleIsConsistent());
}

// Side 2 only helps the defence, whose main side still has units in the field. Its leaving
// therefore names no winner, and the end test finds nothing either.
TEST_F(RetreatTest, AnAllysArmyLeavesAndTheBattleGoesOn) {
    MakeRuler(3, 3, 3);
    SetSideRuler(2, 3);
    SetSideCamp(2, CampDefence);
    Deploy(30, 2, 7, 7, 1000);
    EXPECT_EQ(RetreatArmy(2), 1);
    EXPECT_FALSE(IsUnitOnMap(30));
    EXPECT_EQ(GetBattleWinner(), kBattleNone);
    EXPECT_EQ(CheckBattleEnd(), 0);
    EXPECT_TRUE(BattleIsConsistent());
}

TEST_F(RetreatTest, TheDefendersArmyTakesTheWaitingOfficersAlong) {
    MakeServing(12, 1, 2);
    SetOfficerWar(12, 8);
    SetOfficerIntelligence(12, 8);  // (8 + 8) / 2 - (70 - 2 x 31): no chance
    // Officers 10 and 11 are in the field and reach city 3, while officer 12, waiting in the city,
    // has to get past the enemy and is captured.
    EXPECT_EQ(RetreatArmy(1), 1);
    EXPECT_EQ(GetOfficerCity(10), 3);  // officers of the battle city go to the chosen city
    EXPECT_EQ(GetOfficerCity(11), 3);
    EXPECT_TRUE(IsCaptiveOf(3, 12));
    EXPECT_EQ(GetCityServingHead(2), kBattleNone);  // the waiting ruler left too, one way or the other
    EXPECT_EQ(GetBattleWinner(), CampAttack);
    EXPECT_EQ(GetBattleEndReason(), EndWithdrew);
    EXPECT_TRUE(BattleIsConsistent());
}

TEST_F(RetreatTest, TheDefendingRulerCaughtLeavingTheCityLosesTheBattle) {
    // With both abilities at 0 his chance of getting away cannot rise above zero, so the capture
    // does not depend on luck.
    SetOfficerWar(1, 0);
    SetOfficerIntelligence(1, 0);
    EXPECT_EQ(LeaveCityOrBeCaptured(1, 3), 1);
    EXPECT_TRUE(IsCaptiveOf(3, 1));
    EXPECT_EQ(GetBattleWinner(), CampAttack);
    // The capture sets only the winner. The reason is filled in by CheckBattleEnd, so the order of
    // these checks matters.
    EXPECT_EQ(GetBattleEndReason(), kBattleNone);  // left to the end test
    EXPECT_EQ(CheckBattleEnd(), 1);
    EXPECT_EQ(GetBattleEndReason(), EndRulerBeaten);
}

// City 3 now belongs to ruler 2, the attacker, so there is no way out and no need to weaken the
// officers first, as the tests above do.
TEST_F(RetreatTest, WaitingOfficersWithNowhereToGoAreAllTaken) {
    ChangeCityRuler(3, 2);  // the attacker holds the only neighbour
    MakeServing(12, 1, 2);
    EXPECT_EQ(RetreatWaitingOfficers(1, true), 0);
    EXPECT_TRUE(IsCaptiveOf(3, 1));
    EXPECT_TRUE(IsCaptiveOf(3, 12));
    EXPECT_EQ(GetCityServingHead(2), kBattleNone);
}

// The third entry, index 2, sends off waiting officers and appears only for side 1. Cancelling, or
// withdrawing one unit, returns 0, while sending a waiting officer away returns 1.
TEST_F(RetreatTest, TheMenuOffersTheWaitingOfficersOnlyToTheDefender) {
    SetCurrentSide(3);
    EXPECT_EQ(RunRetreatMenu(), 0);
    EXPECT_EQ(MenuCount, 2);
    SetCurrentSide(1);
    EXPECT_EQ(RunRetreatMenu(), 0);  // officer 1 waits in the city
    EXPECT_EQ(MenuCount, 3);
    // One unit, picked from the list, withdraws; the battle goes on.
    MenuAnswer = 0;
    PickAnswer = 11;
    EXPECT_EQ(RunRetreatMenu(), 0);
    EXPECT_FALSE(IsUnitOnMap(11));
    EXPECT_EQ(GetOfficerCity(11), 3);
    EXPECT_TRUE(IsUnitOnMap(10));
    EXPECT_EQ(GetBattleWinner(), kBattleNone);
    EXPECT_TRUE(BattleIsConsistent());
    // A waiting officer sent away ends the person's orders.
    MakeServing(12, 1, 2);
    // The current side is still 1 from above; now its ruler is also the one the person plays.
    SetPlayerControl(1);
    MenuAnswer = 2;
    PickAnswer = 12;
    EXPECT_EQ(RunRetreatMenu(), 1);
    std::vector<int> waiting = ServingList(2);
    // Officer 12 has no fixed chance here, so the test asks only that he has left the city's list
    // and not where he ended up.
    EXPECT_EQ(std::count(waiting.begin(), waiting.end(), 12), 0);  // gone, caught or not
    EXPECT_EQ(std::count(waiting.begin(), waiting.end(), 1), 1);   // the others wait on
}

}  // namespace
