#include <gtest/gtest.h>

#include <initializer_list>

#include "baselib/random.h"
#include "battle/battle_aftermath.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "data/battle_context.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "battle_fixture.h"
#include "world_fixture.h"

namespace {

// Cities 1 - 2 - 3 in a line. Ruler 1 holds city 2, which ruler 2 attacks
// from city 1; city 3 is vacant.
class AftermathTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        LinkCities(2, 3);
        for (int o : {10, 11}) MakeServing(o, 1, 2, {.soldiers = 1000});
        for (int o : {20, 21, 22}) MakeServing(o, 2, 1, {.soldiers = 2000});
        SetRulerFood(1, 100);
        SetRulerFood(2, 100);
        SetRulerGold(1, 700);
        SetRulerGold(2, 0);
        SetSideProvisions(1, 2000);
        SetSideProvisions(3, 3000);
        March(3, {20, 21, 22});
        March(1, {10, 11});
    }

    static void March(int side, std::initializer_list<int> officers) {
        int x = side;
        for (int o : officers) EnterBattle(o, side, x++, side);
    }

    static void Finish(int winner) {
        SetBattleWinner(winner);
        WithdrawBeatenCamp();
        BattleAftermath();
    }
};

TEST_F(AftermathTest, DefenceHoldsAndEveryoneGoesHome) {
    Finish(CampDefence);
    EXPECT_EQ(GetCityRuler(2), 1);
    EXPECT_EQ(GetCityRuler(1), 2);
    for (int o : {10, 11}) EXPECT_EQ(GetOfficerCity(o), 2);
    for (int o : {20, 21, 22}) EXPECT_EQ(GetOfficerCity(o), 1);
    // The winner keeps its field provisions and takes the loser's.
    EXPECT_EQ(GetRulerFood(1), 100 + 2000 + 3000);
    EXPECT_EQ(GetRulerFood(2), 100);
    for (int o : {10, 11}) EXPECT_EQ(GetOfficerWins(o), 1);
    for (int o : {20, 21, 22}) EXPECT_EQ(GetOfficerLosses(o), 1);
    for (int o = 0; o < kOfficerCount; ++o) EXPECT_EQ(GetOfficerUnit(o), kNoUnitSlot);
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(AftermathTest, ConquestHandsTheCityOverAndDecidesItsCaptives) {
    // Two officers stayed behind in the city: one too weak to keep, one able.
    MakeServing(12, 1, 2, {.war = 69, .intelligence = 40, .politics = 40, .charm = 40});
    MakeServing(13, 1, 2, {.war = 70, .intelligence = 40, .politics = 40, .charm = 40});
    Finish(CampAttack);
    EXPECT_EQ(GetCityRuler(2), 2);
    EXPECT_TRUE(IsOfficerDead(12));
    EXPECT_FALSE(IsOfficerDead(13));
    // Of three attackers, 3 / 3 + 1 stay in the conquered city.
    int garrison = 0;
    for (int o : {20, 21, 22}) garrison += GetOfficerCity(o) == 2;
    EXPECT_EQ(garrison, 2);
    // The defenders fell back to the vacant neighbour, which is theirs now.
    EXPECT_EQ(GetCityRuler(3), 1);
    for (int o : {10, 11}) EXPECT_EQ(GetOfficerCity(o), 3);
    EXPECT_EQ(GetRulerFood(2), 100 + 3000);
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(AftermathTest, LastCityLostGivesTheWinnerEverything) {
    // The defenders have nowhere to go: city 3 is taken by ruler 2 too.
    ChangeCityRuler(3, 2);
    Finish(CampAttack);
    EXPECT_EQ(CountRulerCities(1), 0);
    EXPECT_EQ(GetRulerFood(1), 0);
    EXPECT_EQ(GetRulerGold(1), 0);
    EXPECT_EQ(GetRulerFood(2), 100 + 3000 + 2000 + 100);
    EXPECT_EQ(GetRulerGold(2), 700);
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(AftermathTest, TwoCapturedRulersAreBothDecided) {
    // The defender's ally, ruler 3, fought beside it; both rulers are taken.
    MakeRuler(3, 3, 3);
    for (int o : {10, 11}) AddCityOfficer(2, o);
    ResetBattleRecords();
    for (int o = 0; o < kOfficerCount; ++o) SetOfficerUnit(o, kNoUnitSlot);
    SetSideRuler(1, 1);
    SetSideCamp(1, CampDefence);
    SetSideRuler(2, 3);
    SetSideCamp(2, CampDefence);
    SetSideRuler(3, 2);
    SetSideCamp(3, CampAttack);
    for (int o : {20, 21, 22}) AddCityOfficer(1, o);
    March(3, {20, 21, 22});
    RemoveCityOfficer(3, 3);
    AddSideCaptive(3, 3);
    SetBattleWinner(CampAttack);
    BattleAftermath();
    // Ruler 1 was taken in his city, ruler 3 on the field: neither is left
    // outside every list.
    EXPECT_EQ(GetSideCaptiveHead(3), 0xFFFF);
    for (int r : {1, 3}) EXPECT_TRUE(IsOfficerDead(r) || GetOfficerCity(r) != 2 || GetOfficerRuler(r) == 2) << r;
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(AftermathTest, ComputerCaptiveRule) {
    struct Case {
        int war, intelligence, politics;
        bool executed;
    } cases[] = {
        {69, 40, 40, true}, {70, 40, 40, false}, {40, 70, 40, false}, {60, 50, 39, true}, {60, 50, 40, false},
    };
    int o = 30;
    for (const Case& c : cases) {
        MakeServing(o, 1, 2, {.war = c.war, .intelligence = c.intelligence, .politics = c.politics, .charm = 40});
        EXPECT_EQ(DecideCaptiveByComputer(2, o, false) == CaptiveExecute, c.executed) << c.war << " " << c.politics;
        ++o;
    }
}

TEST_F(AftermathTest, DefenderRewardsItsAlly) {
    MakeRuler(3, 3, 3);
    for (int o : {40, 41}) MakeServing(o, 3, 3, {.soldiers = 500});
    SetSideRuler(2, 3);
    SetSideCamp(2, CampDefence);
    March(2, {40, 41});
    SetRulerGold(3, 0);
    SetRulerFood(3, 0);
    Finish(CampDefence);
    // Two partner units: gold min(800, 700) and food min(3000, payer's).
    EXPECT_EQ(GetRulerGold(3), 700);
    EXPECT_EQ(GetRulerGold(1), 0);
    EXPECT_EQ(GetRulerFood(3), 3000);
    for (int o : {40, 41}) EXPECT_EQ(GetOfficerCity(o), 3);
    EXPECT_TRUE(WorldIsConsistent());
}

}  // namespace
