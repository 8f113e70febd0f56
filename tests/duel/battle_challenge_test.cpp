// A challenge on the battle map fought on the duel's screen, wired as the
// shell wires the two: the units' staminas go into the duel and back, and
// the loser is taken captive by the winner's side.
#include <gtest/gtest.h>

#include "battle/attacks.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "data/battle_context.h"
#include "data/game_state.h"
#include "duel_fixture.h"
#include "shell/battle_duel_wiring.h"

namespace {

class BattleChallengeTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        ClearAllPlayerControl();
        StartBattle();
        WireBattleDuel();
        // The battle map is not on this screen to come back to.
        GetDuelServices().restoreBattleScreen = nullptr;
    }
    // The two officers face each other with fresh units and clean records.
    void StartBattle() {
        for (int o : {a, b}) {
            SetOfficerUnit(o, kNoUnitSlot);
            SetOfficerDuelWins(o, 0);
            SetOfficerDuelLosses(o, 0);
            SetOfficerDuelDraws(o, 0);
            Entrant(o, 70, 4, 4);
        }
        GetBattleContext().targetCity = 1;
        ResetBattleState();
        ResetBattleRecords();
        ClearCellUnits();
        SetSideRuler(1, GetOfficerRuler(b));
        SetSideCamp(1, CampDefence);
        SetSideRuler(3, GetOfficerRuler(a));
        SetSideCamp(3, CampAttack);
        Enter(b, 1, 5, 5);
        Enter(a, 3, 4, 5);
    }
    void TearDown() override {
        GetBattleDuelServices() = {};
        DuelTest::TearDown();
    }
    static void Enter(int officer, int side, int x, int y) {
        const int slot = FindFreeUnitSlot();
        SetOfficerUnit(officer, slot);
        SetSlotOfficer(slot, officer);
        SetSlotSide(slot, side);
        AddSideUnit(side, officer);
        SetOfficerSoldiers(officer, 5000);
        SetUnitCell(officer, x, y);
        PlaceUnitOnGrid(officer, true);
        SetUnitStamina(officer, 100);
    }
};

TEST_F(BattleChallengeTest, TheDuelDecidesWhoIsTakenCaptive) {
    int captures = 0;
    for (uint32_t seed : {1u, 2u, 5u, 8u}) {
        SCOPED_TRACE(seed);
        StartBattle();
        SetRandomSeed(seed);
        EXPECT_EQ(ChallengeToDuel(a, b), 1);
        const bool aWon = GetOfficerDuelWins(a) == 1, bWon = GetOfficerDuelWins(b) == 1;
        if (!aWon && !bWon) {
            // A draw or an escape: both stay, with what stamina they kept.
            EXPECT_EQ(GetOfficerDuelDraws(a), 1);
            EXPECT_TRUE(IsUnitOnMap(a) && IsUnitOnMap(b));
            continue;
        }
        ++captures;
        const int winner = aWon ? a : b, loser = aWon ? b : a;
        EXPECT_EQ(GetOfficerDuelLosses(loser), 1);
        EXPECT_FALSE(IsUnitOnMap(loser));
        EXPECT_EQ(GetSideCaptiveHead(aWon ? 3 : 1), loser);
        // The winner's unit has the stamina the duel left him.
        EXPECT_TRUE(IsUnitOnMap(winner));
        EXPECT_GT(GetUnitStamina(winner), 0);
        EXPECT_LT(GetUnitStamina(winner), 100);
    }
    EXPECT_GT(captures, 0);
}

}  // namespace
