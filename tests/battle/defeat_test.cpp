#include <gtest/gtest.h>

#include "baselib/random.h"
#include "battle/battle_end.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/defeat.h"
#include "battle_fixture.h"
#include "data/city_table.h"
#include "data/officer_table.h"

namespace {

class DefeatTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        GetDefeatServices() = {};
        Deploy(10, 1, 5, 5, 1000, {.war = 80, .intelligence = 60});
        Deploy(20, 3, 6, 5, 1000);
    }
};

TEST_F(DefeatTest, EscapeChanceByNeighboursAndTheNearestEnemy) {
    SetOfficerFormation(10, 8);  // 衡軛: mobility 10
    struct {
        int adjacent, nearest, chance;
    } cases[] = {
        {2, 1, 60},  // 60 + 80 * 2 * 10 / 16 - (40 + 60)
        {0, 0, 80},  {1, 1, 90}, {3, 1, 30}, {4, 1, 0},  // never below 0
        {0, 3, 100}, {0, 4, 100}, {0, 19, 100},
        {5, 2, 100},  // more than four counts nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(EscapeChance(10, c.adjacent, c.nearest), c.chance) << c.adjacent << " " << c.nearest;
    SetOfficerFormation(10, 0);  // no formation: mobility 1
    EXPECT_EQ(EscapeChance(10, 0, 4), 60 + 80 * 2 / 16 - 20);
}

TEST_F(DefeatTest, EscapeNeedsEnemiesOnTheMapAndNamesTheNearest) {
    SetOfficerFormation(10, 0);
    SetOfficerWar(10, 0);
    SetOfficerIntelligence(10, 0);
    Deploy(21, 3, 9, 9, 1000);
    EXPECT_EQ(TryEscape(10, 0), 20);  // no chance at all: the nearest catches him
    SetBattleUnseen(1);
    EXPECT_EQ(TryEscape(10, 0), kBattleNone);  // an unseen battle names no captor
    SetBattleUnseen(0);
    for (int o : {20, 21}) {
        PlaceUnitOnGrid(o, false);
        SetUnitCell(o, kBattleNone, kBattleNone);
    }
    EXPECT_EQ(TryEscape(10, 0), kBattleNone);
    EXPECT_EQ(TryEscape(10, 1), kBattleNone);
}

TEST_F(DefeatTest, CaptureMeritByMode) {
    struct {
        int mode;
        bool ruler;
        int fame, experience, morale;
    } cases[] = {
        {CaptureInCombat, false, 300 * 2 / 3 + 150, 500, 5},
        {CaptureInCombat, true, 300 + 250, 750, 5},
        {CaptureWithdrawing, false, 300 / 2 + 200, 300, 0},
        {CaptureWithdrawing, true, 300 * 2 / 3 + 350, 500, 0},
        {CaptureAtRout, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        int captive = c.ruler ? 1 : 11;
        if (c.ruler) Deploy(1, 1, 5, 6, 1000);  // the ruler's own unit
        else Deploy(11, 1, 5, 6, 1000);
        SetOfficerFame(captive, 3500);
        SetOfficerFame(20, 500);
        SetOfficerExperience(20, 0);
        SetOfficerMorale(20, 50);
        SetOfficerCaptures(20, 0);
        SetOfficerFormation(captive, 0);  // nothing to learn
        CaptureOfficer(captive, 20, c.mode);
        EXPECT_EQ(GetOfficerFame(20), 500 + c.fame) << c.mode << " " << c.ruler;
        EXPECT_EQ(GetOfficerExperience(20), c.experience) << c.mode << " " << c.ruler;
        EXPECT_EQ(GetOfficerMorale(20), 50 + c.morale) << c.mode << " " << c.ruler;
        EXPECT_EQ(GetOfficerCaptures(20), 1);
        EXPECT_EQ(GetSideCaptiveHead(3), captive);
        EXPECT_FALSE(IsUnitOnMap(captive));
        EXPECT_EQ(UnitAtCell(5, 6), kBattleNone);
        EXPECT_EQ(IsCampBeaten(CampDefence), c.ruler);
        RemoveSideCaptive(3, captive);
        SetCampBeaten(CampDefence, false);
    }
}

TEST_F(DefeatTest, DefeatTakesOnlyAnEnemysCaptive) {
    Deploy(11, 1, 5, 6, 1000);
    DefeatUnit(10, 11);
    EXPECT_TRUE(IsUnitOnMap(10));
    DefeatUnit(10, 20);
    EXPECT_FALSE(IsUnitOnMap(10));
    EXPECT_EQ(GetOfficerTimesCaptured(10), 1);
}

int TroopRedraws = 0;

// A captive's unit leaves the status bar's count at once in a shown battle
// (the bar showed the old count until the next change of troops); an
// unseen battle draws nothing.
TEST_F(DefeatTest, ATakenUnitRedrawsTheStatusBarOnlyWhenShown) {
    GetDefeatServices().redrawTroops = [] { ++TroopRedraws; };
    Deploy(11, 1, 5, 6, 1000);
    TroopRedraws = 0;
    SetBattleUnseen(1);
    TakeUnitCaptive(11, 3);
    EXPECT_EQ(TroopRedraws, 0);
    SetBattleUnseen(0);
    DefeatUnit(10, 20);
    EXPECT_FALSE(IsUnitOnMap(10));
    EXPECT_EQ(TroopRedraws, 1);
}

TEST_F(DefeatTest, ARoutedOfficerWithNowhereToGoAndNobodyToCatchHim) {
    PlaceUnitOnGrid(20, false);
    SetUnitCell(20, kBattleNone, kBattleNone);
    SetOfficerExperience(20, 0);
    RouteBeatenCamp(CampDefence);  // city 2 is the battle city and city 1 the enemy's
    // The defending ruler waiting in the city has nowhere to go either: he
    // is taken too, and a ruler heads the chain.
    EXPECT_EQ(GetSideCaptiveHead(3), 1);
    EXPECT_EQ(GetOfficerNext(1), 10);
    EXPECT_EQ(GetOfficerExperience(20), 0);
    EXPECT_TRUE(HasUnitActed(10));
}

TEST_F(DefeatTest, TheLastUnitGettingAwayEndsTheBattleOnce) {
    // The attacking ruler himself is the attacker's last unit on the map.
    PlaceUnitOnGrid(20, false);
    SetUnitCell(20, kBattleNone, kBattleNone);
    RemoveSideUnit(3, 20);
    Deploy(2, 3, 12, 12, 1000);
    SetOfficerWar(2, 100);
    SetOfficerIntelligence(2, 100);
    SetOfficerFormation(2, 1);
    EXPECT_EQ(FleeOrBeCaptured(2, 1), 1);
    EXPECT_EQ(GetOfficerCity(2), 1);
    EXPECT_EQ(GetBattleWinner(), CampDefence);
    EXPECT_EQ(GetBattleEndReason(), EndWithdrew);  // his withdrawal came first
    EXPECT_EQ(CheckBattleEnd(), 1);
}

TEST_F(DefeatTest, AnEmptiedUnitLeavesTheFieldWhateverEmptiedIt) {
    Deploy(11, 1, 4, 5, 1000);
    SetUnitWounded(11, 1000);
    SetOfficerExperience(20, 0);
    ClearEmptyUnit(11, 10);  // a friend's blow: routed with nowhere to go, taken without merit
    EXPECT_FALSE(IsUnitOnMap(11));
    EXPECT_EQ(GetSideCaptiveHead(3), 11);
    EXPECT_EQ(GetOfficerCaptures(10), 0);
    EXPECT_EQ(GetOfficerExperience(20), 0);
    SetUnitWounded(10, 1000);
    ClearEmptyUnit(10, 20);
    EXPECT_FALSE(IsUnitOnMap(10));
    EXPECT_EQ(GetOfficerTimesCaptured(10), 1);
    EXPECT_EQ(GetOfficerExperience(20), 500);
    ClearEmptyUnit(20, 20);  // troops left: stays
    EXPECT_TRUE(IsUnitOnMap(20));
}

TEST_F(DefeatTest, AKnownFormationTeachesNothingNew) {
    SetOfficerFormation(10, 3);
    SetOfficerFormations(20, 1 << 3);
    SetOfficerFormations(10, 1 << 3);
    int learned = 0;
    GetDefeatServices().learned = [](int, int) {};
    for (int i = 0; i < 200; ++i) {
        SetRandomSeed(static_cast<uint32_t>(i));
        Deploy(10, 1, 5, 5, 1000);
        SetOfficerFormation(10, 3);
        CaptureOfficer(10, 20, CaptureInCombat);
        learned += GetOfficerFormations(20) != 1 << 3;
        RemoveSideCaptive(3, 10);
    }
    EXPECT_EQ(learned, 0);
    SetOfficerFormations(20, 0);
    for (int i = 0; i < 200 && GetOfficerFormations(20) == 0; ++i) {
        Deploy(10, 1, 5, 5, 1000);
        SetOfficerFormation(10, 3);
        CaptureOfficer(10, 20, CaptureInCombat);
        RemoveSideCaptive(3, 10);
    }
    EXPECT_EQ(GetOfficerFormations(20), 1 << 3);
}

}  // namespace
