// The computer rulers' assessment on a fixture of four rulers, twelve
// cities and forty officers: the level and the start of war by difficulty,
// the reserve and loyalty targets, the city strengths and threats, the
// worth of an attack and the readiness for war.
#include <gtest/gtest.h>

#include "baselib/random.h"
#include "commands/computer_city_pipeline.h"
#include "commands/computer_ruler_steps.h"
#include "commands/computer_rulers.h"
#include "data/battle_context.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/current_ruler.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/march_estimates.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "world_fixture.h"

namespace {

// Cities 1..12 in a line, three to each ruler: ruler 1 holds 1-3, ruler 2
// holds 4-6, ruler 3 holds 7-9 and ruler 4 holds 10-12. Officer 10 r - 9
// leads ruler r, nine officers serve him, three in each city; the soldiers
// grow with the officer number.
class AssessmentTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SetRandomSeed(5);
        LinkCityLine({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        for (int r = 1; r <= 4; ++r) {
            const int first = 3 * r - 2;
            MakeRuler(r, 10 * r - 9, first);
            for (int c = first + 1; c < first + 3; ++c) ChangeCityRuler(c, r);
            for (int k = 1; k <= 9; ++k) {
                OfficerTraits traits;
                traits.war = 40 + 3 * k;
                traits.soldiers = 1000 * k + 100 * r;
                traits.training = 60;
                traits.morale = 60;
                MakeServing(10 * r - 9 + k, r, first + (k - 1) / 3, traits);
            }
            SetRulerGold(r, 5000);
            SetRulerFood(r, 20000);
            SetRulerActions(r, 3);
        }
        CurrentRuler = 2;
        CurrentRulerOfficer = GetRulerOfficer(2);
        SetDifficulty(0);
    }
    void TearDown() override {
        FreeRulerAiScratch();
        CurrentRuler = 255;
        CurrentRulerOfficer = 0xFFFF;
    }
};

TEST_F(AssessmentTest, LevelAndStartOfWarFollowDifficultyAndMonths) {
    struct Case {
        int difficulty, months, level;
        bool war;
    } cases[] = {
        {0, 0, 0, false}, {0, 5, 0, false}, {0, 6, 0, true},   {0, 59, 0, true}, {0, 60, 1, true},
        {0, 119, 1, true}, {0, 120, 2, true}, {1, 3, 1, false}, {1, 4, 1, true},  {1, 60, 2, true},
        {2, 1, 2, false},  {2, 2, 2, true},   {2, 500, 2, true},
    };
    for (const Case& c : cases) {
        SetDifficulty(c.difficulty);
        while (GetMonthCount() < c.months) CountMonth();
        ASSERT_EQ(GetMonthCount(), c.months) << "the cases run in the order of their months within a difficulty";
        EXPECT_EQ(GetAiLevel(), c.level) << c.difficulty << " " << c.months;
        EXPECT_EQ(IsAiWarAllowed(), c.war) << c.difficulty << " " << c.months;
        if (c.months >= 119 || (c.difficulty == 1 && c.months == 60)) ResetGameStateBlocks();
    }
}

TEST_F(AssessmentTest, TargetsOfARulerWithoutCitiesAndTheLoyaltyAimed) {
    // Ruler 4 loses his cities: the gold target stands on its least base,
    // the food target on nothing.
    for (int c : {10, 11, 12}) ChangeCityRuler(c, 255);
    const int lord = GetRulerOfficer(4);
    struct Case {
        int charm, difficulty, gold;
    } cases[] = {{50, 0, 1500}, {50, 1, 2250}, {80, 2, 3900}, {100, 2, 4500}};
    for (const Case& c : cases) {
        SetOfficerCharm(lord, c.charm);
        SetDifficulty(c.difficulty);
        EXPECT_EQ(ComputeAiGoldTarget(4), c.gold) << c.charm << " " << c.difficulty;
        EXPECT_EQ(ComputeAiFoodTarget(4), 0);
    }
    struct Loyalty {
        int morality, duty, target;
    } loyalties[] = {{0, 0, 20}, {0, 15, 35}, {3, 0, 80}, {3, 15, 95}, {1, 8, 50}};
    for (const Loyalty& l : loyalties) {
        SetOfficerMorality(lord, l.morality);
        SetOfficerDuty(lord, l.duty);
        EXPECT_EQ(GetAiLoyaltyTarget(4), l.target) << l.morality << " " << l.duty;
    }
}

TEST_F(AssessmentTest, StrengthsAndThreatsOfTheRulerWhoseTurnItIs) {
    AssessRulers();
    for (int r = 1; r <= 4; ++r) {
        int sum = 0;
        for (int c = 3 * r - 2; c < 3 * r + 1; ++c) {
            EXPECT_GT(GetAiCityStrength(c), 0) << c;
            sum += GetAiCityStrength(c);
        }
        EXPECT_EQ(GetAiRulerStrength(r), sum) << r;
    }
    // Ruler 2's middle city has only his own neighbours: no threat, its own
    // strength; his border cities face rulers 1 and 3.
    EXPECT_EQ(GetAiTheirStrength(5), 0);
    EXPECT_EQ(GetAiOurStrength(5), GetAiCityStrength(5));
    EXPECT_GT(GetAiTheirStrength(4), 0);
    EXPECT_GT(GetAiTheirStrength(6), 0);
    EXPECT_GE(GetAiOurStrength(4), GetAiCityStrength(4)) << "the linked own cities defend it";
    // The cities he can attack: ruler 1's city 3 and ruler 3's city 7.
    EXPECT_GT(GetAiOurStrength(3), 0);
    EXPECT_GT(GetAiTheirStrength(3), 0);
    EXPECT_GT(GetAiOurStrength(7), 0);
    EXPECT_EQ(GetAiOurStrength(10), 0) << "out of reach";
    EXPECT_EQ(GetAiTargetCity(), 255);
    EXPECT_EQ(GetAiBaseCity(), 255);
    EXPECT_EQ(GetRulerAiScratch()->diplomatCount, 0);
    EXPECT_EQ(GetAiGoldTarget(2), ComputeAiGoldTarget(2));
    EXPECT_EQ(GetAiFoodTarget(2), ComputeAiFoodTarget(2));
    // The balances: our strength less the walled share of the threat.
    const RulerAiScratch& s = *GetRulerAiScratch();
    int total = 0;
    for (int c : {4, 5, 6}) {
        const int expected = s.ourStrength[c] + (GetCityDefence(c) / 2 - 700) * s.theirStrength[c] / 1000;
        EXPECT_EQ(s.cityBalance[c], expected) << c;
        total += expected;
    }
    EXPECT_EQ(s.threatBalance, total);
    // The record goes at the end of the turn; the accessors then answer none.
    FreeRulerAiScratch();
    EXPECT_EQ(GetRulerAiScratch(), nullptr);
    EXPECT_EQ(GetAiCityStrength(4), 0);
    EXPECT_EQ(GetAiTargetCity(), 255);
}

TEST_F(AssessmentTest, APersonsCitiesCountStrongerWithTheDifficulty) {
    struct Case {
        int difficulty, tenths;
    } cases[] = {{0, 10}, {1, 12}, {2, 14}};
    for (const Case& c : cases) {
        SetDifficulty(c.difficulty);
        ClearPlayerControl(1);
        AssessRulers();
        const int computer = GetAiCityStrength(2);
        SetPlayerControl(1);
        AssessRulers();
        EXPECT_EQ(GetAiCityStrength(2), computer * c.tenths / 10) << c.difficulty;
    }
}

TEST_F(AssessmentTest, TheWorthOfAnAttack) {
    const int lord = GetRulerOfficer(2);
    SetOfficerAmbition(lord, 10);
    SetOfficerCalm(lord, 3);
    SetOfficerBravery(lord, 4);
    SetHostility(2, 3, 20);
    SetHostility(2, 1, 20);
    // u = (50 + 40 + fame gap / 10) x (4 + 4 + 28) / 42 + 500 (800 against the
    // main enemy); value = attack x u / (defence + 1), at most 50000.
    const int gap = std::abs(GetRulerFame(2) - GetRulerFame(3)) / 10;
    const int u = (90 + gap) * 36 / 42;
    struct Case {
        bool mainEnemy, person;
        int difficulty;
        uint32_t attack, defence, value;
    } cases[] = {
        {false, false, 0, 1000, 999, static_cast<uint32_t>(u + 500)},
        {true, false, 0, 1000, 999, static_cast<uint32_t>(u + 800)},
        {false, false, 0, 100000, 0, 50000},
        {false, true, 0, 1000, 999, static_cast<uint32_t>(u + 500)},
        {false, true, 2, 1000, 999, static_cast<uint32_t>(1600 * (u + 500) / 1000)},
    };
    for (const Case& c : cases) {
        SetMainEnemy(2, c.mainEnemy ? 3 : 255);
        if (c.person) SetPlayerControl(3);
        else ClearPlayerControl(3);
        SetDifficulty(c.difficulty);
        EXPECT_EQ(ComputeAttackValue(2, 7, c.attack, c.defence), c.value)
            << c.mainEnemy << c.person << c.difficulty;
    }
}

TEST_F(AssessmentTest, ReadinessForWar) {
    for (int m = 0; m < 6; ++m) CountMonth();
    AssessRulers();
    RulerAiScratch& s = *GetRulerAiScratch();
    s.threatBalance = 1;
    for (int c : {4, 5, 6}) s.cityBalance[c] = 1;
    // Ten serving officers in three cities: (1 + 1 + 1) x 4 = 12 >= 10.
    EXPECT_EQ(IsAiWarReady(2, 7), 0) << "too few officers at level 0";
    SetDifficulty(1);
    EXPECT_EQ(IsAiWarReady(2, 7), 1) << "(1 + 1) x 4 = 8 < 10";
    s.cityBalance[5] = -1;
    EXPECT_EQ(IsAiWarReady(2, 7), 0) << "a city of negative balance";
    s.cityBalance[5] = 1;
    s.threatBalance = -1;
    EXPECT_EQ(IsAiWarReady(2, 7), 0) << "a negative threat balance";
    s.threatBalance = 1;
    ResetGameStateBlocks();
    SetDifficulty(1);
    for (int m = 0; m < 3; ++m) CountMonth();
    EXPECT_EQ(IsAiWarReady(2, 7), 0) << "war not yet allowed";
    CountMonth();
    EXPECT_EQ(IsAiWarReady(2, 7), 1);
    EXPECT_EQ(IsAiWarReady(2, 255), 1) << "the ruler alone";
}

TEST_F(AssessmentTest, SpecialRulersByTheFaceOfTheirLordOrAdviser) {
    EXPECT_FALSE(IsSpecialRuler(2));
    EXPECT_FALSE(HasSpecialFace(0xFFFF));
    // The person numbers of the fixture's officers are their own numbers.
    const int special = GetOfficerPerson(35) == 35 ? 35 : 0;
    if (special == 0) GTEST_SKIP() << "the fixture's person numbers differ";
    EXPECT_TRUE(HasSpecialFace(35));
    SetRulerAdviser(4, 35);
    EXPECT_TRUE(IsSpecialRuler(4)) << "his adviser has the mark";
}

TEST_F(AssessmentTest, TheWarThresholdFallsWithoutWarAndStartsAfreshWithEveryGame) {
    ResetAiWarThreshold();
    // No war in the first months: the threshold falls by (3 - L) x 60 /
    // (living rulers + 1) each stage, 180 / 5 = 36 here.
    for (int n = 1; n <= 3; ++n) {
        AssessRulers();
        RunAiRulerRound();
        EXPECT_EQ(AiWarThreshold, kAiWarThresholdStart - 36 * n);
    }
    EXPECT_EQ(GetAiTargetCity(), 255) << "no target weighed before war is allowed";
    ResetAiWarThreshold();
    EXPECT_EQ(AiWarThreshold, kAiWarThresholdStart);
}

TEST_F(AssessmentTest, TheAdviserIsTheCleverestAndPromotionsSwapOnlyInJanuary) {
    SetOfficerIntelligence(18, 95);
    AssessRulers();
    EXPECT_EQ(AppointAiAdviser(2), 1);
    EXPECT_EQ(GetRulerAdviser(2), 18);
    EXPECT_EQ(GetOfficerCity(18), GetOfficerCity(GetRulerOfficer(2))) << "he goes to his lord's seat";
    EXPECT_EQ(AppointAiAdviser(2), 0) << "already the adviser";
    EXPECT_TRUE(WorldIsConsistent());
    // Outside January the titles held are never exchanged.
    int before[kOfficerCount + 1];
    for (int o = 1; o <= 40; ++o) before[o] = GetOfficerRank(o);
    SetMonth(5);
    PromoteAiOfficers(2);
    for (int o = 1; o <= 40; ++o) {
        if (before[o] != 255) {
            EXPECT_EQ(GetOfficerRank(o), before[o]) << o;
        }
    }
}

TEST_F(AssessmentTest, PostsByTheRoleScoresInJanuaryAndForTheUnpostedOtherwise) {
    struct Case {
        int war, intelligence, politics, charm, post;
    } cases[] = {
        {70, 40, 40, 40, PostMilitary},   // war + 30 reaches 100 first
        {40, 90, 40, 40, PostStratagem},  // 90 + 20 + 10
        {40, 40, 40, 40, PostDomestic},   // nothing reaches 100
        {30, 30, 60, 30, PostDiplomacy},  // 2 x 60 with no diplomat yet
        {30, 30, 60, 30, PostDomestic},   // 2 x 60 / 2 once there is one
    };
    SetMonth(1);
    AssessRulers();
    for (const Case& c : cases) {
        const int o = 15;
        SetOfficerWar(o, c.war);
        SetOfficerIntelligence(o, c.intelligence);
        SetOfficerPolitics(o, c.politics);
        SetOfficerCharm(o, c.charm);
        SetOfficerFame(o, 0);
        AssignAiPost(o);
        EXPECT_EQ(GetOfficerPost(o), __builtin_ctz(static_cast<unsigned>(c.post))) << c.war << " " << c.politics;
    }
    EXPECT_EQ(GetRulerAiScratch()->diplomatCount, 1);
    // Outside January an officer with a post keeps it.
    SetMonth(5);
    SetOfficerWar(15, 99);
    AssignAiPost(15);
    EXPECT_EQ(GetOfficerPost(15), __builtin_ctz(static_cast<unsigned>(PostDomestic)));
}

TEST_F(AssessmentTest, TheReserveFillsTheFirstOfficersFirst) {
    // City 5: officers 15, 16 and 17 of ruler 2. The reserve goes back to
    // them by priority: maximum soldiers / 200 + war x 6 / 5.
    SetCityReserve(5, 0);
    AiRedistributeTroops(2, 5, 1);
    EXPECT_EQ(GetOfficerSoldiers(17), 6200) << "nothing to share: untouched";
    for (int o : {15, 16, 17}) SetOfficerSoldiers(o, 0);
    SetOfficerWar(15, 90);
    SetCityReserve(5, GetOfficerMaxSoldiers(15) + 1000);
    AiRedistributeTroops(2, 5, 1);
    EXPECT_EQ(GetOfficerSoldiers(15), GetOfficerMaxSoldiers(15)) << "the warrior first";
    EXPECT_EQ(GetOfficerSoldiers(17), 1000) << "then the next by war";
    EXPECT_EQ(GetOfficerSoldiers(16), 0);
    EXPECT_EQ(GetCityReserve(5), 0);
}

TEST_F(AssessmentTest, ACityTurnKeepsTheWorldWholeAndActsThroughTheCommands) {
    for (int m = 0; m < 12; ++m) CountMonth();
    SetDifficulty(1);
    SetRulerGold(2, 20000);
    for (int r = 1; r <= 4; ++r) {
        CurrentRuler = r;
        CurrentRulerOfficer = GetRulerOfficer(r);
        AssessRulers();
        RunAiRulerRound();
        AssessRulers();
        RunAiCityTurns();
        FreeRulerAiScratch();
        ASSERT_TRUE(WorldIsConsistent()) << "after ruler " << r;
    }
    int posted = 0;
    for (int o = 1; o <= 40; ++o) posted += GetOfficerPost(o) != 5 ? 1 : 0;
    EXPECT_GT(posted, 30) << "the officers were given posts";
}

TEST_F(AssessmentTest, HelpLeavesAtLeastThreeOfficersAndNeverLeavesTheBase) {
    // City 5 gets a fourth officer; all four are at full strength and fully
    // trained, and city 4 is short of defence.
    OfficerTraits traits;
    traits.war = 60;
    MakeServing(41, 2, 5, traits);
    for (int o : {15, 16, 17, 41}) {
        SetOfficerSoldiers(o, GetOfficerMaxSoldiers(o));
        SetOfficerTraining(o, 100);
        SetOfficerVigour(o, 100);
    }
    struct Case {
        int base, moved;
    } cases[] = {{5, 0}, {255, 1}};
    for (const Case& c : cases) {
        AssessRulers();
        RulerAiScratch& s = *GetRulerAiScratch();
        s.ourStrength[4] = 0;
        s.theirStrength[4] = 1000000;
        s.ourStrength[5] = 1000000;
        s.theirStrength[5] = 0;
        s.baseCity = c.base;
        const int before = static_cast<int>(ServingList(5).size());
        AiMoveOfficers(2, 5);
        EXPECT_EQ(before - static_cast<int>(ServingList(5).size()), c.moved) << "base " << c.base;
        EXPECT_TRUE(WorldIsConsistent());
    }
}

TEST_F(AssessmentTest, AnInvasionIsLaunchedWithRestedOfficersAndHeldBackWithTiredOnes) {
    for (int m = 0; m < 12; ++m) CountMonth();
    SetDifficulty(1);
    for (int o = 1; o <= 40; ++o) SetOfficerUnit(o, 255);
    // Only the rested can march: one rested officer alone falls short of
    // the best target's worth, so the tired are listed and held back.
    struct Case {
        int restedFrom;  // the one rested officer; 0 for all of them
        int launched, heldBack;
    } cases[] = {{13, 0, 1}, {0, 1, 0}};
    for (const Case& c : cases) {
        for (int o = 11; o <= 20; ++o) {
            SetOfficerVigour(o, c.restedFrom == 0 || o == c.restedFrom ? 100 : 20);
            ClearOfficerActed(o);
        }
        AssessRulers();
        RulerAiScratch& s = *GetRulerAiScratch();
        s.threatBalance = 1;
        for (int city : {4, 5, 6}) s.cityBalance[city] = 1;
        uint32_t best = 0;
        for (int x : {3, 7}) {
            GetBattleContext().targetCity = x;
            best = std::max(best, ComputeAttackValue(2, x, static_cast<uint32_t>(s.ourStrength[x]),
                                                     static_cast<uint32_t>(s.theirStrength[x])));
        }
        AiWarThreshold = c.heldBack ? static_cast<int32_t>(best) : 0;
        ClearProgressFlag(ProgressBattlePending);
        EXPECT_EQ(PlanAiInvasion(2), c.launched) << c.restedFrom;
        EXPECT_EQ(s.invasionHeldBack, c.heldBack) << c.restedFrom;
        EXPECT_EQ(TestProgressFlag(ProgressBattlePending), c.launched == 1);
        EXPECT_TRUE(s.targetCity == 3 || s.targetCity == 7) << s.targetCity;
        int acted = 0;
        for (int o = 11; o <= 20; ++o) acted += HasOfficerActed(o) ? 1 : 0;
        EXPECT_GT(acted, 1) << "the army's officers, or every listed one, are marked";
    }
    ClearProgressFlag(ProgressBattlePending);
    ResetAiWarThreshold();
}

}  // namespace
