// The schemes on the tables: who can never be turned or incited, what each
// success and failure does, the damage of sabotage by its level, how far
// rumours spread, and the month that gives a repeated attempt the same
// answer; then the refusals of the person's forms.
#include <gtest/gtest.h>

#include "commands/scheme_command.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/command_support.h"
#include "data/current_ruler.h"
#include "data/game_state.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "data/yearly_goal_rules.h"
#include "info_window_fixture.h"
#include "world_fixture.h"

namespace {

constexpr int kRuler = 1, kLord = 1, kCity = 5, kSchemer = 10;
constexpr int kOther = 2, kOtherLord = 2, kOtherCity = 6, kTarget = 20;

class SchemeTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        MakeRuler(kRuler, kLord, kCity);
        MakeRuler(kOther, kOtherLord, kOtherCity);
        SetOfficerCharm(kLord, 100);
        MakeServing(kSchemer, kRuler, kCity, OfficerTraits{.war = 100, .intelligence = 100, .politics = 100});
        SetOfficerPostFlags(kSchemer, PostStratagem);
        SetOfficerVigour(kSchemer, 100);
        // The other ruler's officer, far from his lord in temper.
        MakeServing(kTarget, kOther, kOtherCity, OfficerTraits{.loyalty = 60, .compatibility = 50});
        SetOfficerDuty(kTarget, 5);
        SetCityPopulation(kOtherCity, 40000);
        SetCityDefence(kOtherCity, 360);
        SetRulerActions(kRuler, 3);
        CurrentRuler = kRuler;
    }
    // The months' seeds the tests draw through.
    static void Seed(uint32_t n) { SetMonthSeed(n * 2654435761u + 1); }
};

TEST_F(SchemeTest, SabotageTakesFromTheDefenceByItsLevel) {
    struct Case {
        int defence, intelligence, level, loss;
    } const cases[] = {
        {360, 90, 2, 84},  // (360 / 36 + 2) x (90 / 15 + 1)
        {360, 90, 1, 36},  // (360 / 50 + 2) x (90 / 24 + 1)
        {0, 90, 2, 14},    // the loss alone; the defence stops at 0
        {360, 90, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SabotageDefenceLoss(c.defence, c.intelligence, c.level), c.loss)
            << c.defence << " " << c.intelligence << " " << c.level;
}

TEST_F(SchemeTest, SabotageDoesWhatItsTestForetoldAndAFailureAngersTheCity) {
    int seen[3] = {};
    for (uint32_t n = 0; n < 60; ++n) {
        SetUp();
        Seed(n);
        const int level = SabotageTest(kSchemer, kOtherCity);
        EXPECT_EQ(SabotageTest(kSchemer, kOtherCity), level) << "the same month, the same answer";
        const int hostility = GetHostility(kOther, kRuler);
        EXPECT_EQ(Sabotage(kSchemer, kOtherCity), level);
        ++seen[level];
        EXPECT_EQ(GetCityDefence(kOtherCity), 360 - SabotageDefenceLoss(360, 100, level));
        EXPECT_EQ(GetHostility(kOther, kRuler), level == 0 ? hostility + 5 : hostility);
        EXPECT_EQ(GetOfficerExperience(kSchemer), level == 0 ? 100 : 350 + 50 * level);
        EXPECT_EQ(GetOfficerVigour(kSchemer), 60);
        EXPECT_EQ(GetRulerActions(kRuler), 2);
    }
    EXPECT_GT(seen[0] + seen[1] + seen[2], 0);
    EXPECT_GT(seen[1] + seen[2], 0) << "a strong schemer against a weak city gets through";
}

TEST_F(SchemeTest, SomeOfficersCanNeverBeTurned) {
    struct Case {
        const char* what;
        int loyalty, duty, compatibility;
        void (*mark)(int officer);
        bool possible;
    } const cases[] = {
        {"loyalty 100", 100, 0, 50, nullptr, false},
        {"loyalty 95, duty 10", 95, 10, 50, nullptr, false},
        {"loyalty 95, duty 9, close to his lord", 95, 9, 3, nullptr, false},
        {"loyalty 95, duty 9, far from his lord", 95, 9, 75, nullptr, true},
        {"pledged already", 60, 5, 50, SetOfficerPledged, false},
        {"rebellious", 60, 5, 50, SetOfficerRebellious, false},
        {"devoted to another", 60, 5, 50, SetOfficerDevoted, false},
        {"a common officer", 60, 5, 50, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        SetOfficerLoyalty(kTarget, c.loyalty);
        SetOfficerDuty(kTarget, c.duty);
        SetOfficerCompatibility(kTarget, c.compatibility);
        if (c.mark != nullptr) c.mark(kTarget);
        bool any = false;
        for (uint32_t n = 0; n < 200 && !any; ++n) {
            Seed(n);
            any = TurnOfficerTest(kSchemer, kTarget);
        }
        EXPECT_EQ(any, c.possible);
    }
}

TEST_F(SchemeTest, ATurnedOfficerIsPledgedToTheSchemersRuler) {
    uint32_t n = 0;
    while (n < 200 && !TurnOfficerTest(kSchemer, kTarget)) Seed(++n);
    ASSERT_LT(n, 200u);
    EXPECT_EQ(TurnOfficer(kSchemer, kTarget), 2);
    EXPECT_TRUE(IsOfficerPledgedTo(kTarget, kRuler));
    EXPECT_EQ(GetOfficerRuler(kTarget), kOther) << "he stays where he serves";
    EXPECT_GE(GetOfficerLoyalty(kTarget), 57);
    EXPECT_LE(GetOfficerLoyalty(kTarget), 59);
    EXPECT_EQ(GetOfficerExperience(kSchemer), 400);
    EXPECT_EQ(GetRulerActions(kRuler), 2);
    EXPECT_FALSE(TurnOfficerTest(kSchemer, kTarget)) << "nobody is pledged twice";
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(SchemeTest, AnIncitedGovernorRebelsAndTheSplittingGoalTakesItsFirstStep) {
    ASSERT_EQ(GetCityGovernor(kOtherCity), kOtherLord);
    EXPECT_FALSE(InciteGovernorTest(kSchemer, kOtherCity)) << "a ruler is no governor to incite";
    // A governor of no loyalty and no duty, and an agent of the schemer's
    // ruler in his city: the scheme cannot fail.
    ChangeCityRuler(7, kOther);
    MakeServing(30, kOther, 7, OfficerTraits{.loyalty = 0});
    SetOfficerDuty(30, 0);
    SetOfficerAmbition(30, 15);
    SetCityGovernor(7, 30);
    MakeFree(31, 7);
    SetOfficerDevoted(31);
    SetOfficerBoundRuler(31, kRuler);
    YearlyGoal goal{GoalSplitRealm, 255, static_cast<uint16_t>(kOther), 0xFFFF, 0xFFFF, 0xFFFF, 0};
    SetRulerYearlyGoal(kRuler, goal);
    ASSERT_EQ(GetCityGovernor(7), 30);
    for (uint32_t n = 0; n < 20; ++n) {
        Seed(n);
        EXPECT_TRUE(InciteGovernorTest(kSchemer, 7));
    }
    EXPECT_EQ(InciteGovernor(kSchemer, 7), 2);
    EXPECT_TRUE(IsOfficerRebellious(30));
    EXPECT_NE(GetRulerYearlyGoal(kRuler).flags & kGoalFirstStep, 0);
    EXPECT_EQ(GetOfficerExperience(kSchemer), 300);
    EXPECT_FALSE(InciteGovernorTest(kSchemer, 7)) << "a rebel already";
}

TEST_F(SchemeTest, ARiotNeedsAFamousRulerAndDiscontentedPeople) {
    SetCityLoyalty(kOtherCity, 0);
    ASSERT_LT(GetRulerFame(kRuler), 200);
    for (uint32_t n = 0; n < 50; ++n) {
        Seed(n);
        EXPECT_FALSE(InciteRiotTest(kSchemer, kOtherCity)) << "fame " << GetRulerFame(kRuler);
    }
    SetRulerFamePoints(kRuler, 1000);
    ASSERT_GE(GetRulerFame(kRuler), 200);
    // Politics 100 / 10 + intelligence 100 x 2 / 3 = 76 against loyal
    // people of 0: a draw of 76 percent.
    uint32_t n = 0;
    while (n < 100 && !InciteRiotTest(kSchemer, kOtherCity)) Seed(++n);
    ASSERT_LT(n, 100u);
    EXPECT_EQ(InciteRiot(kSchemer, kOtherCity), 2);
    EXPECT_EQ(GetCityUnrestMonths(kOtherCity), 3);
    EXPECT_TRUE(IsCityIncitedBy(kOtherCity, kRuler));
    EXPECT_FALSE(InciteRiotTest(kSchemer, kOtherCity)) << "the unrest goes on";
    SetUp();
    SetRulerFamePoints(kRuler, 1000);
    SetCityLoyalty(kOtherCity, 70);
    for (n = 0; n < 50; ++n) {
        Seed(n);
        EXPECT_FALSE(InciteRiotTest(kSchemer, kOtherCity)) << "loyal people";
    }
}

TEST_F(SchemeTest, RumoursOfTheThirdLevelShakeThePeopleTheWeakestOfficerAndTheFame) {
    MakeServing(21, kOther, kOtherCity, OfficerTraits{.loyalty = 40});
    SetOfficerPledged(21);  // ours already: left alone
    SetCityLoyalty(kOtherCity, 0);
    SetRulerFamePoints(kOther, 500);
    SetOfficerCharm(kOtherLord, 0);
    ASSERT_EQ(RumourLevel(kSchemer, kOtherCity), 3);
    int touched = 0;
    EXPECT_EQ(SpreadRumours(kSchemer, kOtherCity, &touched), 5);
    EXPECT_EQ(touched, kTarget);
    EXPECT_LE(GetOfficerLoyalty(kTarget), 57);
    EXPECT_GE(GetOfficerLoyalty(kTarget), 54);
    EXPECT_EQ(GetOfficerLoyalty(21), 40);
    EXPECT_LE(GetRulerFamePoints(kOther), 497);
    EXPECT_GE(GetRulerFamePoints(kOther), 495);
    EXPECT_EQ(GetOfficerExperience(kSchemer), 400);
    // A dull schemer against loyal people spreads nothing, and still pays.
    SetUp();
    SetOfficerIntelligence(kSchemer, 0);
    SetCityLoyalty(kOtherCity, 100);
    EXPECT_EQ(RumourLevel(kSchemer, kOtherCity), 0);
    EXPECT_EQ(SpreadRumours(kSchemer, kOtherCity, &touched), 0);
    EXPECT_EQ(touched, 0xFFFF);
    EXPECT_EQ(GetCityLoyalty(kOtherCity), 100);
    EXPECT_EQ(GetOfficerExperience(kSchemer), 100);
    EXPECT_EQ(GetRulerActions(kRuler), 2);
}

// The person's schemes on the map of scenario 1, for ruler 7.
class SchemeForms : public InfoWindowTest {
protected:
    static constexpr int ruler = 7;
    void SetUp() override {
        InfoWindowTest::SetUp();
        LoadOnTheMap(1);
        CurrentRuler = ruler;
        SetPlayerControl(ruler);
        SetRulerActions(ruler, 3);
    }
    // Every scheme refused with its message, the one of the item shown in
    // the frame of that name; nothing spent.
    void EverySchemeRefuses(int shownItem, const std::string& shot) {
        for (int item = 0; item < 5; ++item) {
            SCOPED_TRACE(item);
            Script(item == shownItem ? "wait 300\nshot " + shot + ".png\nwait 4000\n" : "wait 4000\n");
            EXPECT_EQ(RunSchemeCommand(item), 0);
            EXPECT_EQ(GetRulerActions(ruler), 3);
        }
        ExpectShot(shot);
    }
};

// Without an able officer of the stratagem post every scheme refuses at
// once.
TEST_F(SchemeForms, EverySchemeNeedsAnAbleOfficerOfTheStratagemPost) {
    for (int o = 1; o <= kOfficerCount; ++o)
        if (GetOfficerRuler(o) == ruler) ClearOfficerPostFlags(o, PostStratagem);
    EverySchemeRefuses(0, "scheme_nobody");
}

// With every city in the realm there is nobody to scheme against: each
// scheme says so and spends nothing.
TEST_F(SchemeForms, WithoutAnotherRulersCityNoSchemeHasATarget) {
    ASSERT_GT(ListAbleRulerOfficers(ruler, 40, PostStratagem, nullptr), 0);
    for (int c = 1; c <= kCityCount; ++c)
        if (GetCityRuler(c) != ruler && GetCityRuler(c) != 255) ChangeCityRuler(c, ruler);
    EverySchemeRefuses(2, "scheme_no_target");
}

}  // namespace
