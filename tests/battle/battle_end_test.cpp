/*
 * Gives each main side one unit, takes away what keeps a side in the field, and checks whom
 * CheckBattleEnd names as winner and why. Leave takes a unit off the map but not out of its side's
 * chain, while RemoveSideUnit takes it out of the chain, and the rules for the two main sides
 * differ on just that point. The day loop tests use the same field with stub phases that write
 * down their order, and so show where the loop stops.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_end.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle_fixture.h"
#include "data/game_state.h"

namespace {

class BattleEndTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Deploy(10, 1, 5, 5, 1000);
        Deploy(20, 3, 9, 5, 1000);
    }
    // The grid is cleared first, while the unit's cell is still set, the reverse of the order in
    // EnterBattle.
    static void Leave(int officer) {
        PlaceUnitOnGrid(officer, false);
        SetUnitCell(officer, kBattleNone, kBattleNone);
    }
    static void Decided(int winner, int reason) {
        EXPECT_EQ(CheckBattleEnd(), 1);
        EXPECT_EQ(GetBattleWinner(), winner);
        EXPECT_EQ(GetBattleEndReason(), reason);
    }
};

TEST_F(BattleEndTest, GoesOnWhileBothMainSidesStand) {
    EXPECT_EQ(CheckBattleEnd(), 0);
    EXPECT_EQ(GetBattleWinner(), kBattleNone);
    EXPECT_EQ(GetBattleEndReason(), kBattleNone);
}

TEST_F(BattleEndTest, BothCampsBeatenGoesToTheDefenders) {
    SetCampBeaten(CampAttack, true);
    SetCampBeaten(CampDefence, true);
    // No reason was set, so the check fills in EndRulerBeaten; the next test shows that one
    // already set is kept.
    Decided(CampDefence, EndRulerBeaten);
}

TEST_F(BattleEndTest, ABeatenCampKeepsTheReasonSetWithItsMark) {
    SetCampBeaten(CampDefence, true);
    SetBattleEndReason(EndWithdrew);
    Decided(CampAttack, EndWithdrew);
}

TEST_F(BattleEndTest, TheAttackerCountsOnlyItsUnitsOnTheMap) {
    Deploy(21, 3, 10, 5, 1000);
    Deploy(22, 3, 11, 5, 1000);
    SetUnitArrivalDelay(22, 3);  // still on its way, off the map
    Leave(22);
    Leave(20);
    // Officer 21 alone holds the field here. Once he leaves, 22 is still due to arrive but does
    // not count.
    EXPECT_EQ(CheckBattleEnd(), 0);
    Leave(21);
    Decided(CampDefence, EndWipedOut);
}

TEST_F(BattleEndTest, TheDefenderCountsEveryUnitOfItsChain) {
    Leave(10);
    EXPECT_EQ(CheckBattleEnd(), 0);
    // Off the map, officer 10 still counts for the defenders until he is out of the chain; an
    // attacker's unit would not.
    RemoveSideUnit(1, 10);
    Decided(CampAttack, EndWipedOut);
}

TEST_F(BattleEndTest, AnAllyLeftAloneDoesNotHoldTheFieldOpen) {
    SetSideRuler(4, 3);
    SetSideCamp(4, CampAttack);
    Deploy(30, 4, 12, 5, 1000);
    Leave(20);
    Decided(CampDefence, EndWipedOut);
}

TEST_F(BattleEndTest, CastlesFallOnlyWhereThereAreCastles) {
    // With no castles the answer has to be no, or a battle on open ground would end at the first
    // check.
    EXPECT_FALSE(AreAllCastlesTaken());
    SetCastleCount(2);
    SetCastleId(1, 0);
    SetCastleId(2, 1);
    MarkCastleTaken(1);
    EXPECT_EQ(CheckBattleEnd(), 0);
    MarkCastleTaken(2);
    Decided(CampAttack, EndCastlesFell);
}

TEST_F(BattleEndTest, TheFirstRuleToEndTheBattleNamesIt) {
    // With the winner already set, empty ranks on both sides, the hold-out and a beaten camp all
    // leave the result alone.
    SetBattleWinner(CampDefence);
    SetBattleEndReason(EndWithdrew);
    Leave(20);
    RemoveSideUnit(1, 10);
    Decided(CampDefence, EndWithdrew);
    DefendersHoldOut();
    EXPECT_EQ(GetBattleEndReason(), EndWithdrew);
    SetCampBeaten(CampAttack, true);
    Decided(CampDefence, EndWithdrew);
}

TEST_F(BattleEndTest, TheDefendersHoldOutWhenNobodyWon) {
    DefendersHoldOut();
    EXPECT_EQ(GetBattleWinner(), CampDefence);
    EXPECT_EQ(GetBattleEndReason(), EndDefenceHeld);
}

TEST_F(BattleEndTest, PresentSidesInOrder) {
    uint16_t sides[5];
    EXPECT_EQ(ListPresentSides(sides), 2);
    EXPECT_EQ(sides[0], 1);
    EXPECT_EQ(sides[1], 3);
    EXPECT_EQ(sides[2], kBattleNone);
    // A ruler is enough to be present: side 2 has no unit, yet it is listed between 1 and 3.
    SetSideRuler(2, 4);
    EXPECT_EQ(ListPresentSides(sides), 3);
    EXPECT_EQ(sides[1], 2);
}

TEST_F(BattleEndTest, TheResultSentenceTakesTheWinnersPointOfView) {
    SetPlayerControl(2);  // the person plays the attacker
    const std::string defender = GetSideRulerName(1), attacker = GetSideRulerName(3);
    const std::string army = "\x8c\x52", ending = "\x82\xdc\x82\xb5\x82\xbd";
    // The sentences that name an army name the beaten one, so the defender's name goes with
    // CampAttack as the winner.
    struct {
        int winner, reason;
        std::string text;
    } cases[] = {
        {CampAttack, EndRulerBeaten, defender + army + "\x82\xcc\x8c\x4e\x8e\xe5\x82\xf0\x93\x7c\x82\xb5" + ending},
        {CampDefence, EndRulerBeaten, attacker + army + "\x82\xcc\x8c\x4e\x8e\xe5\x82\xaa\x93\x7c\x82\xb3\x82\xea" + ending},
        {CampAttack, EndWipedOut, defender + army + "\x82\xf0\x91\x53\x96\xc5\x82\xb3\x82\xb9" + ending},
        {CampDefence, EndWipedOut, attacker + army + "\x82\xaa\x91\x53\x96\xc5\x82\xb5" + ending},
        {CampDefence, EndWithdrew,
         attacker + army + "\x82\xcd\x90\xed\x8f\xea\x82\xa9\x82\xe7\x93\x50\x91\xde\x82\xb5" + ending},
        {CampAttack, EndCastlesFell, "\x82\xb7\x82\xd7\x82\xc4\x82\xcc\x8f\xe9\x82\xf0\x8a\xd7\x97\x8e\x82\xb3\x82\xb9" + ending},
        {CampDefence, EndDefenceHeld, ""},  // the computer held: its own message instead
        {kBattleNone, EndWipedOut, ""},
    };
    for (const auto& c : cases) {
        SetBattleWinner(c.winner);
        SetBattleEndReason(c.reason);
        EXPECT_EQ(BattleResultText(), c.text) << c.winner << " " << c.reason;
    }
    // With the person now defending, the same end that gave an empty text above has a sentence of
    // its own.
    SetPlayerControl(1);
    SetBattleWinner(CampDefence);
    SetBattleEndReason(EndDefenceHeld);
    EXPECT_EQ(BattleResultText(), "\x8f\xe9\x82\xf0\x8e\xe7\x82\xe8\x82\xab\x82\xe8" + ending);
}

}  // namespace

namespace {

// What the day loop played: one letter a phase, the side's number a turn.
std::string Played;
// The side whose turn decides the battle; 0 matches no side, so the turns go by undecided.
int EndOnSide = 0;

class DayLoopTest : public BattleEndTest {
protected:
    void SetUp() override {
        BattleEndTest::SetUp();
        Played.clear();
        EndOnSide = 0;
        BattleDayServices& s = GetBattleDayServices();
        s.dayStart = [] { Played += 'S'; };
        s.dayEnd = [] { Played += 'E'; };
        s.pause = nullptr;
        s.sideTurn = [] {
            Played += static_cast<char>('0' + GetCurrentSide());
            if (GetCurrentSide() != EndOnSide) return 0;
            DecideBattle(CampAttack, EndWithdrew);
            return 1;
        };
        // An ally of the defenders without units, which still gets its turn between sides 1 and 3.
        SetSideRuler(2, 4);
        SetSideCamp(2, CampDefence);
    }
    void TearDown() override { GetBattleDayServices() = {}; }
};

TEST_F(DayLoopTest, TheDefendersHoldOutAfterTheLastDay) {
    SetBattleDay(28);
    EXPECT_EQ(RunBattleDayLoop(), 1);
    // Days 28 and 29 are played in full; the count then stands at 30 and the defenders win without
    // another day.
    EXPECT_EQ(Played, "S123ES123E");
    EXPECT_EQ(GetBattleDay(), 30);
    EXPECT_EQ(GetBattleWinner(), CampDefence);
    EXPECT_EQ(GetBattleEndReason(), EndDefenceHeld);
}

TEST_F(DayLoopTest, AMarchOfThirtyDaysPlaysNoDay) {
    SetBattleDay(31);
    EXPECT_EQ(RunBattleDayLoop(), 1);
    EXPECT_EQ(Played, "");
    EXPECT_EQ(GetBattleEndReason(), EndDefenceHeld);
}

TEST_F(DayLoopTest, AnEndInTheAllysTurnStopsTheDay) {
    SetBattleDay(3);
    EndOnSide = 2;
    EXPECT_EQ(RunBattleDayLoop(), 1);
    // Side 3's turn and the end of the day are skipped, and the day count stays where it was.
    EXPECT_EQ(Played, "S12");
    EXPECT_EQ(GetBattleDay(), 3);
    EXPECT_EQ(GetBattleEndReason(), EndWithdrew);
}

TEST_F(DayLoopTest, AnEndFoundAfterATurnStopsTheDayToo) {
    GetBattleDayServices().sideTurn = [] {
        Played += static_cast<char>('0' + GetCurrentSide());
        if (GetCurrentSide() == 1) RemoveSideUnit(1, 10);
        // The turn itself reports no end, so it is the loop's own check after side 1 that finds
        // it, before side 2 moves.
        return 0;
    };
    EXPECT_EQ(RunBattleDayLoop(), 1);
    EXPECT_EQ(Played, "S1");
    EXPECT_EQ(GetBattleWinner(), CampAttack);
    EXPECT_EQ(GetBattleEndReason(), EndWipedOut);
}

TEST_F(DayLoopTest, ABattleDecidedBeforeItsDaysPlaysNone) {
    SetBattleDay(kLastBattleDay);
    SetBattleWinner(CampAttack);
    SetBattleEndReason(EndWithdrew);
    // The result is 0, where an undecided battle past its days gives 1: the loop had nothing left
    // to decide.
    EXPECT_EQ(RunBattleDayLoop(), 0);
    EXPECT_EQ(GetBattleWinner(), CampAttack);
}

}  // namespace
