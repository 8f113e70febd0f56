/*
 * Checks how units move on the 25-wide battle grid: single steps, the price of entering a cell,
 * the spread of reachable cells, walks along a path, and what follows on a castle or depot. The
 * tests start from one attacking unit on (2, 2), change terrain, overlays, troops or other units,
 * and read the results back through the battle state. That state and the service hooks are global,
 * so a test must set whatever it depends on before the call it checks. Events that depend on
 * chance are tried over a row of seeds instead of one.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "baselib/random.h"
#include "battle/battle_end.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/movement.h"
#include "battle_fixture.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"

namespace {

constexpr int kU = 20;  // an attacking unit on (2, 2)

class MovementTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The hooks are global and a test below installs a tell callback, so they are emptied
        // before each test.
        GetMovementServices() = {};
        Deploy(kU, 3, 2, 2, 1000);
        SetOfficerFormation(kU, 1);  // 錐行, flat ground
    }
    // Rows of 25 cells lie one after another, so (7, 6) is index 7 + 25 x 6 = 157. An x of 25
    // would land in the next row, so callers must pass cells on the map.
    static void Kind(int x, int y, int kind) { TerrainKindGrid[x + 25 * y] = static_cast<uint8_t>(kind); }
};

// StepInDirection overwrites the x and y it is given, so each case works on copies. In mode 0 a
// step off the map leaves the cell as it was; mode 2 also returns 0 but writes the cell the step
// led to, so (0, 0) in direction 1 gives (0, -1).
TEST_F(MovementTest, StepsAndTheirModes) {
    struct {
        int x, y, direction, mode, result, toX, toY;
    } cases[] = {
        {2, 2, 1, 0, 1, 2, 1},   {2, 2, 6, 0, 1, 3, 3},    {2, 2, 12, 0, 1, 0, 2},
        {0, 0, 1, 0, 0, 0, 0},   {0, 0, 1, 2, 0, 0, -1},   {2, 2, 13, 0, 0, kBattleNone, kBattleNone},
        {4, 5, 2, 0, 0, 4, 5},   {4, 5, 2, 1, 1, 5, 5},    // kind 0 refused only in mode 0
        {6, 6, 2, 0, 0, 6, 6},   {6, 6, 2, 2, 0, 7, 6},    // kind 9 is off limits
    };
    Kind(5, 5, 0);
    Kind(7, 6, 9);
    for (const auto& c : cases) {
        int x = c.x, y = c.y;
        EXPECT_EQ(StepInDirection(x, y, c.direction, c.mode), c.result) << c.x << "," << c.y << " " << c.direction;
        EXPECT_EQ(x, c.toX);
        EXPECT_EQ(y, c.toY);
    }
}

TEST_F(MovementTest, StepCostByGroundFormationAndSkill) {
    struct {
        int formation, kind;
        bool rattan, burning;
        int cost;
    } cases[] = {
        {1, 1, false, false, 2},       {1, 5, false, false, 8},  {1, 5, true, false, 6},  // 藤甲 on kind 5
        {2, 3, false, false, 2},       {12, 5, false, false, 2}, {12, 4, false, false, 8},
        {1, 0, false, false, 0xFFFF},  {1, 1, false, true, 0xFFFF},
        {0, 4, false, false, 2},       {0, 0, false, false, 0xFFFF},  // no formation: 2 anywhere passable
    };
    for (const auto& c : cases) {
        SetOfficerFormation(kU, c.formation);
        Kind(3, 2, c.kind);
        // One unit and one cell serve all the cases, so a tactic or fire left from one case has to
        // be removed, or it would change the cost in the next.
        if (c.rattan) LearnOfficerTactic(kU, 21); else GetOfficerStateRecord(kU).tactics = 0;
        if (c.burning) SetCellOverlay(3, 2, CellBurning); else ClearCellOverlay(3, 2, CellBurning);
        EXPECT_EQ(StepCost(kU, 3, 2), c.cost) << c.formation << " " << c.kind;
    }
    SetOfficerFormation(kU, 1);
    // Confusion overrides the ground: formation 1 would pay 8 on kind 5, but the confused unit
    // pays 2.
    SetUnitConfused(kU);
    Kind(3, 2, 5);
    EXPECT_EQ(StepCost(kU, 3, 2), 2);
}

// The third argument decides how obstacles count. Fire and an enemy are 0xFFFF in mode 0, while
// SearchPlanning gives them a finite price, so a plan can lead through them.
TEST_F(MovementTest, BurningCellsAreWallsExceptInPlans) {
    SetCellOverlay(3, 2, CellBurning);
    EXPECT_EQ(CellEntryCost(3, 2, SearchRange, kU), 0xFFFF);
    EXPECT_EQ(CellEntryCost(3, 2, 0, kU), 0xFFFF);
    EXPECT_EQ(CellEntryCost(3, 2, SearchPlanning, kU), 30);
    Deploy(10, 1, 4, 2, 1000);
    EXPECT_EQ(CellEntryCost(4, 2, 0, kU), 0xFFFF);
    EXPECT_EQ(CellEntryCost(4, 2, SearchPlanning, kU), 2 + 5);
    Deploy(21, 3, 5, 2, 1000);
    EXPECT_EQ(CellEntryCost(5, 2, 0, kU), 2 + 5);  // a friend to pass over
}

// A flat step costs 2, so (2, 8) uses up the limit of 12 exactly and still counts as reached. The
// search does not go on from a cell beside an enemy: (7, 2) is only 5 x 2 = 10 points away in a
// straight line, yet it stays unreached.
TEST_F(MovementTest, TheRangeStopsAtEnemyZones) {
    Deploy(10, 1, 6, 2, 1000);
    ComputeMoveCosts(2, 2, SearchRange, 12, kU);
    EXPECT_EQ(GetMoveCost(2, 2), 0u);
    EXPECT_EQ(GetMoveCost(5, 2), 6u);  // next to the enemy: reached
    EXPECT_TRUE(TestCellOverlay(5, 2, CellReachMark));
    EXPECT_FALSE(TestCellOverlay(2, 2, CellReachMark));
    EXPECT_EQ(GetMoveCost(6, 2), kUnreachedCost);  // nothing beyond through the zone
    EXPECT_EQ(GetMoveCost(7, 2), kUnreachedCost);
    EXPECT_FALSE(TestCellOverlay(2, 9, CellReachMark));  // 14 away
    EXPECT_TRUE(TestCellOverlay(2, 8, CellReachMark));   // 12 away
}

// Straight east the walk costs 2 + 8 + 2 + 2 = 14, the 8 being the marsh; by way of row 5 it takes
// ten steps, or 20. MoveUnitAlongPath returns the points left over, so 10 means that nothing was
// spent.
TEST_F(MovementTest, TheWalkFollowsTheCheapestPath) {
    for (int y = 0; y < 5; ++y) Kind(4, y, 5);  // a marsh across the way, but for row 5
    SetUnitMoves(kU, 10);
    EXPECT_EQ(MoveUnitAlongPath(kU, 6, 2, false), 10);  // 14 away: out of reach, no wandering
    EXPECT_EQ(GetUnitX(kU), 2);
    SetUnitMoves(kU, 14);
    EXPECT_EQ(MoveUnitAlongPath(kU, 6, 2, true), 0);
    EXPECT_EQ(GetUnitMoves(kU), 14);  // a trial keeps the points
    EXPECT_EQ(GetUnitX(kU), 6);
    // The trial has really moved the unit to (6, 2), so it must be set back before the true walk
    // starts.
    MoveUnitTo(kU, 2, 2, 2);
    EXPECT_EQ(GetUnitFacing(kU), 1);
    EXPECT_EQ(UnitAtCell(6, 2), kBattleNone);
    SetUnitQuickAttack(kU);
    EXPECT_EQ(MoveUnitAlongPath(kU, 6, 2, false), 0);  // through the marsh, not round it (20)
    EXPECT_EQ(GetUnitMoves(kU), 0);
    EXPECT_FALSE(IsUnitQuickAttack(kU));
    EXPECT_EQ(UnitAtCell(6, 2), kU);
    EXPECT_EQ(UnitAtCell(2, 2), kBattleNone);
    // East is direction 2 for StepInDirection but facing 1 here, so the two numberings must not be
    // mixed.
    EXPECT_EQ(GetUnitFacing(kU), 1);
}

TEST_F(MovementTest, AUnitWithoutFormationCannotMove) {
    SetOfficerFormation(kU, 0);
    SetUnitMoves(kU, GetUnitDailyMoves(kU));
    // The 1 returned is the whole day's allowance, as nothing was spent. A step without a
    // formation costs 2, so the unit stays where it is.
    EXPECT_EQ(MoveUnitAlongPath(kU, 5, 2, false), 1);
    EXPECT_EQ(GetUnitX(kU), 2);
}

// TakeCastle returns 1 when the last castle falls and the battle ends. It returns 0 while another
// stands, for a castle already taken, and for a defender.
TEST_F(MovementTest, TakingCastlesAndTheDepot) {
    SetCastleCount(2);
    SetCastleId(1, 0);
    SetCastleCell(1, 2, 2);
    SetCastleId(2, 1);
    SetCastleCell(2, 8, 8);
    Kind(2, 2, 7);
    Kind(8, 8, 7);
    Deploy(10, 1, 8, 8, 1000);  // a defender on a castle cell takes nothing
    SetOfficerFame(kU, 0);
    EXPECT_EQ(TakeCastle(kU), 0);
    EXPECT_TRUE(IsCastleTaken(1));
    EXPECT_EQ(GetOfficerFame(kU), 100);
    EXPECT_EQ(GetOfficerCastlesTaken(kU), 1);
    EXPECT_EQ(TakeCastle(kU), 0);  // once only
    EXPECT_EQ(GetOfficerFame(kU), 100);
    EXPECT_EQ(TakeCastle(10), 0);
    EXPECT_FALSE(IsCastleTaken(2));
    Deploy(21, 3, 9, 8, 1000);
    // Unit 10 leaves the grid so that unit 21 can stand on (8, 8). Nothing here resets its own
    // coordinates, and TakeProvisions(10) is still called for it below.
    PlaceUnitOnGrid(10, false);
    SetUnitCell(21, 8, 8);
    EXPECT_EQ(TakeCastle(21), 1);
    EXPECT_EQ(GetBattleWinner(), CampAttack);
    EXPECT_EQ(GetBattleEndReason(), EndCastlesFell);

    SetCellOverlay(8, 8, CellProvisionsDepot);
    SetProvisionsDepotCell(8, 8);
    SetSideProvisions(3, 0);
    EXPECT_EQ(TakeProvisions(10), 0);  // nothing to take: the depot goes quietly
    EXPECT_FALSE(TestCellOverlay(8, 8, CellProvisionsDepot));
    SetCellOverlay(8, 8, CellProvisionsDepot);
    SetSideProvisions(3, 3000);
    SetSideProvisions(1, 49000);
    // The refused call has to come first, because the successful one removes the depot.
    EXPECT_EQ(TakeProvisions(21), 0);  // the attacker's own
    EXPECT_EQ(TakeProvisions(10), 1);
    EXPECT_EQ(GetSideProvisions(3), 0);
    // 49000 + 3000 would be 52000, but a side's store stops at 50000; the losing side still drops
    // to 0.
    EXPECT_EQ(GetSideProvisions(1), 50000);
    EXPECT_EQ(GetProvisionsDepotCell().x, kBattleNone);
}

TEST_F(MovementTest, OnlyTheMainAttackerMeetsThePopulace) {
    // A ruler of no fame against a famous one: the populace may rise.
    SetRulerFamePoints(1, 1000);
    SetRulerFamePoints(2, 0);
    ASSERT_LT(GetRulerFame(2), 200);
    ASSERT_LT(GetRulerFame(2), GetRulerFame(1));
    Deploy(10, 1, 20, 20, 1000);
    SetSideRuler(4, 3);
    SetSideCamp(4, CampAttack);
    Deploy(30, 4, 8, 8, 5000);
    SetCastleCount(3);
    int attackerHit = 0, allyHit = 0;
    for (uint32_t seed = 0; seed < 20; ++seed) {
        SetRandomSeed(seed);
        for (int c : {1, 2}) {
            SetCastleId(c, c);
            // Clearing the flags makes the castle untaken again. Without it the first seed alone
            // would count, as a castle can be taken only once.
            GetBattleCastle(c).flags = 0;
        }
        // Neither unit takes castle 3, so the battle goes on and both calls return 0.
        SetCastleId(3, 3);
        SetCastleCell(1, 2, 2);
        SetCastleCell(2, 8, 8);
        Kind(2, 2, 7);
        Kind(8, 8, 7);
        SetOfficerSoldiers(kU, 1000);
        SetUnitWounded(kU, 0);
        SetOfficerSoldiers(30, 5000);
        SetUnitWounded(30, 0);
        EXPECT_EQ(TakeCastle(kU), 0);
        EXPECT_EQ(TakeCastle(30), 0);
        // The comparison adds 1 for a seed in which troops were lost.
        attackerHit += GetUnitTroops(kU) < 1000;
        allyHit += GetUnitTroops(30) < 5000;
    }
    EXPECT_GT(attackerHit, 0);
    EXPECT_EQ(allyHit, 0);
}

// The field's events: the populace and the soldiers speak their own words,
// and what befalls the unit is told as a battle message, not in their
// balloons.
std::vector<std::pair<int, int>> FieldWords;

TEST_F(MovementTest, TheFieldsEventsSpeakAndTell) {
    // Calls are recorded in the order they come, so the comparison below checks the order of the
    // words as well as their speakers.
    GetMovementServices().tell = [](int message, int speaker, int, int, int, int) {
        FieldWords.emplace_back(message, speaker);
    };
    constexpr int kPopulace = 403, kSoldier = 408;
    struct {
        int attackerFame, defenderFame;
        std::vector<std::pair<int, int>> words;
    } cases[] = {
        // A ruler of no fame against a famous one: the populace rises.
        {0, 1000, {{40006, kPopulace}, {40007, kBattleNone}}},
        // A famous ruler against one of none: volunteers join.
        {1000, 0, {{40008, kSoldier}, {40009, kSoldier}, {40010, kBattleNone}}},
    };
    for (const auto& c : cases) {
        SetRulerFamePoints(2, c.attackerFame);
        SetRulerFamePoints(1, c.defenderFame);
        Deploy(10, 1, 20, 20, 500);  // fewer than the attacker: no provisions found
        bool seen = false;
        // The search stops at the first seed that brings words, since the next round would clear
        // them.
        for (uint32_t seed = 0; seed < 40 && !seen; ++seed) {
            SetRandomSeed(seed);
            SetCastleCount(2);  // one still stands: the battle goes on
            for (int castle : {1, 2}) {
                SetCastleId(castle, castle);
                GetBattleCastle(castle).flags = 0;
            }
            SetCastleCell(1, 2, 2);
            SetCastleCell(2, 8, 8);
            Kind(2, 2, 7);
            SetOfficerSoldiers(kU, 1000);
            SetUnitWounded(kU, 0);
            FieldWords.clear();
            TakeCastle(kU);
            seen = !FieldWords.empty();
        }
        ASSERT_TRUE(seen) << c.attackerFame;
        EXPECT_EQ(FieldWords, c.words) << c.attackerFame;
    }
}

}  // namespace
