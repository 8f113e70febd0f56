// The historical events: which scenes a month plays in which campaign and
// in what order, and what the shared and the groups' effects change on a
// small world; an event whose persons are missing changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_lists.h"
#include "data/officer_moves.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "events/historical_events.h"
#include "events_fixture.h"

namespace {

// Records the scenes instead of showing them: both functions of the runner are replaced, append
// the script number here and return the value of answer. The month tests set a date, run the whole
// month and inspect this list for presence, order and repeats. The others mostly build a small
// world, call one effect directly and compare the tables before and after. The list must be
// emptied between months within a test, and the runner is emptied at teardown because it outlives
// the test.
std::vector<int> played;
// Read when a scene is called, not when the runner is set up, so a test can change the reply
// between two events.
uint32_t answer = 1;

class HistoricalEvents : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        played.clear();
        answer = 1;
        GetHistoricalSceneRunner().run = [](int script) {
            played.push_back(script);
            return answer;
        };
        // The officer is dropped: these tests look only at which scripts were started.
        GetHistoricalSceneRunner().runWithOfficer = [](int script, int) {
            played.push_back(script);
            return answer;
        };
    }
    void TearDown() override {
        GetHistoricalSceneRunner() = {};
        EventsTest::TearDown();
    }
    // Writes the date straight into the state; no month is stepped and no event runs until the
    // test asks for it.
    static void At(int scenario, int year, int month) {
        SetScenario(scenario);
        SetYear(year);
        SetMonth(month);
    }
    static bool Played(int script) { return std::find(played.begin(), played.end(), script) != played.end(); }
    // The officer of the person: officer slots stand for persons of the
    // same number, person 0 is officer 400.
    static int Of(int person) { return person == 0 ? 400 : person; }
    // Gives slot 400 the person number 0. Tests that use person 0 call it before they place the
    // cast.
    static void Person0() { GetOfficerProfileRecord(400).person = 0; }
};

struct MonthCase {
    int scenario, year, month;
    bool fictional;
    // Neither list is complete. Scenes named in neither may play or not, so an empty list of plays
    // does not claim a silent month.
    std::vector<int> plays, skips;
};

TEST_F(HistoricalEvents, AMonthPlaysTheScenesItsScenarioYearAndMonthKey) {
    const MonthCase cases[] = {
        {1, 184, 3, false, {53080, 47092, 43112, 43111, 43110, 47095, 48080, 48084, 49101, 49102, 50065, 50066}, {51040, 51042, 42085}},
        {1, 184, 8, false, {51040}, {53080}},
        {2, 184, 3, false, {47092}, {53080, 48083}},
        {2, 190, 1, false, {42085, 42087}, {42088}},
        {2, 190, 2, false, {42088}, {42085}},
        {2, 192, 4, false, {46102}, {46099}},
        {1, 196, 4, false, {53082, 51042}, {53084}},
        {1, 200, 4, false, {51042}, {53082, 55094}},
        {10, 200, 4, false, {55094, 55095}, {55096}},
        {4, 205, 1, false, {48082, 48083}, {51041}},
        {5, 211, 7, false, {53081}, {51042}},
        {6, 227, 3, false, {41095, 47097}, {47092}},
        {7, 237, 3, false, {47097}, {30065}},
        {8, 220, 5, false, {}, {30062, 47095, 51042}},
        {11, 216, 5, false, {30062, 48084}, {47092}},
        {1, 184, 3, true, {}, {53080, 47092}},
    };
    for (const MonthCase& c : cases) {
        // List, date and mode are set anew for each case, but the world is not: changes made by an
        // earlier case's events carry over.
        played.clear();
        At(c.scenario, c.year, c.month);
        if (c.fictional) SetSystemFlag(SystemFictionalMode);
        else ClearSystemFlag(SystemFictionalMode);
        RunHistoricalEvents();
        const std::string at = "scenario " + std::to_string(c.scenario) + ", " + std::to_string(c.year) + "-" +
                               std::to_string(c.month) + (c.fictional ? " fictional" : "");
        for (int s : c.plays) EXPECT_TRUE(Played(s)) << at << ": " << s << " should play";
        for (int s : c.skips) EXPECT_FALSE(Played(s)) << at << ": " << s << " should not play";
        // The fictional case lies in March. In January the dominance scene could still play in
        // this mode, as the next test shows.
        if (c.fictional) {
            EXPECT_TRUE(played.empty()) << at;
        }
    }
}

TEST_F(HistoricalEvents, TheScenesOfAMonthPlayInTheOrderOfTheGroups) {
    At(10, 200, 4);
    RunHistoricalEvents();
    // Group C first, the departure of person 1 before the departures from
    // person 4's realm, and nothing twice.
    auto index = [](int s) { return std::find(played.begin(), played.end(), s) - played.begin(); };
    // A script that did not play gets the index played.size(), past all real ones, so a missing
    // earlier scene fails the comparison.
    EXPECT_LT(index(47092), index(43112));
    EXPECT_LT(index(43110), index(47095));
    EXPECT_LT(index(55094), index(55095));
    std::vector<int> sorted = played;
    // Sorting brings equal numbers together, so a scene played twice shows up as two equal
    // neighbours.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    // The dominance scene is the last of a January, in either mode.
    for (bool fictional : {false, true}) {
        played.clear();
        fictional ? SetSystemFlag(SystemFictionalMode) : ClearSystemFlag(SystemFictionalMode);
        // Thirty-five cities are more than 34, so the ruler is dominant without holding the seal.
        for (int c = 1; c <= 35; ++c) ChangeCityRuler(c, 3);
        // Needed in the first pass only; in the second the ruler is still there.
        if (GetRulerOfficer(3) == 0xFFFF) MakeRuler(3, 30, 1);
        At(fictional ? 8 : 1, 200, 1);
        RunHistoricalEvents();
        ASSERT_FALSE(played.empty());
        EXPECT_EQ(played.back(), 42084) << fictional;
        if (fictional) {
            // In the fictional mode the dominance scene is also the only one of the month.
            EXPECT_EQ(played.size(), 1u);
        }
    }
}

TEST_F(HistoricalEvents, TheDominantRulerHoldsMoreThan34CitiesOrThirtyWithTheSeal) {
    MakeRuler(2, 20, 1);
    // With city 1, where the ruler was placed, this makes exactly thirty: too few alone, enough
    // once he holds item 31.
    for (int c = 2; c <= 30; ++c) ChangeCityRuler(c, 2);
    EXPECT_EQ(FindDominantRulerOfficer(), 0xFFFF);
    GiveItem(31, 20);
    EXPECT_EQ(FindDominantRulerOfficer(), 20);
    MakeServing(21, 2, 1);
    // The seal must be with the ruler himself; an officer of his realm holding it does not count.
    GiveItem(31, 21);
    EXPECT_EQ(FindDominantRulerOfficer(), 0xFFFF);
    // Five more cities make 35, and he is named again although the seal is still with officer 21.
    for (int c = 31; c <= 35; ++c) ChangeCityRuler(c, 2);
    EXPECT_EQ(FindDominantRulerOfficer(), 20);
    // Away from his own cities he is not named.
    MakeRuler(3, 30, 40);
    MoveOfficer(20, 40);
    EXPECT_EQ(FindDominantRulerOfficer(), 0xFFFF);
}

TEST_F(HistoricalEvents, AHonouredDominantRulerTakesTheThroneAndADecliningOneIsTrusted) {
    MakeRuler(2, 20, 1);
    MakeServing(21, 2, 1, {.loyalty = 50});
    for (int c = 2; c <= 35; ++c) ChangeCityRuler(c, 2);
    MakeRuler(3, 30, 40);
    SetHostility(3, 2, 60);
    SetCityLoyalty(5, 30);
    // City 40 belongs to the other realm; its support is noted to show that the reward stays
    // within the new emperor's cities.
    const int foreign = GetCityLoyalty(40);
    At(1, 200, 1);
    // The event is called directly, not through the month's run, so the month in the event context
    // is filled in by hand.
    GetEventContext().month = 1;
    answer = 1;
    RunDominanceEvent();
    EXPECT_TRUE(IsEmperorRuler(2));
    EXPECT_EQ(GetOfficerLoyalty(21), 60);
    EXPECT_EQ(GetCityLoyalty(5), 50);
    EXPECT_EQ(GetCityLoyalty(40), foreign);
    // Reply 1 took the throne above. Reply 2 declines it, and the other ruler's hostility falls
    // from 60 to 40.
    answer = 2;
    RunDominanceEvent();
    EXPECT_EQ(GetHostility(3, 2), 40);
}

TEST_F(HistoricalEvents, RewardsOfTheRealmsRaiseLoyaltyAndSupportByTheirIndex) {
    MakeRuler(1, 31, 1);  // person 31: index 4
    ChangeCityRuler(2, 1);
    MakeServing(2, 1, 2, {.loyalty = 50});
    MakeRuler(2, 35, 10);  // person 35: index 0
    MakeServing(3, 2, 10, {.loyalty = 50});
    // Equal starting values make the two rewards comparable: index 4 gives 5 loyalty and 10
    // support, index 0 gives 10 and 20.
    for (int c : {1, 2, 10}) SetCityLoyalty(c, 40);
    RewardRealm(4);
    EXPECT_EQ(GetOfficerLoyalty(2), 55);
    EXPECT_EQ(GetCityLoyalty(1), 50);
    EXPECT_EQ(GetCityLoyalty(2), 50);
    // Still 40 after the first reward, because city 10 belongs to the realm of the other index.
    EXPECT_EQ(GetCityLoyalty(10), 40);
    EXPECT_TRUE(IsEmperorRuler(1));
    RewardRealm(0);
    EXPECT_EQ(GetOfficerLoyalty(3), 60);
    EXPECT_EQ(GetCityLoyalty(10), 60);
    EXPECT_TRUE(IsEmperorRuler(2));
}

TEST_F(HistoricalEvents, HonourFiveTakesPerson14InTheNamedPlace) {
    Person0();
    MakeRuler(1, 35, 1);
    // Six candidates for five honours. With place 3, person 14 is taken and person 22 goes
    // without, so his loyalty stays at 50.
    for (int p : {1, 0, 8, 22, 3, 14}) MakeServing(Of(p), 1, 1, {.fame = 100, .loyalty = 50});
    // One officer starts with high fame to show both sides of the rule: 100 is lifted to 6000,
    // while 7000 gains 1000 and becomes 8000.
    SetOfficerFame(Of(8), 7000);
    HonourFive(3);
    for (int p : {1, 0, 8, 14, 3}) EXPECT_EQ(GetOfficerLoyalty(Of(p)), 100) << p;
    EXPECT_EQ(GetOfficerLoyalty(Of(22)), 50);
    EXPECT_EQ(GetOfficerFame(Of(1)), 6000);
    EXPECT_EQ(GetOfficerFame(Of(8)), 8000);
    EXPECT_EQ(GetOfficerExperience(Of(14)), 1000);
}

TEST_F(HistoricalEvents, ACoalitionWithoutCandidatesAlliesTheTwoThatAlwaysJoin) {
    MakeRuler(1, 67, 11);
    MakeRuler(2, 59, 1);
    MakeRuler(3, 4, 2);
    // Person 31 leads a realm allied with the tyrant: no candidate.
    MakeRuler(4, 31, 3);
    SetAllianceMonths(4, 1, 6);
    // An alliance is kept once for each direction, so both entries are set; the checks below read
    // both as well.
    SetAllianceMonths(1, 4, 6);
    FormCoalition();
    EXPECT_GE(GetAllianceMonths(2, 3), 12);
    EXPECT_GE(GetAllianceMonths(3, 2), 12);
    EXPECT_EQ(GetMainEnemy(2), 1);
    // Only the realm of person 59 takes the tyrant as its main enemy; that of person 4 joins the
    // alliance without this.
    EXPECT_NE(GetMainEnemy(3), 1);
    EXPECT_EQ(GetAllianceMonths(2, 4), 0);
}

TEST_F(HistoricalEvents, TheThirdVisitBringsTheStrategistToTheRealm) {
    Person0();
    MakeRuler(1, 35, 5);
    MakeServing(1, 1, 5);
    MakeServing(400, 1, 5);
    // Hidden in city 9, so that the checks show him both discovered and moved to the ruler's city
    // 5.
    MakeHidden(44, 9);
    SetRulerFamePoints(1, 100);
    // Called directly, without the first two visits: the third does not depend on their having
    // been played.
    RunVisit(3);
    EXPECT_EQ(GetOfficerStatus(44), OfficerStrategist);
    EXPECT_EQ(GetOfficerCity(44), 5);
    EXPECT_EQ(GetOfficerRuler(44), 1);
    EXPECT_EQ(GetRulerAdviser(1), 44);
    EXPECT_EQ(GetOfficerLoyalty(44), 100);
    EXPECT_EQ(GetRulerFamePoints(1), 200);
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(HistoricalEvents, AnEventWhosePersonsAreMissingOrUnfitChangesNothing) {
    Person0();
    MakeRuler(1, 400, 5);  // person 0 leads
    // A handing over that succeeds adds 100, as the next test shows, so an unchanged 300 tells
    // that nothing happened.
    SetRulerFamePoints(1, 300);
    // The heir is free elsewhere: the handing over without a hiring does
    // nothing, the throne stays with person 0.
    MakeFree(35, 9);
    HandOverRule(1, false);
    EXPECT_EQ(GetRulerOfficer(1), 400);
    EXPECT_EQ(GetRulerFamePoints(1), 300);
    // The judgement of person 43 is no judgement of a ruler officer.
    MakeRuler(2, 59, 6);
    MakeRuler(3, 43, 7);
    SetRulerFamePoints(2, 300);
    JudgePerson43(1);
    EXPECT_FALSE(IsOfficerDead(43));
    EXPECT_EQ(GetRulerFamePoints(2), 300);
    // The visit without person 44 in play.
    MakeServing(1, 1, 5, {.loyalty = 50});
    RunVisit(2);
    EXPECT_EQ(GetOfficerLoyalty(1), 50);
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(HistoricalEvents, TheRuleHandedOverMakesTheHeirALivingRulerOfficerOfTheRealm) {
    Person0();
    MakeRuler(1, 400, 5);
    MakeFree(35, 5);
    SetRulerFamePoints(1, 300);
    // Here the heir is free in the ruler's own city and hiring is allowed, so he enters the realm
    // and takes the throne at once.
    HandOverRule(1, true);
    EXPECT_EQ(GetRulerOfficer(1), 35);
    EXPECT_EQ(GetOfficerStatus(35), OfficerRuler);
    // The old ruler stays in the realm as an officer; only his rank is lost.
    EXPECT_EQ(GetOfficerRuler(400), 1);
    EXPECT_NE(GetOfficerStatus(400), OfficerRuler);
    EXPECT_EQ(GetOfficerLoyalty(400), 100);
    EXPECT_EQ(GetRulerFamePoints(1), 400);
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(HistoricalEvents, TheBurntCapitalMovesTheCourtAndLeavesTheCityVacant) {
    MakeRuler(1, 67, 11);
    MakeServing(118, 1, 11, {.loyalty = 50});
    // A second city of the realm, which receives the court.
    ChangeCityRuler(13, 1);
    SetCityReserve(11, 3000);
    SetCityReserve(13, 1000);
    SetCityPopulation(11, 40000);
    SetCityCommerce(11, 600);
    SetCityLoyalty(13, 50);
    BurnCapital(1);
    EXPECT_EQ(GetCityRuler(11), 255);
    EXPECT_EQ(GetOfficerCity(67), 13);
    EXPECT_EQ(GetOfficerCity(118), 13);
    // The burnt city's 3000 are added to the 1000 already there, so the reserve is moved and not
    // lost.
    EXPECT_EQ(GetCityReserve(13), 4000);
    EXPECT_EQ(GetCityReserve(11), 0);
    // A fifth of the commerce is left, 600 to 120, and half of the population, 40000 to 20000.
    EXPECT_EQ(GetCityCommerce(11), 120);
    EXPECT_EQ(GetCityPopulation(11), 20000);
    EXPECT_EQ(GetCityLoyalty(13), 20);
    EXPECT_EQ(GetOfficerLoyalty(118), 50);  // - 10 for the realm, + 10 for him
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(HistoricalEvents, TheNewRealmInCity1MakesPerson85ARuler) {
    MakeRuler(1, 30, 2);
    ChangeCityRuler(1, 1);
    MakeServing(40, 1, 1);
    MakeServing(85, 1, 1);
    MakeServing(320, 1, 1);
    // Slot 356 must stand for person 456, unlike the other slots here, whose numbers equal their
    // persons'.
    GetOfficerProfileRecord(356).person = 456;
    MakeServing(356, 1, 1, {.loyalty = 90});
    // Another officer governs the city, so person 85 serves there without being its head.
    SetCityGovernor(1, 40);
    ASSERT_TRUE(RealmInCity1Ready());
    FoundRealmInCity1(2);
    EXPECT_TRUE(IsOfficerDead(320));
    EXPECT_EQ(GetOfficerStatus(85), OfficerRuler);
    // The founding picks the slot itself, so the test reads it from the new ruler and then checks
    // that city 1 follows him.
    const int slot = GetOfficerRuler(85);
    EXPECT_NE(slot, 1);
    EXPECT_EQ(GetCityRuler(1), slot);
    EXPECT_FALSE(TestEventFlag(79));
    EXPECT_TRUE(WorldIsConsistent());
}

}  // namespace
