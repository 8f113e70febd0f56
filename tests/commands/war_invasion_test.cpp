/*
 * Checks how a computer defender meets an invasion: it fights, gives the city up, or loses it with
 * its officers when nobody has soldiers. Each invasion test places officers, passes an order from
 * Attack to LaunchInvasion, looks at the sides, then calls Settle and checks where cities and
 * officers ended. The provisions rule is tested apart, on an order alone.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "baselib/random.h"
#include "battle/battle_aftermath.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "commands/war_invasion.h"
#include "data/battle_context.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "world_fixture.h"

namespace {

// Cities 1 - 2 - 3 - 4 in a line: computer ruler 2 attacks ruler 1's city
// 2 from city 1; ruler 1 holds city 3 behind it too.
class InvasionTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SetRandomSeed(11);
        LinkCityLine({1, 2, 3, 4});
        MakeRuler(1, 1, 3);
        ChangeCityRuler(2, 1);
        MakeRuler(2, 2, 1);
        SetRulerFood(1, 8000);
        SetRulerFood(2, 9000);
        for (int r : {1, 2}) SetRulerActions(r, 3);
        for (int o = 0; o < kOfficerCount; ++o) SetOfficerUnit(o, kNoUnitSlot);
    }

    // The list may be empty; a caller can then append officers itself, as long as it raises the
    // count with each one.
    static ArmyOrder Attack(std::initializer_list<int> officers) {
        ArmyOrder order;
        order.ruler = 2;
        order.city = 2;
        for (int o : officers) order.officers[order.count++] = static_cast<uint16_t>(o);
        order.officers[order.count] = 0xFFFF;
        order.provisions = 4000;
        return order;
    }

    // Gives an undecided battle to the defence; a winner already set by LaunchInvasion stands.
    static void Settle() {
        if (GetBattleWinner() == kBattleNone) SetBattleWinner(CampDefence);
        WithdrawBeatenCamp();
        BattleAftermath();
    }
};

// The rows fit 30 * (total / 150 + 1) in whole numbers, with a ceiling of 50000. A total of 149
// gives 30 and 150 gives 60; 249899 gives 30 * 1666 = 49980, and 249900 would give 50010 and is
// held at 50000.
TEST_F(InvasionTest, ThirtyDayProvisions) {
    struct Case {
        int soldiers[5], need;
    } cases[] = {
        {{149, 0, 0, 0, 0}, 30},
        {{150, 0, 0, 0, 0}, 60},
        {{49980, 49980, 49980, 49980, 49979}, 49980},
        {{49980, 49980, 49980, 49980, 49980}, 50000},
    };
    for (const Case& c : cases) {
        ArmyOrder order = Attack({});
        for (int i = 0; i < 5; ++i) {
            MakeServing(50 + i, 2, 1, {.soldiers = c.soldiers[i]});
            order.officers[order.count++] = static_cast<uint16_t>(50 + i);
        }
        EXPECT_EQ(GetThirtyDayProvisions(order), c.need) << c.soldiers[0];
        // The next row enlists the same five officers, so they must leave the city's list first.
        for (int i = 0; i < 5; ++i) RemoveCityOfficer(1, 50 + i);
    }
}

// Here 6000 defenders face 4000 attackers.
TEST_F(InvasionTest, DefenderFightsAStrongEnoughDefence) {
    for (int o : {10, 11}) MakeServing(o, 1, 2, {.soldiers = 3000});
    for (int o : {20, 21}) MakeServing(o, 2, 1, {.soldiers = 2000});
    LaunchInvasion(Attack({20, 21}));
    EXPECT_TRUE(TestProgressFlag(ProgressBattlePending));
    EXPECT_EQ(GetBattleWinner(), kBattleNone);
    EXPECT_EQ(GetSideRuler(1), 1);
    EXPECT_EQ(GetSideRuler(3), 2);
    // The defenders with soldiers stand on side 1; the ruler has none.
    EXPECT_EQ(CollectBattleUnits(1, QueryOwnSide, nullptr, nullptr), 2);
    EXPECT_EQ(CollectBattleUnits(3, QueryOwnSide, nullptr, nullptr), 2);
    EXPECT_EQ(GetSideProvisions(3), 4000);
    // The 4000 provisions leave the ruler's food at launch, 9000 to 5000, and the invasion uses
    // one of the three actions.
    EXPECT_EQ(GetRulerFood(2), 5000);
    EXPECT_EQ(GetRulerActions(2), 2);
    // The nearest attacker sets the first day; he arrives on it.
    EXPECT_EQ(GetUnitArrivalDelay(20), 0);
    EXPECT_GT(GetBattleDay(), 0);
    Settle();
    EXPECT_EQ(GetCityRuler(2), 1);
    // Beaten attackers return to the city they marched from.
    for (int o : {20, 21}) EXPECT_EQ(GetOfficerCity(o), 1);
    for (int o : {10, 11}) EXPECT_EQ(GetOfficerCity(o), 2);
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(InvasionTest, DefenderGivesTheCityUpToAnOverwhelmingArmy) {
    MakeServing(10, 1, 2, {.war = 95, .soldiers = 100});
    for (int o : {20, 21, 22}) MakeServing(o, 2, 1, {.soldiers = 9000});
    // Moves ruler 1 himself into the threatened city, leaving the old list before joining the new
    // one. The defence is then 200 soldiers against 27000, while city 3 remains his and open for
    // the retreat.
    RemoveCityOfficer(3, 1);
    AddCityOfficer(2, 1);
    SetOfficerSoldiers(1, 100);
    LaunchInvasion(Attack({20, 21, 22}));
    EXPECT_EQ(GetBattleWinner(), CampAttack);
    EXPECT_EQ(GetSideUnitHead(1), 0xFFFF);
    Settle();
    EXPECT_EQ(GetCityRuler(2), 2);
    // War 95 is never taken in a plain retreat; both went back to city 3.
    EXPECT_EQ(GetOfficerCity(10), 3);
    EXPECT_EQ(GetOfficerCity(1), 3);
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(InvasionTest, ACityWithoutSoldiersFallsWithItsOfficers) {
    // Ruler 1 holds city 2 alone, and city 3 is ruler 3's: nowhere to go.
    RemoveCityOfficer(3, 1);
    AddCityOfficer(2, 1);
    // Must follow the move of ruler 1, who would otherwise still be listed in the city that ruler
    // 3 takes over.
    MakeRuler(3, 3, 3);
    MakeServing(10, 1, 2, {.war = 30, .intelligence = 30});
    for (int o : {20, 21}) MakeServing(o, 2, 1, {.soldiers = 2000});
    LaunchInvasion(Attack({20, 21}));
    EXPECT_EQ(GetBattleWinner(), CampAttack);
    // The officers are already captives of side 3 when LaunchInvasion returns, and the city's own
    // list is empty; Settle then decides their fate and empties the captive list.
    EXPECT_NE(GetSideCaptiveHead(3), 0xFFFF);
    EXPECT_EQ(GetCityServingHead(2), 0xFFFF);
    Settle();
    EXPECT_EQ(GetCityRuler(2), 2);
    EXPECT_EQ(GetSideCaptiveHead(3), 0xFFFF);
    EXPECT_TRUE(WorldIsConsistent());
}

}  // namespace
