// Duels fought on the headless screen to each of their ends: the frames of
// every phase compared with the PNGs committed beside this test
// (OSK_REGENERATE=1 writes them anew), the stamina written back to the
// battle's units and the winner reported; and the automatic duel's panel.
#include <gtest/gtest.h>

#include "duel/auto_duel.h"
#include "duel/duel_exchange.h"
#include "duel/duel.h"
#include "duel/duel_screen.h"
#include "duel_fixture.h"

namespace {

class DuelScreenTest : public DuelTest {
protected:
    // Fights a battle duel phase by phase as the duel does, comparing the
    // screen after the entrance and after each phase; the last phase.
    int FightInBattle(uint32_t seed, const std::string& name, bool compare) {
        SetRandomSeed(seed);
        TheDuelContext = DuelInBattle;
        TheDuelState = DuelState{};
        TheDuelState.startingOfficers[0] = a;
        TheDuelState.startingOfficers[1] = b;
        SetupDuel(a, b);
        OpenDuelScreen();
        DuelEntrance();
        if (compare) ExpectFrameMatchesPng(Frame(name + "_entrance"));
        for (int step = 0; step < 10; ++step) {
            const int phase = TheDuelState.phase;
            const int done = DuelPhaseTable[phase]();
            if (compare) ExpectFrameMatchesPng(Frame(name + "_" + std::to_string(step) + "_phase" + std::to_string(phase)));
            if (done) return phase;
        }
        ADD_FAILURE() << "the duel did not end";
        return -1;
    }
};

// A fall, a flight that gets away and a draw, each with its frames.
TEST_F(DuelScreenTest, BattleDuelsEndInAFallAFlightAndADraw) {
    struct Case {
        const char* name;
        uint32_t seed;
        int lastPhase, result, fleeing;
    };
    const Case cases[] = {
        {"fall", 2, DuelResultWords, 0, kNoDuelSide},
        {"flight", 1, DuelFlight, kNoDuelSide, 0},
        {"draw", 4, DuelDrawWords, kNoDuelSide, kNoDuelSide},
    };
    for (const Case& c : cases) {
        Entrant(a, 70, 4, 4), Entrant(b, 70, 4, 4);
        Stamina() = {{a, 100}, {b, 100}};
        EXPECT_EQ(FightInBattle(c.seed, c.name, true), c.lastPhase) << c.name;
        EXPECT_EQ(TheDuelState.resultSide, c.result) << c.name;
        EXPECT_EQ(TheDuelState.fleeingSide, c.fleeing) << c.name;
        CloseDuelScreen();
    }
}

// The whole battle duel from its entry, with frames taken on its way (the
// challenger's opening words, an exchange): the winner, the staminas back
// on the units, no relief reported.
TEST_F(DuelScreenTest, ABattleDuelReportsItsWinnerAndWritesTheStaminaBack) {
    Entrant(a, 70, 4, 4), Entrant(b, 70, 4, 4);
    Stamina() = {{a, 100}, {b, 100}};
    SetRandomSeed(2);
    Script("wait 6000\nshot words.png\nwait 9000\nshot exchange.png\n");
    EXPECT_EQ(RunBattleDuel(a, b), b);
    for (const char* name : {"words", "exchange"}) {
        host::headless::FrameShot shot;
        ASSERT_TRUE(host::headless::ReadPng(std::string(name) + ".png", shot)) << name;
        ExpectShotMatchesPng(shot, Frame(std::string("run_") + name));
    }
    EXPECT_EQ(DuelReliefOfficer, 0xFFFF);
    EXPECT_EQ(Stamina()[a], 0);
    EXPECT_EQ(Stamina()[b], DuelFighters[0].stamina * 100 / kDuelBarPixels + (DuelFighters[0].stamina * 100 < kDuelBarPixels));
    EXPECT_GT(Stamina()[b], 0);
    // A fighter who fled and got away: no winner, like a draw.
    Stamina() = {{a, 100}, {b, 100}};
    SetRandomSeed(1);
    EXPECT_EQ(RunBattleDuel(a, b), kNoDuelWinner);
}

// The opponent, pressed, gives way to an officer of his side, who fights
// on; whoever wins, the reported winner is a starting officer and the
// relief is named.
TEST_F(DuelScreenTest, AReliefOfficerTakesTheOpponentsPlace) {
    int relief = 0;
    for (int o = b + 1; o <= kOfficerCount && relief == 0; ++o)
        if (GetOfficerStatus(o) != OfficerDead && GetOfficerPerson(o) < 492 && DuelItemClass(o) == 0) relief = o;
    ASSERT_NE(relief, 0);
    Entrant(a, 90, 4, 7), Entrant(b, 60, 4, 7), Entrant(relief, 80, 4, 7);
    Relief() = relief;
    bool cameIn = false;
    for (uint32_t seed = 1; seed < 30 && !cameIn; ++seed) {
        Stamina() = {{a, 100}, {b, 100}, {relief, 90}};
        SetRandomSeed(seed);
        const int winner = RunBattleDuel(a, b);
        if (DuelReliefOfficer != relief) continue;
        cameIn = true;
        EXPECT_TRUE(winner == a || winner == b || winner == kNoDuelWinner);
        EXPECT_EQ(DuelFighters[0].officer, relief);
        // The withdrawing officer's stamina went back to his unit when he left.
        EXPECT_LE(Stamina()[b], 30);
        EXPECT_GT(Stamina()[b], 0);
    }
    EXPECT_TRUE(cameIn);
}

TEST_F(DuelScreenTest, TheAutomaticDuelDecidesOnItsPanel) {
    Entrant(a, 80, 4, 4), Entrant(b, 75, 4, 4);
    Stamina() = {{a, 60}, {b, 1}};
    SetRandomSeed(3);
    TheDuelContext = DuelTournament;
    TheDuelState = DuelState{};
    TheDuelState.startingOfficers[0] = a;
    TheDuelState.startingOfficers[1] = b;
    AutoDuelRunning = true;
    SetupDuel(a, b);
    EXPECT_EQ(DuelFighters[0].stamina, 5);  // an entrant of 1 hit point starts with 2
    OpenAutoDuelPanel();
    ExpectFrameMatchesPng(Frame("auto_panel"));
    RunDuelPhases(AutoDuelPhaseTable);
    ExpectFrameMatchesPng(Frame("auto_result"));
    AutoDuelRunning = false;
    CloseAutoDuelPanel();
    EXPECT_NE(TheDuelState.resultSide, kNoDuelSide);
    const int loser = TheDuelState.resultSide ^ 1;
    EXPECT_EQ(DuelFighters[loser].stamina, 0);
    EXPECT_EQ(Stamina()[DuelFighters[loser].officer], 0);
    // From its entry: a winner or a draw, and no relief.
    Stamina() = {{a, 100}, {b, 100}};
    const int winner = RunTournamentDuel(a, b, 1, DuelPractice);
    EXPECT_TRUE(winner == a || winner == b || winner == kNoDuelWinner);
    EXPECT_EQ(DuelReliefOfficer, 0xFFFF);
    EXPECT_FALSE(AutoDuelRunning);
}

}  // namespace
