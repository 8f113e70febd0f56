/*
 * Stages a challenge between two officers and checks who takes it up and what follows. The duel
 * itself is a stub: the test sets a winner and perhaps a relief officer, ChallengeToDuel settles
 * whether it is fought, and the stub counts the call and hands the outcome back. Questions and
 * shouts are counted too, in static fields that SetUp resets, so a test with several challenges
 * clears the counters itself in between. The last test checks the fame sum without a duel.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "baselib/random.h"
#include "battle/attacks.h"
#include "battle/battle_duel.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/defeat.h"
#include "battle/tactics.h"
#include "battle_fixture.h"
#include "data/game_state.h"
#include "data/officer_table.h"

namespace {

constexpr int kA = 20;  // the challenger on (4, 5), attacking side 3
constexpr int kD = 10;  // the challenged on (5, 5), defending side 1
constexpr int kRelief = 11;

// The duel as the shell runs it, with the outcome set by the test.
struct FakeDuel {
    static inline int winner = kBattleNone, relief = kBattleNone, calls = 0;
    static inline int asked = 0, shouts = 0;
    static inline bool answer = true;
    static inline const char* shout = nullptr;
    static int Run(int, int) {
        ++calls;
        // The relief officer travels beside the return value, so he has to be set before the
        // winner goes back to ChallengeToDuel.
        SetDuelReliefOfficer(relief);
        return winner;
    }
};

class BattleDuelTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        GetAttackServices() = {};
        GetDefeatServices() = {};
        GetTacticServices() = {};
        GetBattleDuelServices().runBattleDuel = FakeDuel::Run;
        FakeDuel::winner = FakeDuel::relief = kBattleNone;
        FakeDuel::calls = FakeDuel::asked = FakeDuel::shouts = 0;
        FakeDuel::answer = true;
        GetTacticServices().ask = [](int message, const char*, int) {
            ++FakeDuel::asked;
            EXPECT_EQ(message, 21101);
            return FakeDuel::answer;
        };
        GetTacticServices().shout = [](int, const char* text) {
            ++FakeDuel::shouts;
            FakeDuel::shout = text;
        };
        Deploy(kD, 1, 5, 5, 5000, {.war = 60});
        Deploy(kA, 3, 4, 5, 5000, {.war = 60});
        for (int o : {kA, kD}) {
            SetUnitStamina(o, 100);
            SetOfficerBravery(o, 3);
            SetOfficerCalm(o, 3);
        }
    }
    void TearDown() override { GetBattleDuelServices() = {}; }
};

TEST_F(BattleDuelTest, TheComputerAnswersByTheAcceptanceRule) {
    // Equal stamina and war: 50² + 160 × 50 is above the high mark.
    EXPECT_EQ(ChallengeToDuel(kA, kD), 1);
    // The winner is still kBattleNone, so this duel is a draw and both units remain for the
    // refusals below.
    EXPECT_EQ(FakeDuel::calls, 1);
    EXPECT_TRUE(HasUnitActed(kA));
    EXPECT_EQ(FakeDuel::asked, 0);
    // A devoted officer, one spent or one with many more troops never takes
    // a duel up.
    struct {
        void (*set)();
    } refusals[] = {
        {[] { SetOfficerDevoted(kD); }},
        {[] { SetUnitStamina(kD, 0); }},
        {[] { SetOfficerSoldiers(kD, 7500); }},
    };
    // A refusal still returns 1: the result says the challenge was made, not that a duel was
    // fought. What a case changes is put back, so the next one tests its own ground alone.
    for (const auto& r : refusals) {
        r.set();
        FakeDuel::calls = 0;
        EXPECT_EQ(ChallengeToDuel(kA, kD), 1);
        EXPECT_EQ(FakeDuel::calls, 0);
        ClearOfficerDevoted(kD);
        SetUnitStamina(kD, 100);
        SetOfficerSoldiers(kD, 5000);
    }
    EXPECT_EQ(GetUnitTroops(kD), 5000);
}

// With no duel to run, the challenge ends before the player is asked, though ruler 1 is his, and
// the challenged unit stays on the map.
TEST_F(BattleDuelTest, WithoutTheDuelEveryChallengeIsTurnedDown) {
    GetBattleDuelServices().runBattleDuel = nullptr;
    SetPlayerControl(1);
    EXPECT_EQ(ChallengeToDuel(kA, kD), 1);
    EXPECT_EQ(FakeDuel::asked, 0);
    EXPECT_TRUE(IsUnitOnMap(kD));
}

TEST_F(BattleDuelTest, ThePlayerIsAskedUnlessHisOfficerGoesUnbidden) {
    SetPlayerControl(1);
    for (bool answer : {false, true}) {
        FakeDuel::answer = answer;
        FakeDuel::calls = FakeDuel::asked = 0;
        ChallengeToDuel(kA, kD);
        EXPECT_EQ(FakeDuel::asked, 1);
        EXPECT_EQ(FakeDuel::calls, answer ? 1 : 0);
    }
    // A brave and rash officer takes it up himself now and then, with a
    // boast; a devoted one never does, but the player is still asked.
    SetOfficerBravery(kD, 7);
    SetOfficerCalm(kD, 0);
    // Answering no keeps the two ways apart: a question cannot lead to a duel, so one that runs
    // comes from the officer himself, and calls and questions add up to 1.
    FakeDuel::answer = false;
    int unbidden = 0;
    for (uint32_t seed = 0; seed < 200; ++seed) {
        SetRandomSeed(seed);
        FakeDuel::calls = FakeDuel::asked = FakeDuel::shouts = 0;
        ChallengeToDuel(kA, kD);
        EXPECT_EQ(FakeDuel::calls + FakeDuel::asked, 1);
        EXPECT_EQ(FakeDuel::shouts, FakeDuel::calls);
        if (FakeDuel::calls == 1) {
            ++unbidden;
            bool boast = false;
            for (const char* b : ChallengeBoasts) boast = boast || std::strcmp(b, FakeDuel::shout) == 0;
            EXPECT_TRUE(boast);
        }
    }
    // The mean is 28 with a standard deviation of about 5, so both bounds lie more than three
    // deviations away.
    EXPECT_GT(unbidden, 10);
    EXPECT_LT(unbidden, 50);  // 14 per cent of 200
    SetOfficerDevoted(kD);
    for (uint32_t seed = 0; seed < 100; ++seed) {
        SetRandomSeed(seed);
        FakeDuel::calls = FakeDuel::asked = 0;
        ChallengeToDuel(kA, kD);
        EXPECT_EQ(FakeDuel::asked, 1);
        EXPECT_EQ(FakeDuel::calls, 0);
    }
}

TEST_F(BattleDuelTest, TheLoserIsTakenCaptiveByTheWinner) {
    struct {
        const char* name;
        // reported is what the stub returns. A relief officer fights in the challenged officer's
        // place, so his win is still reported as kD; winner and loser name the officers who bear
        // the result.
        int reported, relief, winner, loser, captorSide;
    } cases[] = {
        {"challenger wins", kA, kBattleNone, kA, kD, 3},
        {"challenged wins", kD, kBattleNone, kD, kA, 1},
        {"relief wins", kD, kRelief, kRelief, kA, 1},
        {"relief loses", kA, kRelief, kA, kRelief, 3},
    };
    for (const auto& c : cases) {
        // Starts afresh, because the case before left a unit captive and its win and loss counted.
        SetUp();
        Deploy(kRelief, 1, 5, 6, 3000, {.war = 70});
        SetUnitStamina(kRelief, 100);
        FakeDuel::winner = c.reported;
        FakeDuel::relief = c.relief;
        SetOfficerExperience(c.winner, 0);
        // Both are read before the duel, since the gain depends on the winner's fame, which the
        // duel raises.
        const int fame = GetOfficerFame(c.winner), gain = DuelWinnerFame(c.winner, c.loser);
        EXPECT_EQ(ChallengeToDuel(kA, kD), 1) << c.name;
        EXPECT_EQ(FakeDuel::calls, 1) << c.name;
        EXPECT_FALSE(IsUnitOnMap(c.loser)) << c.name;
        EXPECT_EQ(GetSideCaptiveHead(c.captorSide), c.loser) << c.name;
        EXPECT_TRUE(IsUnitOnMap(c.winner)) << c.name;
        EXPECT_EQ(GetOfficerDuelWins(c.winner), 1) << c.name;
        EXPECT_EQ(GetOfficerDuelLosses(c.loser), 1) << c.name;
        // The duel's 500 and the capture's 500.
        EXPECT_EQ(GetOfficerExperience(c.winner), 1000) << c.name;
        EXPECT_GE(GetOfficerFame(c.winner), fame + gain) << c.name;
    }
}

TEST_F(BattleDuelTest, ADrawChangesNoUnit) {
    FakeDuel::winner = kBattleNone;
    EXPECT_EQ(ChallengeToDuel(kA, kD), 1);
    EXPECT_EQ(GetOfficerDuelDraws(kA), 1);
    EXPECT_EQ(GetOfficerDuelDraws(kD), 1);
    EXPECT_EQ(GetOfficerDuelWins(kA) + GetOfficerDuelLosses(kD), 0);
    EXPECT_TRUE(IsUnitOnMap(kA));
    EXPECT_TRUE(IsUnitOnMap(kD));
    EXPECT_EQ(GetUnitTroops(kD), 5000);
}

// The sums are 200, plus a tenth of the loser's lead in fame, plus 75 for each point of his lead
// in war. Fame 600 against 100 and war 70 against 60 give 500 / 10 + 10 × 75 + 200 = 1000. Where
// the winner leads, the part counts as 0 and takes nothing off, and a fame lead of 9 rounds down
// to 0.
TEST_F(BattleDuelTest, TheWinnersFameWeighsTheLosersFameAndWar) {
    struct {
        int winnerFame, loserFame, winnerWar, loserWar, gain;
    } cases[] = {
        {100, 600, 60, 70, 50 + 750 + 200},
        {600, 100, 70, 60, 200},
        {0, 9, 50, 51, 0 + 75 + 200},
    };
    for (const auto& c : cases) {
        SetOfficerFame(kA, c.winnerFame);
        SetOfficerFame(kD, c.loserFame);
        SetOfficerWar(kA, c.winnerWar);
        SetOfficerWar(kD, c.loserWar);
        EXPECT_EQ(DuelWinnerFame(kA, kD), c.gain);
    }
}

}  // namespace
