/*
 * Exercises the battle records through their accessors: slots, sides, castles, cells, distances,
 * troops, unit queries and attack options. SetUp clears the global officer tables, loads a small
 * hand-made map through FixtureMap and resets the battle, so a test begins with no unit placed.
 * Place then builds a unit across the officer, slot, side and grid records, which have to agree
 * before the queries can find it. Sides 1 and 2 defend and sides 3 and 4 attack, which decides who
 * counts as friend or enemy.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "baselib/random.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/formation.h"
#include "data/battle_context.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"

namespace {

constexpr int kBattleCity = 12;

// A fixture battle map: all flat, with a castle at (12, 12), a river cell
// at (3, 3), an impassable cell of kind 12 at (4, 4) and the defenders'
// zones around the castle.
bool FixtureMap(int, uint8_t* terrain, uint8_t* zones) {
    // Cells are indexed x + 25 * y, so the castle at (12, 12) is cell 312. Zone 255 marks a cell
    // outside the deployment zones and stays on all but three cells.
    for (int i = 0; i < kBattleCellCount; ++i) {
        terrain[i] = 1;
        zones[i] = 255;
    }
    terrain[12 + 25 * 12] = 7;
    terrain[3 + 25 * 3] = 5;
    terrain[4 + 25 * 4] = 12;
    zones[11 + 25 * 12] = 9;
    zones[13 + 25 * 12] = 6;
    zones[0 + 25 * 0] = 2;
    return true;
}

class BattleStateTest : public testing::Test {
protected:
    void SetUp() override {
        std::memset(OfficerStateTable, 0, sizeof OfficerStateTable);
        std::memset(OfficerProfileTable, 0, sizeof OfficerProfileTable);
        std::memset(OfficerCareerTable, 0, sizeof OfficerCareerTable);
        // The zeroed tables would leave each officer with slot 0, so 255 is written to say that he
        // leads no unit.
        for (int o = 0; o < kOfficerCount; ++o) {
            SetOfficerUnit(o, 255);
            SetOfficerFormation(o, 0);
        }
        ClearAllPlayerControl();
        GetBattleContext().targetCity = kBattleCity;
        // The loader has to be in place before LoadBattleGrids, which fills the grids through it.
        SetBattleGridLoader(FixtureMap);
        ASSERT_TRUE(LoadBattleGrids(0));
        ResetBattleRecords();
        ResetBattleState();
        for (int s = 1; s <= 4; ++s) SetSideCamp(s, s <= 2 ? CampDefence : CampAttack);
        for (int s = 1; s <= 4; ++s) SetSideRuler(s, s);
    }

    // Puts officer o on the side at (x, y) with soldiers and a formation.
    void Place(int o, int side, int x, int y, int soldiers = 1000, int formation = 1) {
        // A slot stays free until SetSlotOfficer names an officer in it, so that call must come
        // before the next search. The cell is set before PlaceUnitOnGrid, which gets no
        // coordinates of its own. With 0xFFFF for x and y the unit joins its side's chain but
        // stands off the map.
        int slot = FindFreeUnitSlot();
        SetOfficerUnit(o, slot);
        SetSlotOfficer(slot, o);
        SetSlotSide(slot, side);
        AddSideUnit(side, o);
        SetOfficerRuler(o, side);
        SetOfficerSoldiers(o, soldiers);
        SetOfficerFormation(o, formation);
        SetUnitCell(o, x, y);
        PlaceUnitOnGrid(o, true);
    }
};

TEST_F(BattleStateTest, OutOfRangeRecordsAddressRecordOne) {
    for (int bad : {0, 31, -1, 0xFFFF}) {
        SetSlotMoves(bad, 77);
        EXPECT_EQ(GetSlotMoves(1), 77) << bad;
        EXPECT_EQ(&GetBattleUnit(bad), &GetBattleUnit(1));
        // Cleared so that the next bad number can't pass on the 77 left by this one.
        SetSlotMoves(1, 0);
    }
    EXPECT_EQ(&GetBattleSide(5), &GetBattleSide(1));
    EXPECT_EQ(&GetBattleSide(0), &GetBattleSide(1));
    EXPECT_EQ(&GetBattleCastle(10), &GetBattleCastle(1));
    SetSideProvisions(5, 123);
    EXPECT_EQ(GetSideProvisions(1), 123);
}

TEST_F(BattleStateTest, CellQueriesOffTheMapAnswerNone) {
    // (24, 23) is the last cell of the 25 by 24 map. Without a check on x, (25, 0) would become
    // index 25, which is really (0, 1), and (0, 24) would become index 600, one past the end.
    Place(1, 1, 24, 23);
    EXPECT_EQ(UnitAtCell(24, 23), 1);
    EXPECT_EQ(UnitAtCell(25, 0), kBattleNone);
    EXPECT_EQ(UnitAtCell(0, 24), kBattleNone);
    EXPECT_EQ(UnitAtCell(0xFFFF, 0xFFFF), kBattleNone);
    EXPECT_EQ(UnitAtCell(-1, 0), kBattleNone);
    SetCastleId(1, 1);
    SetCastleCell(1, 12, 12);
    EXPECT_EQ(CastleAtCell(12, 12), 1);
    EXPECT_EQ(CastleAtCell(0, 24), kBattleNone);
    SetCellOverlay(25, 0, CellBurning);
    SetCellOverlay(0xFFFF, 0, CellBurning);
    EXPECT_FALSE(TestCellOverlay(25, 0, CellBurning));
    // Both writes above must be dropped. A wrapped write to (25, 0) would show here as fire at (0,
    // 1), so the whole grid is searched.
    for (uint8_t c : CellOverlayFlags) EXPECT_EQ(c, 0);
    SetCellUnit(25, 0, 1);
    EXPECT_FALSE(IsTerrainKind(25, 0, 1));
    EXPECT_FALSE(IsBlockedTerrain(0xFFFF, 0));
    EXPECT_TRUE(IsBlockedTerrain(4, 4));
    EXPECT_TRUE(IsCastleCellAt(12, 12));
}

TEST_F(BattleStateTest, StatusFieldsReadBackAsWritten) {
    Place(1, 1, 0, 0);
    SetUnitAttackChoice(1, 0xFFFF);
    EXPECT_EQ(GetUnitAttackChoice(1), 0xFFFF);
    for (int k = 0; k <= 5; ++k) {
        SetUnitAttackChoice(1, k);
        EXPECT_EQ(GetUnitAttackChoice(1), k);
    }
    for (int f = 0; f <= 3; ++f) {
        SetUnitFacing(1, f);
        EXPECT_EQ(GetUnitFacing(1), f);
        // The choice is still 5 from the loop above; turning the unit must leave it alone.
        EXPECT_EQ(GetUnitAttackChoice(1), 5);
    }
    ResetBattleUnits();
    EXPECT_EQ(GetSlotFacing(1), 0);
    // A reset slot is not all zeros: stamina starts at 100 and the entry edge at 255.
    EXPECT_EQ(GetSlotStamina(1), 100);
    EXPECT_EQ(GetSlotEntryEdge(1), 255);
}

TEST_F(BattleStateTest, DeploymentZones) {
    struct Case {
        int x, y, zone;
        bool mustBeFree, expected;
    } cases[] = {
        {11, 12, 6, false, true},   // zone 9 counts as the defenders' 6
        {13, 12, 6, false, true},
        {11, 12, 7, false, false},  // zone 7 and above never
        {0, 0, 2, false, true},
        {0, 0, 3, false, false},
        {1, 1, 6, false, false},    // no zone
        {25, 0, 6, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CanStandInZone(c.x, c.y, c.zone, c.mustBeFree), c.expected) << c.x << "," << c.y;
    // Fire, and below it a standing unit, makes a cell not free, but that counts only when
    // mustBeFree is set.
    SetCellOverlay(13, 12, CellBurning);
    EXPECT_TRUE(CanStandInZone(13, 12, 6, false));
    EXPECT_FALSE(CanStandInZone(13, 12, 6, true));
    Place(1, 3, 11, 12);
    EXPECT_TRUE(CanStandInZone(11, 12, 6, false));
    EXPECT_FALSE(CanStandInZone(11, 12, 6, true));
    Place(2, 1, 5, 5);
    // Officer 2 is on a defending side, so the zone 9 and zone 6 cells count and the zone 2 corner
    // does not. When the cells must be free, (11, 12) is occupied and (13, 12) burns, which leaves
    // 0.
    EXPECT_EQ(CountDeployCells(2, false), 2);
    EXPECT_EQ(CountDeployCells(2, true), 0);
    EXPECT_EQ(CountDeployCells(0xFFFF, false), 0);
}

TEST_F(BattleStateTest, TerrainFactor) {
    SetCityDefence(kBattleCity, 999);
    // Formation 1 is flat, 2 mountain, 12 water.
    struct Case {
        int formation, x, y, expected;
    } cases[] = {
        {1, 12, 12, 25}, {2, 12, 12, 25}, {12, 12, 12, 12},  // the castle: 999 / 70 + 11
        {1, 0, 0, 12},   {2, 0, 0, 5},    {12, 0, 0, 1},     // kind 1
        {1, 3, 3, 1},    {12, 3, 3, 12},                     // kind 5
        {1, 4, 4, 16},   {12, 4, 4, 8},                      // kind 12 reads kind 8
        {0, 12, 12, 1},  {0, 0, 0, 1},                       // no formation
    };
    // Officer 1 is never placed: the factor comes from his formation and the given cell. At the
    // castle 999 / 70 is 14, plus 11 makes 25, yet formation 12 gets 12 there and no formation
    // gets 1.
    for (const Case& c : cases) {
        SetOfficerFormation(1, c.formation);
        EXPECT_EQ(GetTerrainFactor(1, c.x, c.y), c.expected) << c.formation << " at " << c.x << "," << c.y;
    }
    // The castle follows the city's defence: 140 / 70 + 11 = 13.
    SetCityDefence(kBattleCity, 140);
    SetOfficerFormation(1, 1);
    EXPECT_EQ(GetTerrainFactor(1, 12, 12), 13);
}

TEST_F(BattleStateTest, CastleBonus) {
    const int ruler = 5;
    // Sets up the conditions for the full bonus: the ruler's officer in the city, each city his
    // with loyalty 100, and high fame. The table then varies only defence, mode and difficulty.
    SetRulerOfficer(ruler, 50);
    SetOfficerCity(50, kBattleCity);
    for (int c = 1; c <= kCityCount; ++c) {
        SetCityRuler(c, ruler);
        SetCityLoyalty(c, 100);
    }
    SetRulerFamePoints(ruler, 1000);
    // Stops here if the points don't yield enough fame, since the rows below would then fail for a
    // reason that has nothing to do with them.
    ASSERT_GE(GetRulerFame(ruler), 900);
    struct Case {
        int defence;
        bool fictional;
        int difficulty;
        uint32_t expected;
    } cases[] = {
        {900, true, 2, 8 | 1 | 2}, {950, true, 2, 15}, {849, true, 2, 2}, {799, true, 2, 0},
        {900, false, 2, 0},        {900, true, 1, 0},
    };
    // Defence raises the flags in steps: 799 gives none, 849 gives 2, 900 gives 8 + 2 + 1 = 11,
    // and 950 adds 4 for 15. Outside fictional mode, or at difficulty 1, the same 900 gives 0.
    for (const Case& c : cases) {
        SetCityDefence(kBattleCity, c.defence);
        SetSystemFlags(c.fictional ? SystemFictionalMode : 0);
        SetDifficulty(c.difficulty);
        ComputeCastleBonus(kBattleCity);
        EXPECT_EQ(GetBattleState().castleBonusFlags, c.expected) << c.defence;
    }
    SetSystemFlags(SystemFictionalMode);
    SetDifficulty(2);
    SetCityDefence(kBattleCity, 900);
    // Defence alone is not enough: with 900 but no fame points and no loyalty, the flags are 0.
    SetRulerFamePoints(ruler, 0);
    for (int c = 1; c <= kCityCount; ++c) SetCityLoyalty(c, 0);
    ComputeCastleBonus(kBattleCity);
    EXPECT_EQ(GetBattleState().castleBonusFlags, 0u);
    // SetUp sets neither the flags nor the difficulty itself, so both are put back by hand for the
    // tests that follow.
    SetSystemFlags(0);
    SetDifficulty(0);
}

TEST_F(BattleStateTest, ProvisionsAndResets) {
    // Provisions stop at both ends: 49990 + 20 is cut to 50000, and taking 60000 from that gives
    // 0, not a negative number.
    SetSideProvisions(3, 49990);
    EXPECT_EQ(AddSideProvisions(3, 20), 50000);
    EXPECT_EQ(SubSideProvisions(3, 60000), 0);
    for (int round = 0; round < 2; ++round) {
        ResetBattleState();
        EXPECT_EQ(GetPresetWeather(), GetWeather());
        EXPECT_EQ(GetPresetWind(), GetWindDirection());
        EXPECT_LE(GetWeather(), 3);
        EXPECT_LE(GetWindDirection(), 8);
        EXPECT_EQ(GetBattleWinner(), kBattleNone);
        EXPECT_EQ(GetBattleMapNumber(), kBattleCity - 1);
    }
    EXPECT_EQ(FindFreeUnitSlot(), 1);
    // Naming an officer in each of the 30 slots uses them up, and the search then answers 255.
    for (int s = 1; s <= 30; ++s) SetSlotOfficer(s, s);
    EXPECT_EQ(FindFreeUnitSlot(), 255);
}

TEST_F(BattleStateTest, Distances) {
    struct Case {
        int x1, y1, x2, y2, step, range;
    } cases[] = {
        {0, 0, 3, 4, 7, 15}, {5, 5, 5, 5, 0, 0}, {0, 0, 1, 0, 1, 3},
        {0, 0, 0xFFFF, 0xFFFF, 0, 0}, {24, 23, 0, 0, 47, 105},
    };
    // Steps add both legs, 3 + 4 = 7. The ranges fit three times the longer leg plus half the
    // shorter, rounded down: 3 * (4 + 1) = 15 and 3 * (24 + 11) = 105. A cell off the map gives 0,
    // the same as the cell itself.
    for (const Case& c : cases) {
        EXPECT_EQ(CellStepDistance(c.x1, c.y1, c.x2, c.y2), c.step);
        EXPECT_EQ(CellRangeDistance(c.x1, c.y1, c.x2, c.y2), c.range);
    }
    Place(1, 1, 2, 2);
    Place(2, 3, 5, 6);
    EXPECT_EQ(UnitStepDistance(1, 2), 7);
    // A distance of 0 can therefore mean that a unit is off the map, so it does not prove that two
    // units share a cell.
    SetUnitCell(2, 0xFFFF, 0xFFFF);
    EXPECT_EQ(UnitStepDistance(1, 2), 0);
}

TEST_F(BattleStateTest, OfficerWithoutUnit) {
    const int o = 9;
    EXPECT_EQ(GetUnitSide(o), kBattleNone);
    EXPECT_EQ(GetUnitX(o), kBattleNone);
    EXPECT_EQ(GetUnitMoves(o), kBattleNone);
    EXPECT_EQ(GetUnitWounded(o), kBattleNone);
    EXPECT_EQ(GetUnitTroops(o), kBattleNone);
    EXPECT_EQ(GetUnitArrivalDelay(o), kBattleNone);
    // Stamina and entry edge answer 0 here, unlike the getters above, which answer kBattleNone.
    EXPECT_EQ(GetUnitStamina(o), 0);
    EXPECT_EQ(GetUnitEntryEdge(o), 0);
    EXPECT_FALSE(TestUnitStatus(o, 0xFFFF));
    SetUnitMoves(o, 3);
    SetUnitStamina(o, 3);
    // The setters must write nothing. Slot 255 is out of range, and passed on unchecked it could
    // land in record 1, so the moves of all slots are looked at.
    for (int s = 1; s <= 30; ++s) EXPECT_EQ(GetSlotMoves(s), 0);
}

TEST_F(BattleStateTest, TroopsWoundedAndLosses) {
    Place(1, 1, 0, 0, 1000);
    // Wounded are part of the soldiers: 1500 is cut to the 1000 he has, and healing 2000 stops at
    // 0. SetUnitWounded below has no such limit, which is how 1200 gets in.
    EXPECT_EQ(AddUnitWounded(1, 1500), 1000);
    EXPECT_EQ(SubUnitWounded(1, 2000), 0);
    // A record with more wounded than soldiers: no fighting troops, and a
    // loss must not lift the soldiers above what they were.
    SetUnitWounded(1, 1200);
    EXPECT_EQ(GetUnitTroops(1), 0);
    EXPECT_EQ(LoseUnitTroops(1, 50), 1000);
    EXPECT_EQ(GetOfficerSoldiers(1), 1000);
    SetUnitWounded(1, 300);
    // Losses come only from the unwounded. 1000 less 200 leaves 800 soldiers, 500 of them fit; a
    // loss of 5000 then takes just those 500 and leaves the 300 wounded.
    EXPECT_EQ(LoseUnitTroops(1, 200), 800);
    EXPECT_EQ(GetUnitTroops(1), 500);
    EXPECT_EQ(LoseUnitTroops(1, 5000), 300);
    EXPECT_EQ(GetUnitTroops(1), 0);
}

TEST_F(BattleStateTest, CollectUnits) {
    Place(1, 1, 1, 1, 1000);
    Place(2, 1, 0xFFFF, 0xFFFF, 500);
    Place(3, 2, 2, 2, 250);
    Place(4, 3, 10, 10, 1999);
    Place(5, 4, 11, 10, 99);
    Place(6, 3, 0xFFFF, 0xFFFF, 5000);
    // Room for 30 units and the 0xFFFF that ends the list.
    uint16_t list[31];
    EXPECT_EQ(CollectBattleUnits(1, 0x804, nullptr, list), 1);
    EXPECT_EQ(list[0], 1);
    EXPECT_EQ(list[1], 0xFFFF);
    // Enemies on the map: 1999 / 100 + 1 and 99 / 100 + 1.
    EXPECT_EQ(CollectBattleUnits(1, 0x841, nullptr, nullptr), 20 + 1);
    // Both sums, off-map units included: (20 + 199) + (1 + 9) + (51 + 500).
    EXPECT_EQ(CollectBattleUnits(1, 0x441, nullptr, nullptr), 780);
    EXPECT_EQ(CollectBattleUnits(1, 0x02, nullptr, list), 3);
    EXPECT_EQ(CollectBattleUnits(1, 0x10, nullptr, nullptr), 6);
    // Delegating officer 4 splits the three enemies: 0x1001 lists him alone, and 0x2001 counts
    // two.
    SetUnitDelegated(4);
    EXPECT_EQ(CollectBattleUnits(1, 0x1001, nullptr, list), 1);
    EXPECT_EQ(list[0], 4);
    EXPECT_EQ(CollectBattleUnits(1, 0x2001, nullptr, nullptr), 2);
}

TEST_F(BattleStateTest, NeighboursAndAttackOptions) {
    Place(1, 1, 5, 5);       // the target
    Place(2, 3, 5, 4, 1000, 5);  // above it, in 魚鱗
    Place(3, 3, 6, 5);       // right
    Place(4, 3, 6, 6);       // diagonal
    Place(5, 2, 4, 5);       // its ally, left
    // Four cells give officers 2 and 3, eight cells add officer 4 on the diagonal, and the
    // friendly query with the centre cell finds officer 1 himself and officer 5.
    EXPECT_EQ(ListNeighbourUnits(1, QueryEnemySides, nullptr), 2);
    EXPECT_EQ(ListNeighbourUnits(1, QueryEnemySides | QueryEightCells, nullptr), 3);
    EXPECT_EQ(ListNeighbourUnits(1, QueryFriendlySides | QueryCentreCell, nullptr), 2);
    // The friends are each other's, not the target's: officers 2 and 3 stand next to officer 1 as
    // his enemies, and each drops out once he has acted.
    EXPECT_EQ(ReadyFriendsNextTo(1, nullptr), 2);
    MarkUnitActed(3);
    EXPECT_EQ(ReadyFriendsNextTo(1, nullptr), 1);
    // Off the map: nothing even at an explicit cell.
    Place(6, 3, 0xFFFF, 0xFFFF);
    EXPECT_EQ(CollectNeighbourUnitsAt(6, 5, 5, QueryAllSides | QueryCentreCell, nullptr), 0);

    bool flags[6];
    int icons[6];
    SetCellOverlay(5, 5, CellBurning);
    // Fire on the target's cell rules out only the charge. The flags are indexed by attack kind,
    // while the icons of the three options left lie at 0 to 2.
    int n = ListAttackOptions(2, 1, flags, icons);
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(flags[AttackMelee]);
    EXPECT_FALSE(flags[AttackCharge]);
    EXPECT_TRUE(flags[AttackBow]);
    EXPECT_TRUE(flags[AttackDuel]);
    EXPECT_EQ(icons[0], 25024);
    EXPECT_EQ(icons[1], 25792);
    EXPECT_EQ(icons[2], 26304);
    ClearCellOverlay(5, 5, CellBurning);
    EXPECT_EQ(ListAttackOptions(2, 1, flags, nullptr), 4);
    EXPECT_TRUE(flags[AttackCharge]);
    // The array still holds true from the call before, so the flags have to be cleared even when
    // there is no option at all.
    EXPECT_EQ(ListAttackOptions(2, 3, flags, nullptr), 0);  // friends
    EXPECT_FALSE(flags[AttackMelee]);
}

TEST_F(BattleStateTest, SeenThroughOnlyForComputerUnits) {
    Place(1, 1, 0, 0);
    GetOfficerProfileRecord(1).person = 76;
    RecordSeenThrough(1, 3);
    EXPECT_TRUE(HasSeenThrough(1, 3));
    SetPlayerControl(1);
    // Player control hides the record without erasing it: delegating the unit brings the same
    // answer back with nothing recorded again.
    EXPECT_FALSE(HasSeenThrough(1, 3));
    SetUnitDelegated(1);
    EXPECT_TRUE(HasSeenThrough(1, 3));
}

}  // namespace
