/*
 * Tests the computer's play from the bottom up: how it assesses a situation, ranks units,
 * estimates attacks and decides on retreat, and then whole battles between two computer camps. The
 * situation and the attack evaluation are shared records, so a test fills them for one unit before
 * asking about that unit. In the full battles, hooks in the service tables drive the days and run
 * a state checker as the units act, keeping the first fault found. Table tests call SetUp again
 * for each case to start from a clean battle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "baselib/random.h"
#include "battle/battle_ai.h"
#include "battle/battle_end.h"
#include "battle/battle_sequences.h"
#include "battle/day_phases.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/movement.h"
#include "battle/side_turn.h"
#include "battle/unit_action_ai.h"
#include "battle_fixture.h"
#include "battle_invariants.h"
#include "data/officer_table.h"

namespace {

// The hooks are lambdas without captures, so they reach the checker through this pointer. It
// refers to an object local to the running test, and TearDown clears it.
BattleInvariants* Watch = nullptr;
// Holds the first broken rule only, since later faults may merely follow from it; empty means none
// was found.
std::string Fault;
int Actions = 0;

// The shown day's unit reset, enough to drive the days without a screen.
void DayStart() {
    // Refills the moves and clears the acted mark of every unit in the four sides' chains; without
    // this, units would have nothing left to do after the first day. The limit of 30 steps ends
    // the walk even if a chain were to loop.
    for (int s = 1; s <= 4; ++s)
        for (int o = GetSideUnitHead(s), n = 0; o != kBattleNone && n < 30; o = GetOfficerNext(o), ++n) {
            SetUnitMoves(o, GetUnitDailyMoves(o));
            ClearUnitActed(o);
        }
}

class BattleAiTest : public BattleTest {
protected:
    // Several tests call this again within one test to begin a new battle, so everything a case
    // may change has to be reset here. The generous provisions keep hunger out of tests that are
    // not about it.
    void SetUp() override {
        BattleTest::SetUp();
        GetBattleAiServices() = {};
        GetSideTurnServices() = {};
        GetBattleDayServices() = {};
        SetBattleUnseen(0);
        Fault.clear();
        Actions = 0;
        SetSideProvisions(1, 40000);
        SetSideProvisions(3, 40000);
        SetBattleDay(0);
    }
    void TearDown() override {
        GetBattleAiServices() = {};
        GetBattleDayServices() = {};
        Watch = nullptr;
    }
    static void Kind(int x, int y, int kind) { TerrainKindGrid[x + 25 * y] = static_cast<uint8_t>(kind); }
    // Terrain, castle number and cell have to agree. The count is set to n itself, so castles must
    // be added in order starting from 1.
    static void Castle(int n, int x, int y) {
        Kind(x, y, 7);
        SetCastleId(n, n);
        SetCastleCell(n, x, y);
        SetCastleCount(n);
    }
    // Two computer camps on a plain with two castles: five defenders on
    // and around them, five attackers coming from the far side.
    static void TwoCamps() {
        // The defenders grow from 3000 to 5800 men while their war rises from 40 to 80; the
        // attackers shrink from 4500 to 3300 while theirs falls from 90 to 50. This gives the
        // computer unequal pairs to choose between.
        Castle(1, 12, 4);
        Castle(2, 16, 6);
        for (int x = 0; x < 25; ++x) Kind(x, 12, 3);  // a ridge across the middle
        for (int k = 0; k < 5; ++k) {
            OfficerTraits d, a;
            d.war = 40 + 10 * k;
            d.training = d.morale = 60;
            a.war = 90 - 10 * k;
            a.training = a.morale = 70;
            // The first two defenders stand on the castles at (12, 4) and (16, 6), the other three
            // on row 5 at columns 14, 16 and 18. The attackers start on row 20, beyond the ridge.
            Deploy(10 + k, 1, k == 0 ? 12 : k == 1 ? 16 : 10 + 2 * k, k == 0 ? 4 : k == 1 ? 6 : 5, 3000 + 700 * k, d);
            Deploy(40 + k, 3, 8 + 2 * k, 20, 4500 - 300 * k, a);
            SetOfficerFormation(10 + k, k % 3 == 0 ? 0 : 1);
            SetOfficerFormation(40 + k, k % 2 == 0 ? 1 : 0);
            SetOfficerFormations(10 + k, 0x7FF);
            SetOfficerFormations(40 + k, 0x7FF);
            // Units that are not delegated are left to the player, and the computer would not move
            // them.
            SetUnitDelegated(10 + k);
            SetUnitDelegated(40 + k);
            SetUnitStamina(10 + k, 100);
            SetUnitStamina(40 + k, 100);
        }
        // The depot's cell is recorded both in the battle state and as a map overlay, and the two
        // must match.
        SetProvisionsDepotCell(12, 21);
        SetCellOverlay(12, 21, CellProvisionsDepot);
    }
    static void RunDays() {
        BattleDayServices& days = GetBattleDayServices();
        days.dayStart = DayStart;
        days.sideTurn = RunSideTurn;
        // This hook serves as the moment to count an action and check the state. Once a fault is
        // stored the checks stop, so the message names the first one.
        GetBattleAiServices().openUnitBox = [](int, const char*) {
            ++Actions;
            if (Fault.empty() && Watch != nullptr) Fault = Watch->Check();
        };
        RunBattleDayLoop();
    }
};

// A unit's strength is its troops / 100 + 1, so 5000 men count 51 and 900 count 10. The camp's
// share is 72 * 100 / 203 = 35, and the unit's own share 51 * 100 / 123 = 41.
TEST_F(BattleAiTest, TheSituationOfAUnitAmongFriendsAndEnemies) {
    Castle(1, 5, 5);
    OfficerTraits traits;
    Deploy(10, 1, 5, 5, 5000, traits);   // on the castle
    Deploy(11, 1, 6, 6, 2000, traits);
    Deploy(40, 3, 10, 5, 900, traits);   // nearest by path, weakest
    Deploy(41, 3, 20, 20, 12000, traits);
    Deploy(42, 3, 0, 23, 3000, traits);
    SetUnitCell(42, kBattleNone, kBattleNone);
    PlaceUnitOnGrid(42, false);
    // With no cell and a delay of two, this unit counts only as an arriving strength of 31; it
    // stays out of the enemy strength and the two enemy units.
    SetUnitArrivalDelay(42, 2);
    SetUnitMoves(10, 6);
    AssessBattleSituation(10);
    const BattleSituation& s = GetBattleSituation();
    struct {
        const char* what;
        int got, want;
    } cases[] = {
        {"nearest", s.nearestEnemy, 40},
        {"weakest", s.weakestEnemy, 40},
        {"castle", s.bestCastle, 1},
        {"own strength", s.ownStrength, 51 + 21},
        {"enemy strength", s.enemyStrength, 10 + 121},
        {"enemy arriving", s.enemyArriving, 31},
        {"own arriving", s.ownArriving, 0},
        {"own units", s.ownUnitCount, 2},
        {"enemy units", s.enemyUnitCount, 2},
        {"share", s.strengthShare, 72 * 100 / (72 + 131)},
        {"unit share of camp", s.unitShareOfCamp, 51 * 100 / (51 + 72)},
        {"protect", s.protectUnit, 10},
        {"threatened", s.mostThreatenedUnit, 11},  // nearer both enemies
        {"urgent", (s.flags & SituationUrgent) != 0, 0},
        {"superior", (s.flags & SituationSuperior) != 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
    // Without moves left the weakest enemy is not sought.
    SetUnitMoves(10, 0);
    AssessBattleSituation(10);
    EXPECT_EQ(GetBattleSituation().weakestEnemy, kBattleNone);
}

TEST_F(BattleAiTest, FlagsOfTheSituation) {
    // Strengths decide the first case, 91 against 11. Day 21 presses only side 3, which must win
    // before time runs out. The last case sets a ruler's 2000 men beside a friend with 9000.
    struct {
        int day, ownTroops, enemyTroops, side;
        bool ruler;
        uint32_t want;
    } cases[] = {
        {0, 9000, 1000, 3, false, SituationSuperior},
        {21, 5000, 5000, 3, false, SituationUrgent},            // an attacker in its last 9 days
        {21, 5000, 5000, 1, false, 0},                          // a defender is not pressed by time
        {0, 2000, 9000, 1, true, SituationRulerExposed},        // a ruler's weak unit beside a big friend
    };
    for (const auto& c : cases) {
        SetUp();
        SetBattleDay(c.day);
        // Officers 1 and 2 are the rulers of sides 1 and 3; the ordinary officers are numbered
        // from 10 and from 40.
        const int unit = c.ruler ? (c.side == 1 ? 1 : 2) : (c.side == 1 ? 10 : 40);
        if (c.ruler) {
            EnterBattle(unit, c.side, 5, 5);
            SetOfficerSoldiers(unit, c.ownTroops);
        } else {
            Deploy(unit, c.side, 5, 5, c.ownTroops);
        }
        const int friendSide = c.side, enemySide = c.side == 1 ? 3 : 1;
        if (c.ruler) Deploy(c.side == 1 ? 11 : 41, friendSide, 6, 5, 9000);
        Deploy(c.side == 1 ? 45 : 15, enemySide, 20, 20, c.enemyTroops);
        AssessBattleSituation(unit);
        // The mask leaves out the other situation flags, which these cases do not settle.
        EXPECT_EQ(GetBattleSituation().flags & (SituationSuperior | SituationUrgent | SituationRulerExposed), c.want)
            << c.day << " " << c.side;
    }
}

TEST_F(BattleAiTest, PriorityPutsTheHealerLastAndTheBurningFirst) {
    Deploy(10, 1, 5, 5, 5000);
    Deploy(11, 1, 7, 7, 5000);
    Deploy(12, 1, 9, 9, 100);
    Deploy(40, 3, 5, 6, 2000);
    LearnOfficerTactic(12, 4);
    SetCellOverlay(7, 7, CellBurning);
    SetOfficerFormation(10, 1);
    SetOfficerFormation(11, 1);
    EXPECT_EQ(UnitActionPriority(12), 1);
    // troops / 100 + 1, the cannot-change bonus, the adjacent enemy's 21.
    const int base10 = 51 + (CanChangeFormation(10) ? 0 : 200) + 21;
    EXPECT_EQ(UnitActionPriority(10), base10);
    EXPECT_EQ(UnitActionPriority(11), 51 + (CanChangeFormation(11) ? 0 : 200) + 200);
    MarkUnitActed(11);
    // A unit that has acted drops to 0, below even the healer's 1, whatever else would raise it.
    EXPECT_EQ(UnitActionPriority(11), 0);
}

// The attack choice: which target and kind the unit takes, by the losses
// estimated on both sides.
TEST_F(BattleAiTest, AttackChoiceByEstimatedLosses) {
    // The loss of a destroyed unit is not counted in men but as a flat 10000, and for a ruler's
    // unit as 10000 * 4 / 3 = 13333. This makes finishing off 150 men worth more than an ordinary
    // blow.
    struct {
        const char* what;
        int ownTroops, targetTroops, targetOfficer;
        int wantKind, minEnemyLoss;
    } cases[] = {
        {"a strong blow on an even target", 6000, 6000, 40, AttackMelee, 1},
        {"a destroyed target counts 10000", 9000, 150, 40, AttackMelee, 10000},
        {"a ruler's destroyed unit a third more", 9000, 150, 2, AttackMelee, 13333},
        {"a small outnumbered target is attacked anyway", 400, 300, 40, AttackMelee, 1},
    };
    for (const auto& c : cases) {
        SetUp();
        Deploy(10, 1, 5, 5, c.ownTroops);
        if (c.targetOfficer == 2) {
            EnterBattle(2, 3, 6, 5);
            SetOfficerSoldiers(2, c.targetTroops);
        } else {
            Deploy(c.targetOfficer, 3, 6, 5, c.targetTroops);
        }
        SetOfficerFormation(10, 1);
        SetOfficerFormation(c.targetOfficer, 1);
        SetUnitStamina(c.targetOfficer, 0);  // no duel: a spent officer never accepts
        // The evaluation is given only the target, so the attacking unit has to be named in the
        // shared record beforehand.
        GetAttackEvaluation().subject = 10;
        const int score = EvaluateAttackHere(c.targetOfficer);
        EXPECT_GT(score, 0) << c.what;
        // The chosen kind is stored under the target, not the attacker, so one unit can weigh
        // several targets.
        EXPECT_EQ(GetUnitAttackChoice(c.targetOfficer), c.wantKind) << c.what;
        EXPECT_GE(GetAttackEvaluation().enemyLoss, c.minEnemyLoss) << c.what;
        // Estimates leave the battle as it was.
        EXPECT_EQ(GetOfficerSoldiers(c.targetOfficer), c.targetTroops) << c.what;
        EXPECT_EQ(UnitAtCell(5, 5), 10) << c.what;
    }
}

TEST_F(BattleAiTest, AnAdjacentUnitAttacksFromWhereItStands) {
    Deploy(10, 1, 5, 5, 8000);
    Deploy(40, 3, 6, 5, 2000);
    SetOfficerFormation(10, 1);
    SetOfficerFormation(40, 1);
    SetUnitMoves(10, 6);
    // The path costs are prepared for this unit from its own cell, with the same six moves it was
    // given above.
    ComputeMoveCosts(5, 5, SearchRange, 6, 10);
    const int before = GetOfficerSoldiers(40);
    EXPECT_EQ(DecideUnitAction(10, true), 1);
    EXPECT_EQ(GetUnitCell(10).x, 5);
    // A real loss shows that the attack was carried out and not merely estimated.
    EXPECT_LT(GetOfficerSoldiers(40), before);
    EXPECT_TRUE(HasUnitActed(10));
}

TEST_F(BattleAiTest, AnEstimateOnAnotherCellPutsTheUnitBack) {
    Deploy(10, 1, 5, 5, 8000);
    Deploy(40, 3, 9, 5, 2000);
    SetUnitFacing(10, 3);
    // The blow is estimated as if from (8, 5), next to the target. Facing 3 points away from it,
    // so a turn made for the estimate and not undone would show, just as a wrong cell or map entry
    // would.
    EvaluateMelee(10, 40, 0, {8, 5}, true);
    EXPECT_EQ(GetUnitCell(10).x, 5);
    EXPECT_EQ(UnitAtCell(5, 5), 10);
    EXPECT_EQ(UnitAtCell(8, 5), kBattleNone);
    EXPECT_EQ(GetUnitFacing(10), 3);
}

TEST_F(BattleAiTest, ASideWithNobodyToActReturnsAtOnce) {
    Deploy(10, 1, 5, 5, 5000);
    Deploy(40, 3, 20, 20, 5000);
    int notices = 0;
    static int* count = &notices;
    GetBattleAiServices().sideNotice = [](const char*) { ++*count; };
    SetCurrentSide(1);
    // No unit of the side is delegated, so the call returns 0 without a notice and without moving
    // anyone.
    EXPECT_EQ(RunComputerSide(), 0);  // not delegated: the person's unit holds
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(GetUnitCell(10).x, 5);
}

TEST_F(BattleAiTest, WhenTheSequenceStepsDecline) {
    Castle(1, 5, 5);
    Deploy(10, 1, 5, 5, 3000);
    Deploy(40, 3, 9, 9, 3000);
    // A castle already marked as taken is no longer offered for defence, even to the unit standing
    // on it.
    MarkCastleTaken(1);
    EXPECT_EQ(ChooseCastleToDefend(10), kBattleNone);
    // Acting in place always counts as the unit's action, even when it can
    // do nothing (no enemy in reach, no one to change its formation).
    AssessBattleSituation(10);
    EXPECT_EQ(ActInPlace(10, kBattleNone), 1);
    // A unit whose wounded outnumber its fighters rests only before day 25.
    SetUnitWounded(40, 2000);
    SetOfficerSoldiers(10, 300);
    SetBattleDay(25);
    // The situation describes the unit assessed last, so it is taken again for unit 40. With 2000
    // of its 3000 men wounded, only 1000 can fight and rest would be due, but day 25 is already
    // too late.
    AssessBattleSituation(40);
    EXPECT_EQ(RestWoundedUnit(40), 0);
}

// In the first two cases the strengths are 11 against 91, a share of 1100 / 102 = 10 per cent. At
// that share the attacker withdraws and the defender stays. The last case has the same odds on the
// field, yet 8000 men on the way are enough to hold the attacker.
TEST_F(BattleAiTest, WhoConsidersRetreat) {
    struct {
        const char* what;
        int own, friendTroops, enemy, arriving, side;
        bool want;
    } cases[] = {
        {"a camp's last attacker far outnumbered", 1000, 0, 9000, 0, 3, true},
        {"a last defender holds at 10 per cent", 1000, 0, 9000, 0, 1, false},
        {"an officer with friends beside him never", 1000, 500, 90000, 0, 3, false},
        {"help on its way keeps him", 1000, 0, 9000, 8000, 3, false},
    };
    for (const auto& c : cases) {
        SetUp();
        const int unit = c.side == 3 ? 40 : 10;
        Deploy(unit, c.side, 5, 5, c.own);
        if (c.friendTroops > 0) Deploy(unit + 1, c.side, 6, 5, c.friendTroops);
        if (c.arriving > 0) {
            Deploy(unit + 2, c.side, 7, 5, c.arriving);
            // The helper is deployed to give him his troops, then taken off the map and given a
            // delay, so he counts as arriving and not as a friend nearby.
            PlaceUnitOnGrid(unit + 2, false);
            SetUnitCell(unit + 2, kBattleNone, kBattleNone);
            SetUnitArrivalDelay(unit + 2, 2);
        }
        Deploy(c.side == 3 ? 15 : 45, c.side == 3 ? 1 : 3, 20, 20, c.enemy);
        AssessBattleSituation(unit);
        EXPECT_EQ(ShouldRetreat(unit), c.want) << c.what;
    }
}

TEST_F(BattleAiTest, AFormationChangedByAnotherOfficerLeavesTheUnitFree) {
    Deploy(10, 1, 5, 5, 3000);
    Deploy(11, 1, 6, 5, 2000);
    SetOfficerFormation(10, 1);
    AssessBattleSituation(10);
    // Officer 11 makes the change for unit 10 and pays with his own action, which leaves unit 10
    // free to act in its new formation. The flag records that the change came from someone else.
    // Asking for 3 when the formation is already 3 reports 0.
    EXPECT_EQ(ApplyFormationChange(10, 11, 1, 3), 1);
    EXPECT_EQ(GetOfficerFormation(10), 3);
    EXPECT_TRUE(HasUnitActed(11));
    EXPECT_FALSE(HasUnitActed(10));
    EXPECT_TRUE(TestSituation(SituationChangedByOther));
    EXPECT_EQ(ApplyFormationChange(10, 11, 3, 3), 0);
}

TEST_F(BattleAiTest, TwoComputerCampsFightTheDaysToAnEnd) {
    TwoCamps();
    BattleInvariants watch;
    Watch = &watch;
    SetRandomSeed(11);
    RunDays();
    EXPECT_EQ(Fault, "");
    // The hook sees the state only while units act, so a last check covers what happened between
    // the final action and the end of the battle.
    EXPECT_EQ(watch.Check(), "");
    EXPECT_EQ(BattleInvariants::NoEmptyUnitOnMap(), "");
    EXPECT_NE(GetBattleWinner(), kBattleNone);
    EXPECT_GT(Actions, 10);
}

TEST_F(BattleAiTest, TheSameCampsAndSeedEndTheSameAfterAnyOtherBattle) {
    // Seeding comes after the camps are placed, so the days start from the same draw whatever the
    // set-up did. ResetBattleAi removes what the computer keeps from one battle to the next;
    // without it the battle fought in between could alter the repeat.
    auto fight = [this](uint32_t seed) {
        SetUp();
        TwoCamps();
        SetRandomSeed(seed);
        ResetBattleAi();
        RunDays();
        std::vector<int> end{GetBattleWinner(), GetBattleEndReason(), GetBattleDay()};
        // The range covers both camps, officers 10 to 14 and 40 to 44, along with the rulers.
        // Comparing soldiers and columns catches battles that reach the same winner by different
        // courses.
        for (int o = 1; o < 50; ++o) {
            end.push_back(GetOfficerSoldiers(o));
            end.push_back(GetUnitX(o));
        }
        return end;
    };
    const auto first = fight(5);
    fight(6);  // leaves its own direction order and situation behind
    EXPECT_EQ(fight(5), first);
}

TEST_F(BattleAiTest, ComputerBattlesOnVariedFieldsKeepTheRulesAfterEveryAction) {
    static const int skills[] = {17, 21, 26, 30, 31, 22, 4, 6, 15};
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SetUp();
        SetRandomSeed(seed * 104729u);
        // Random kinds run from 1 to 8. The 7s are then turned into 2, because castle ground may
        // only appear through Castle, which also records its number and cell.
        for (int i = 0; i < kBattleCellCount; ++i) TerrainKindGrid[i] = static_cast<uint8_t>(RandomBelow(8) + 1);
        for (int i = 0; i < kBattleCellCount; ++i)
            if (TerrainKindGrid[i] == 7) TerrainKindGrid[i] = 2;
        const int castles = RandomBelow(4);
        // Up to three castles stand at columns 10, 16 and 22 on rows 3 to 6, so they neither
        // overlap nor leave the map.
        for (int c = 1; c <= castles; ++c) Castle(c, 4 + 6 * c, 3 + RandomBelow(4));
        for (int k = 0; k < 8; ++k) SetCellOverlay(RandomBelow(25), RandomBelow(24), CellBurning);
        for (int side : {1, 3}) {
            const int n = RandomBelow(8) + 1;
            for (int k = 0; k < n; ++k) {
                const bool ruler = k == 0 && PercentChance(50);
                const int officer = ruler ? (side == 1 ? 1 : 2) : (side == 1 ? 10 : 40) + k;
                int x, y;
                // Defenders are drawn on rows 0 to 9 and attackers on rows 14 to 23. With at most
                // 8 units on 250 cells, the search for a free cell soon ends.
                do {
                    x = RandomBelow(25);
                    y = side == 1 ? RandomBelow(10) : 14 + RandomBelow(10);
                } while (IsCellOccupied(x, y));
                OfficerTraits traits;
                traits.war = RandomBelow(90) + 10;
                traits.intelligence = RandomBelow(90) + 10;
                traits.training = RandomBelow(100);
                traits.morale = RandomBelow(100);
                const int soldiers = RandomBelow(12000) + 200;
                if (ruler) {
                    EnterBattle(officer, side, x, y);
                    SetOfficerSoldiers(officer, soldiers);
                } else {
                    Deploy(officer, side, x, y, soldiers, traits);
                }
                SetOfficerFormation(officer, RandomBelow(13));
                // The mask has 13 bits, one for each of the formations 0 to 12 drawn above.
                SetOfficerFormations(officer, RandomBelow(0x2000));
                SetUnitDelegated(officer);
                SetUnitStamina(officer, RandomBelow(101));
                // At most half the soldiers start wounded, so every unit enters with men able to
                // fight.
                SetUnitWounded(officer, RandomBelow(soldiers / 2 + 1));
                SetUnitFacing(officer, RandomBelow(4));
                // The 9 must match the length of the skills table.
                if (PercentChance(40)) LearnOfficerTactic(officer, skills[RandomBelow(9)]);
            }
        }
        // Only the attackers run short, with 0 to 2999; side 1 keeps the 40000 from SetUp.
        // Starting on a day from 0 to 19 varies how much time is left.
        SetSideProvisions(3, RandomBelow(3000));
        SetBattleDay(RandomBelow(20));
        BattleInvariants watch;
        Watch = &watch;
        if (seed % 2 == 1) {
            // Half of them with the battle's own day phases: fire, weather,
            // hunger, desertion, the siege and the recoveries.
            GetBattleDayServices().dayStart = BattleDayStart;
            GetBattleDayServices().dayEnd = BattleDayEnd;
            GetBattleDayServices().sideTurn = RunSideTurn;
            GetBattleAiServices().openUnitBox = [](int, const char*) {
                if (Fault.empty() && Watch != nullptr) Fault = Watch->Check();
            };
            RunBattleDayLoop();
        } else {
            // Even seeds use the plain daily reset, so a fault seen only with odd seeds points to
            // the day phases.
            RunDays();
        }
        // The assertions stop at the first bad seed and name it, so that battle can be replayed
        // alone.
        ASSERT_EQ(Fault, "") << "seed " << seed;
        ASSERT_EQ(watch.Check(), "") << "seed " << seed;
        ASSERT_EQ(BattleInvariants::NoEmptyUnitOnMap(), "") << "seed " << seed;
        ASSERT_NE(GetBattleWinner(), kBattleNone) << "seed " << seed;
    }
}

}  // namespace
