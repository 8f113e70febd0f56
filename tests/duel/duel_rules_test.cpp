// The duel's rules on fixture entrants: the set-up's sides, staminas and
// normalised values, the outright decision's odds, the flight's
// thresholds, the strike values and the injuries.
#include <gtest/gtest.h>

#include "duel/duel_exchange.h"
#include "duel_fixture.h"

namespace {

class DuelRulesTest : public DuelTest {};

TEST_F(DuelRulesTest, HitBasesNormaliseToTheAttackValues) {
    struct Case {
        int one, zero, attackOne, attackZero, defenceOne, defenceZero;
    };
    const Case cases[] = {
        {60, 60, 80, 80, 80, 80},       // g = 160: both gain 20
        {100, 80, 78, 58, 78, 58},      // g = 134: both lose 23, gain 1
        {20, 10, 99, 89, 99, 89},       // g = 188: both gain 79
        {150, 40, 123, 13, 100, 13},    // g = 134: both lose 28; the defence stops at 100
        {150, 0, 143, 1, 100, 1},       // the loss stops at 0 before the 1 is added
        {120, 0, 127, 7, 100, 7},       // g = 134 from the cap at 99: both gain 7
    };
    for (const Case& c : cases) {
        DuelFighters[1].hitBase = c.one;
        DuelFighters[0].hitBase = c.zero;
        NormaliseHitBases();
        EXPECT_EQ(DuelFighters[1].attackValue, c.attackOne) << c.one << "/" << c.zero;
        EXPECT_EQ(DuelFighters[0].attackValue, c.attackZero) << c.one << "/" << c.zero;
        EXPECT_EQ(DuelFighters[1].defenceValue, c.defenceOne) << c.one << "/" << c.zero;
        EXPECT_EQ(DuelFighters[0].defenceValue, c.defenceZero) << c.one << "/" << c.zero;
        EXPECT_EQ(DuelFighters[1].hitBase, c.one);
    }
}

TEST_F(DuelRulesTest, SetUpPlacesTheSidesAndTakesEachContextsStamina) {
    struct Case {
        int context, staminaA, staminaB, pixelsA, pixelsB;
    };
    const Case cases[] = {
        {DuelInBattle, 100, 37, 272, 100},
        {DuelInBattle, 0, 1, 0, 2},
        {DuelAtEvent, 3, 50, 272, 272},
        {DuelElimination, 0, 1, 5, 5},  // an entrant below 2 hit points starts with 2
        {DuelPractice, 60, 2, 163, 5},
        {DuelTournament, 100, 40, 272, 108},
    };
    for (const Case& c : cases) {
        TheDuelContext = c.context;
        Stamina() = {{a, c.staminaA}, {b, c.staminaB}};
        bool leftSeen[2] = {false, false};
        for (int round = 0; round < 16; ++round) {
            SetupDuel(a, b);
            const DuelFighter& one = DuelFighters[1];
            const DuelFighter& zero = DuelFighters[0];
            EXPECT_EQ(one.officer, a);
            EXPECT_EQ(zero.officer, b);
            EXPECT_EQ(one.stamina, c.pixelsA) << "context " << c.context;
            EXPECT_EQ(zero.stamina, c.pixelsB) << "context " << c.context;
            EXPECT_NE(one.facesRight, zero.facesRight);
            EXPECT_EQ(one.x, one.facesRight ? 16 : 320);
            EXPECT_EQ(zero.x, zero.facesRight ? 16 : 320);
            leftSeen[one.facesRight] = true;
            EXPECT_EQ(TheDuelState.phase, DuelApproach);
            EXPECT_EQ(TheDuelState.resultSide, kNoDuelSide);
            EXPECT_EQ(TheDuelState.frameDelay, 4);
        }
        // The first officer stands on the left in the tournament's bouts
        // only; in a battle and at the event either side.
        EXPECT_TRUE(leftSeen[1]);
        EXPECT_EQ(leftSeen[0], c.context <= DuelAtEvent) << "context " << c.context;
    }
}

TEST_F(DuelRulesTest, AWinnerIsTheStartingOfficerOfHisSide) {
    TheDuelState.startingOfficers[0] = a;
    TheDuelState.startingOfficers[1] = b;
    TheDuelState.resultSide = 1;
    EXPECT_EQ(DuelWinner(), a);
    TheDuelState.resultSide = 0;
    DuelFighters[0].officer = 77;  // a relief fighting for the opponent
    EXPECT_EQ(DuelWinner(), b);
    TheDuelState.resultSide = kNoDuelSide;
    EXPECT_EQ(DuelWinner(), kNoDuelWinner);
}

// The outright decision's odds, counted over many draws of the generator.
TEST_F(DuelRulesTest, TheDecisiveEdgeGrowsWithTheDifferenceOverTen) {
    struct Case {
        int one, zero;
        int percentOne, percentZero;  // expected, to within one point
    };
    const Case cases[] = {
        {75, 60, 5, 0},     // a difference of 15: 5 % for fighter 1
        {60, 75, 0, 5},
        {60, 60, 0, 0},     // equal: 1 % for a random side (counted below)
        {70, 60, 0, 0},     // within 10: the same
        {200, 60, 40, 0},   // capped at 110: a difference of 50
        {120, 115, 0, 0},   // both capped: equal
    };
    for (const Case& c : cases) {
        DuelFighters[1].hitBase = c.one;
        DuelFighters[0].hitBase = c.zero;
        int wins[2] = {0, 0};
        constexpr int kDraws = 20000;
        for (int i = 0; i < kDraws; ++i) {
            const int side = CheckDecisiveEdge();
            if (side != kNoDuelSide) wins[side]++;
        }
        if (std::abs(c.one - c.zero) <= 10 || (c.one > 110 && c.zero > 110)) {
            EXPECT_NEAR((wins[0] + wins[1]) * 100.0 / kDraws, 1.0, 0.4) << c.one << "/" << c.zero;
            EXPECT_GT(wins[0], 0);
            EXPECT_GT(wins[1], 0);
        } else {
            EXPECT_NEAR(wins[1] * 100.0 / kDraws, c.percentOne, 1.0) << c.one << "/" << c.zero;
            EXPECT_NEAR(wins[0] * 100.0 / kDraws, c.percentZero, 1.0) << c.one << "/" << c.zero;
        }
    }
}

TEST_F(DuelRulesTest, AFighterFleesBelowHisBraverysShare) {
    struct Case {
        int stamina0, stamina1, bravery0, bravery1, flees;
    };
    const Case cases[] = {
        {45, 180, 6, 4, 0},             // share 20, threshold 20
        {39, 156, 6, 4, kNoDuelSide},   // share 20 too, but under 40 pixels
        {45, 180, 7, 4, 0},
        {45, 180, 5, 4, 0},             // threshold 24
        {60, 140, 6, 4, kNoDuelSide},   // share 30 over the threshold 20
        {60, 140, 1, 4, 0},             // threshold 40
        {180, 45, 4, 6, 1},             // fighter 1's share is 100 - 80
        {180, 39, 4, 6, kNoDuelSide},
        {136, 136, 0, 0, kNoDuelSide},  // even: fighter 1 would need a share of 50
    };
    for (const Case& c : cases) {
        DuelFighters[0].officer = b, DuelFighters[1].officer = a;
        DuelFighters[0].stamina = c.stamina0, DuelFighters[1].stamina = c.stamina1;
        SetOfficerBravery(b, c.bravery0);
        SetOfficerBravery(a, c.bravery1);
        EXPECT_EQ(FlightCandidate(), c.flees) << c.stamina0 << " against " << c.stamina1;
    }
}

TEST_F(DuelRulesTest, StrikeValuesGrowWithTheStaminaLost) {
    TheDuelContext = DuelInBattle;
    Entrant(a, 80, 3, 5);
    SetupDuel(a, b);
    DuelFighter& one = DuelFighters[1];
    one.attackValue = 80, one.defenceValue = 80;
    TheDuelState.exchangeCount = 6;
    one.stamina = 272;
    EXPECT_EQ(ComputeStrikeValues(1).attack, 80);
    EXPECT_EQ(ComputeStrikeValues(1).defence, 80);
    one.stamina = 132;  // 100 lost: calm 3 gives 6, bravery 5 gives 10
    EXPECT_EQ(ComputeStrikeValues(1).attack, 80 + 80 * 100 * 10 / 10000);
    EXPECT_EQ(ComputeStrikeValues(1).defence, 80 + 80 * 100 * 6 / 10000);
    // Early in the duel a hot-headed fighter (calm below 3) strikes harder.
    SetOfficerCalm(a, 1);
    TheDuelState.exchangeCount = 4;
    one.stamina = 272;
    EXPECT_EQ(ComputeStrikeValues(1).attack, 80 + 80 * (20 - 3 * 2) / 100);
    SetOfficerCalm(a, 7);  // the calmest counts 15
    one.stamina = 132;
    EXPECT_EQ(ComputeStrikeValues(1).defence, 80 + 80 * 100 * 15 / 10000);
}

TEST_F(DuelRulesTest, AnInjuryTakesTheWarLostOffOnce) {
    TheDuelContext = DuelInBattle;
    SetupDuel(a, b);
    DuelFighter& zero = DuelFighters[0];
    const int war = zero.war, hitBase = zero.hitBase, attack = zero.attackValue;
    ASSERT_TRUE(ApplyDuelInjury(4, 0));
    const int lost = war - GetOfficerWar(b);
    EXPECT_GT(lost, 0);
    EXPECT_EQ(zero.war, GetOfficerWar(b));
    EXPECT_EQ(zero.hitBase, hitBase - lost);
    EXPECT_EQ(zero.attackValue, attack - lost);
    // Already injured: a later blow changes nothing.
    EXPECT_FALSE(ApplyDuelInjury(2, 0));
    EXPECT_EQ(GetOfficerInjury(b), 4);
    EXPECT_EQ(zero.hitBase, hitBase - lost);
}

TEST_F(DuelRulesTest, TheFirstExchangeDeclaresNoSpecialBlowAndItemsGiveTheFirstStrike) {
    TheDuelContext = DuelInBattle;
    SetupDuel(a, b);
    TheDuelState.exchangeCount = 0;
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(ChooseSpecialBlow(), 0);
        EXPECT_EQ(TheDuelState.specialBlow, NoSpecialBlow);
    }
    EXPECT_EQ(RandomSideChance(0), kNoDuelSide);
    DuelFighters[1].itemClass = 2;
    int seen = 0;
    for (int i = 0; i < 4000; ++i) seen += RandomSideChance(50) == 1;
    // Side 1 comes up half the time and then wins always.
    EXPECT_NEAR(seen / 40.0, 50.0, 3.0);
}

}  // namespace
