/*
 * Plays single attacks, and then one small battle, against the rules of combat. The fixture puts
 * an attacker of side 3 beside a target of side 1 with equal traits, and each test changes only
 * what its rule depends on before it attacks and reads back troops, experience, cells and facing.
 * Where chance takes part, the test runs over many seeds and checks either the range of results or
 * that none of them breaks the rule. The closing battle checks the unit chains, cells and troop
 * counts after every action.
 */
#include <gtest/gtest.h>

#include <set>

#include "baselib/random.h"
#include "battle/attacks.h"
#include "battle/battle_end.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/combat.h"
#include "battle/defeat.h"
#include "battle_fixture.h"
#include "data/city_table.h"
#include "data/officer_table.h"

namespace {

constexpr int kA = 20;  // attacker on (4, 5)
constexpr int kD = 10;  // target on (5, 5)

class AttackTest : public BattleTest {
protected:
    // The base set-up has to come first, since the two units are deployed into the battle it
    // prepares. The service tables are shared state that would otherwise carry settings from one
    // test into the next.
    void SetUp() override {
        BattleTest::SetUp();
        GetAttackServices() = {};
        GetDefeatServices() = {};
        Deploy(kD, 1, 5, 5, 5000, {.war = 60, .training = 40, .morale = 40});
        Deploy(kA, 3, 4, 5, 5000, {.war = 60, .training = 40, .morale = 40});
    }
};

TEST_F(AttackTest, TheChargeLastsByBravery) {
    SetOfficerFormation(kA, 5);  // 魚鱗
    // Occupy the cell beyond so the attacker always comes back.
    Deploy(11, 1, 6, 5, 100);
    struct {
        int bravery, fewest, most;
    } cases[] = {{0, 120, 120}, {1, 120, 120}, {3, 120, 120}, {5, 120, 130}, {7, 120, 140}};
    SetOfficerFormation(kD, 10);  // 方円: both stand the whole charge
    // Experience starts from 0 before every charge, so what is gained serves as the measure of how
    // long it lasted. Soldiers, wounded and cell are put back as well, because the charge before
    // has changed them. Forty seeds give both ends of the range a chance to appear: at bravery 5
    // the lowest gain must be 120 and the highest 130.
    for (const auto& c : cases) {
        std::set<int> seen;
        for (uint32_t seed = 0; seed < 40; ++seed) {
            SetRandomSeed(seed);
            SetOfficerSoldiers(kA, 50000);
            SetUnitWounded(kA, 0);
            SetOfficerSoldiers(kD, 20000);
            SetUnitWounded(kD, 0);
            SetUnitCell(kA, 4, 5);
            SetOfficerBravery(kA, c.bravery);
            SetOfficerExperience(kA, 0);
            ChargeAttack(kA, kD);
            seen.insert(GetOfficerExperience(kA));
            EXPECT_EQ(GetUnitX(kA), 4);
        EXPECT_EQ(GetUnitY(kA), 5);
        }
        // The set is ordered, so its first and last elements are the smallest and largest gains.
        EXPECT_EQ(*seen.begin(), c.fewest) << c.bravery;
        EXPECT_EQ(*seen.rbegin(), c.most) << c.bravery;
    }
}

TEST_F(AttackTest, AChargeThatDestroysTheTargetTakesItsCell) {
    SetOfficerFormation(kA, 7);  // 鋒矢
    SetOfficerSoldiers(kD, 100);
    ChargeAttack(kA, kD);
    EXPECT_FALSE(IsUnitOnMap(kD));
    EXPECT_EQ(GetUnitX(kA), 5);
        EXPECT_EQ(GetUnitY(kA), 5);
    // The unit's own cell and the map's record of who stands where are kept separately, so both
    // are checked, along with the cell left behind.
    EXPECT_EQ(UnitAtCell(5, 5), kA);
    EXPECT_EQ(UnitAtCell(4, 5), kBattleNone);
    EXPECT_TRUE(HasUnitActed(kA));
}

TEST_F(AttackTest, NoBreakthroughOffTheMapOrIntoFire) {
    SetOfficerFormation(kA, 5);
    SetOfficerBravery(kA, 7);
    SetOfficerWar(kA, 100);
    // The attacker on (4, 5) strikes a target on (5, 5), so a breakthrough would land on (6, 5),
    // which is on fire.
    SetCellOverlay(6, 5, CellBurning);
    for (uint32_t seed = 0; seed < 20; ++seed) {
        SetRandomSeed(seed);
        EXPECT_EQ(BreakthroughDirection(kA, kD), kBattleNone);
    }
    ClearCellOverlay(6, 5, CellBurning);
    // The map is 25 cells wide, so with the target on column 24 the cell beyond would be column
    // 25, off the map.
    SetUnitCell(kD, 24, 5);
    SetUnitCell(kA, 23, 5);
    for (uint32_t seed = 0; seed < 20; ++seed) EXPECT_EQ(BreakthroughDirection(kA, kD), kBattleNone);
    // The cell beyond is free and no longer burning here, which leaves formation 0 as the reason
    // for refusing.
    SetOfficerFormation(kA, 0);
    SetUnitCell(kD, 5, 5);
    SetUnitCell(kA, 4, 5);
    EXPECT_EQ(BreakthroughDirection(kA, kD), kBattleNone);
}

TEST_F(AttackTest, MeleeClearsTheEmptiedUnit) {
    SetOfficerSoldiers(kD, 1);
    // Emptying the target removes it from the map at once, so no answering blow follows. The
    // attacker earns 500 for the capture and 50 to 75 for the blow, hence the bounds 550 and 575.
    EXPECT_EQ(MeleeAttack(kA, kD), 1);
    EXPECT_FALSE(IsUnitOnMap(kD));
    EXPECT_EQ(UnitAtCell(5, 5), kBattleNone);
    EXPECT_TRUE(IsUnitOnMap(kA));  // the empty target cannot answer
    EXPECT_GE(GetOfficerExperience(kA), 500 + 50);  // the capture's merit and the blow's
    EXPECT_LE(GetOfficerExperience(kA), 500 + 75);
    Deploy(11, 1, 5, 5, 5000);
    SetOfficerSoldiers(kA, 1);
    // Experience is cleared so that the 0 checked below proves that a unit emptied by the answer
    // earns nothing for its own blow.
    SetOfficerExperience(kA, 0);
    MeleeAttack(kA, 11);  // the answer empties the attacker
    EXPECT_FALSE(IsUnitOnMap(kA));
    EXPECT_EQ(GetOfficerExperience(kA), 0);
    EXPECT_EQ(GetOfficerCaptures(11), 1);
}

TEST_F(AttackTest, BlowsAndVolleysWearTheCastleDown) {
    // The grid is stored row by row, 25 cells to a row, so this is cell (5, 5) under the target.
    // Kind 7 is castle ground, and each attack on a unit standing there costs the city one point
    // of defence: 500, 499, 498.
    TerrainKindGrid[5 + 25 * 5] = 7;
    SetCityDefence(2, 500);
    SetOfficerBravery(kA, 0);
    MeleeAttack(kA, kD);
    EXPECT_EQ(GetCityDefence(2), 499);
    LearnOfficerTactic(kD, 21);  // arrows glance off, the walls still suffer
    BowAttack(kA, kD);
    EXPECT_EQ(GetCityDefence(2), 498);
    // The troops able to fight are the soldiers less the wounded, and this must still hold after
    // both attacks.
    EXPECT_EQ(GetUnitTroops(kD), GetOfficerSoldiers(kD) - GetUnitWounded(kD));
}

TEST_F(AttackTest, AVolleyOnRattanArmourChangesNoTroopsButMayBeAnswered) {
    LearnOfficerTactic(kD, 21);
    LearnOfficerTactic(kD, 30);  // 応射
    SetOfficerFormation(kD, 1);
    BowAttack(kA, kD);
    EXPECT_EQ(GetUnitTroops(kD), 5000);
    EXPECT_LT(GetUnitTroops(kA), 5000);
}

// Rain and the ground kinds 0, 5 and 6 rule fire out even where the target would burn easily.
// Otherwise formation 0 or the tactic 21 makes it certain, and only the remaining case is worked
// out from the officers' values.
TEST_F(AttackTest, FireChanceByWeatherGroundAndTarget) {
    SetOfficerFormation(kD, 1);
    struct {
        int weather, kind;
        bool rattan;
        int formation, chance;
    } cases[] = {
        {WeatherRain, 1, true, 0, 0},     {WeatherHeavyRain, 3, false, 0, 0},
        {WeatherClear, 0, true, 0, 0},    {WeatherClear, 5, true, 0, 0},
        {WeatherClear, 6, false, 0, 0},   {WeatherClear, 1, false, 0, 100},
        {WeatherCloudy, 7, true, 1, 100}, {WeatherClear, 3, false, 1, 8},
    };
    for (const auto& c : cases) {
        SetWeather(c.weather);
        TerrainKindGrid[5 + 25 * 5] = static_cast<uint8_t>(c.kind);
        SetOfficerFormation(kD, c.formation);
        if (c.rattan) LearnOfficerTactic(kD, 21);
        EXPECT_EQ(FireChance(kA, kD), c.chance) << c.weather << " " << c.kind;
        // Tactics add up on the officer, so they are cleared to keep one case's rattan armour out
        // of the next.
        GetOfficerStateRecord(kD).tactics = 0;
    }
    // Kind 3 reads 10 in the fire table: f - 40, f = 95 - 47 above.
    TerrainKindGrid[5 + 25 * 5] = 3;
    SetOfficerMorale(kA, 100);
    // Raising morale from 40 to 100 lifts the half sum from 95 to 125, so the chance goes from 95
    // - 47 - 40 = 8 to 125 - 47 - 40 = 38. Weather and formation are still those of the last case.
    EXPECT_EQ(FireChance(kA, kD), (70 + 80 + 100) / 2 - 47 - 40);
}

TEST_F(AttackTest, CombinedAttackNeedsReadyUnits) {
    MarkUnitActed(kA);
    EXPECT_EQ(CombinedAttack(kA, kD), 0);
    ClearUnitActed(kA);
    Deploy(21, 3, 5, 4, 5000, {.war = 60, .training = 40, .morale = 40});
    EXPECT_EQ(CombinedAttack(kA, kD), 1);
    EXPECT_TRUE(HasUnitActed(21));
    EXPECT_EQ(GetOfficerExperience(21), 100);
    // Facings run 0 up, 1 right, 2 down and 3 left; the helper on (5, 4) stands above the target.
    EXPECT_EQ(GetUnitFacing(21), 2);  // turned down toward the target
}

TEST_F(AttackTest, AChallengeIsTurnedDown) {
    // A refused challenge costs neither side any troops, but it still uses up the challenger's
    // action.
    EXPECT_EQ(ChallengeToDuel(kA, kD), 1);
    EXPECT_TRUE(HasUnitActed(kA));
    EXPECT_EQ(GetUnitTroops(kA), 5000);
    EXPECT_EQ(GetUnitTroops(kD), 5000);
}

TEST_F(AttackTest, UnitsFaceTheirGreatestThreat) {
    SetUnitFacing(kD, 3);  // toward the attacker
    for (uint32_t seed = 0; seed < 8; ++seed) {
        SetRandomSeed(seed);
        FaceMostThreatening(kD);
        EXPECT_EQ(GetUnitFacing(kD), 3);
    }
    Deploy(21, 3, 5, 4, 9000);  // a stronger enemy above
    FaceMostThreatening(kD);
    EXPECT_EQ(GetUnitFacing(kD), 0);
    Deploy(22, 3, 5, 6, 9000);  // and an equal one below: the facing stays
    for (uint32_t seed = 0; seed < 8; ++seed) {
        SetRandomSeed(seed);
        FaceMostThreatening(kD);
        EXPECT_EQ(GetUnitFacing(kD), 0);
    }
    // Only 0 to 3 are directions; anything else counts as no threat.
    EXPECT_EQ(DirectionThreat(kD, 7), 0);
    Deploy(11, 1, 6, 5, 100);  // a friend on the right covers that side
    Deploy(23, 3, 9, 5, 100);
    EXPECT_EQ(DirectionThreat(kD, 1), 1);
}

// Two units each side trade blows until the battle ends; after every
// action the state must hold together.
class FixtureBattle : public AttackTest {
protected:
    // An officer has a single next link, so he can stand in one unit or captive chain at most; a
    // repeated insert reveals two chains sharing him, or a chain that loops. The step limit keeps
    // the walk finite.
    static ::testing::AssertionResult StateHolds() {
        std::set<int> chained;
        for (int s = 1; s <= kBattleSideCount; ++s) {
            for (int head : {GetSideUnitHead(s), GetSideCaptiveHead(s)}) {
                for (int o = head, n = 0; o != kBattleNone && n < 64; o = GetOfficerNext(o), ++n)
                    if (!chained.insert(o).second) return ::testing::AssertionFailure() << o << " in two chains";
            }
        }
        std::set<std::pair<int, int>> cells;
        for (int o : {10, 11, 20, 21}) {
            if (GetUnitWounded(o) > GetOfficerSoldiers(o))
                return ::testing::AssertionFailure() << o << " has more wounded than soldiers";
            if (!IsUnitOnMap(o)) continue;
            if (GetUnitTroops(o) == 0) return ::testing::AssertionFailure() << o << " stays empty on the map";
            // The unit's cell and the map's entry must name each other, and no two units may claim
            // the same cell.
            Point p = GetUnitCell(o);
            if (!cells.insert({p.x, p.y}).second || UnitAtCell(p.x, p.y) != o)
                return ::testing::AssertionFailure() << o << " shares or lost his cell";
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(FixtureBattle, TwoAgainstTwoToTheEnd) {
    Deploy(11, 1, 5, 6, 3000, {.war = 70, .training = 30, .morale = 60});
    Deploy(21, 3, 4, 6, 4000, {.war = 50, .training = 60, .morale = 30});
    SetOfficerFormation(21, 5);
    int winner = kBattleNone, reason = kBattleNone;
    int actions = 0;
    for (int day = 0; day < kLastBattleDay && CheckBattleEnd() == 0; ++day) {
        for (int side : {1, 3}) {
            // The list ends with kBattleNone, which is why it has one place more than the units.
            // It is fixed before the first action, so a unit destroyed since then must be skipped
            // below.
            uint16_t units[kBattleUnitCount + 1];
            CollectBattleUnits(side, QueryOwnSide | QueryOnMapOnly, nullptr, units);
            for (int k = 0; units[k] != kBattleNone && GetBattleWinner() == kBattleNone; ++k) {
                int o = units[k];
                if (!IsUnitOnMap(o)) continue;
                uint16_t enemies[5];
                if (CollectNeighbourUnitsOf(o, QueryEnemySides, nullptr, enemies) == 0) continue;
                // The kinds rotate by day: 0 on the first, 2 on the second and 1, the charge, on
                // the third. A unit that cannot charge on the third day falls back to kind 0.
                int kind = day % 3 == 2 && CanCharge(o) ? 1 : (day % 3 == 1 ? 2 : 0);
                AttackKindTable[kind](o, enemies[0]);
                ChooseFacing(o);
                ++actions;
                ASSERT_TRUE(StateHolds()) << "after action " << actions;
                // Only the first verdict is stored, so that the checks at the end can show that
                // later calls leave it alone.
                if (CheckBattleEnd() == 1 && winner == kBattleNone) {
                    winner = GetBattleWinner();
                    reason = GetBattleEndReason();
                }
            }
        }
        for (int o : {10, 11, 20, 21}) ClearUnitActed(o);
    }
    // If the days ran out undecided, this call settles the battle. If it was already decided, the
    // winner and reason stored above must not change.
    DefendersHoldOut();
    if (winner == kBattleNone) {
        winner = GetBattleWinner();
        reason = GetBattleEndReason();
    }
    EXPECT_GT(actions, 4);
    EXPECT_EQ(GetBattleWinner(), winner);
    EXPECT_EQ(GetBattleEndReason(), reason);
    EXPECT_EQ(CheckBattleEnd(), 1);
    EXPECT_EQ(GetBattleEndReason(), reason);
}

}  // namespace
