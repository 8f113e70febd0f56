// The patrol: which incident the month and the city call for, what a gift
// is worth to the people, which cities can be patrolled, and a deserted
// city, where the patrol finds nothing and divides by nobody.
// OSK_REGENERATE=1 writes the frame anew.
#include <gtest/gtest.h>

#include "baselib/integer.h"
#include "commands/patrol_command.h"
#include "data/city_table.h"
#include "data/current_ruler.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "info_window_fixture.h"
#include "world_fixture.h"

namespace {

constexpr int kRuler = 1, kLord = 1, kCity = 5, kPatroller = 10;

class PatrolTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        MakeRuler(kRuler, kLord, kCity);
        MakeServing(kPatroller, kRuler, kCity, OfficerTraits{.loyalty = 100});
        SetOfficerPostFlags(kPatroller, PostSpecial);
        SetOfficerActed(kLord);  // the ruler himself is busy elsewhere
        SetOfficerVigour(kPatroller, 100);
        SetRulerActions(kRuler, 3);
        // Loyal people and a ruler of little fame: no bandits, volunteers or
        // pleas, so only the disasters and the festival break the routine.
        SetCityPopulation(kCity, 40000);
        SetCityLoyalty(kCity, 100);
        CurrentRuler = kRuler;
    }
};

TEST_F(PatrolTest, TheMonthDecidesWhichDisasterOrFestivalIsMet) {
    struct Case {
        const char* what;
        void (*mark)(int city);
        int month;
        PatrolIncident incident;
    } const cases[] = {
        {"a good harvest in July", SetCityGoodHarvest, 7, PatrolFestival},
        {"a good harvest in June", SetCityGoodHarvest, 6, PatrolOrdinary},
        {"the plague in a season's first month", SetCityPlague, 10, PatrolPlague},
        {"the plague in its second", SetCityPlague, 11, PatrolOrdinary},
        {"locusts in April", SetCityLocusts, 4, PatrolLocusts},
        {"locusts in October", SetCityLocusts, 10, PatrolOrdinary},
        {"a bad harvest in July", SetCityBadHarvest, 7, PatrolBadHarvest},
        {"a bad harvest in August", SetCityBadHarvest, 8, PatrolOrdinary},
        {"a flood in April", SetCityFlood, 4, PatrolFloodOrTyphoon},
        {"a typhoon in April", SetCityTyphoon, 4, PatrolFloodOrTyphoon},
        {"a typhoon in July", SetCityTyphoon, 7, PatrolOrdinary},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.mark(kCity);
        SetMonth(c.month);
        EXPECT_EQ(ChoosePatrolIncident(kCity, kPatroller), c.incident);
    }
    // The festival comes before the plague.
    SetUp();
    SetCityGoodHarvest(kCity);
    SetCityPlague(kCity);
    SetMonth(7);
    EXPECT_EQ(ChoosePatrolIncident(kCity, kPatroller), PatrolFestival);
}

TEST_F(PatrolTest, AGiftIsWorthItsAmountOverThePeopleAndTheirLoyalty) {
    // isqrt(40000) + 100 = 300 a share.
    EXPECT_EQ(PatrolGiftGain(6000, kCity, 1), 20);
    EXPECT_EQ(PatrolGiftGain(6000, kCity, 10), 2);
    EXPECT_EQ(PatrolGiftGain(299, kCity, 1), 0);
    SetCityPopulation(kCity, 0);
    SetCityLoyalty(kCity, 0);
    EXPECT_EQ(PatrolGiftGain(50000, kCity, 1), 0) << "a deserted city gains nothing";
    EXPECT_EQ(PatrolGiftGain(50000, kCity, 10), 0);
}

TEST_F(PatrolTest, ADesertedCityOffersNothingButTheRoutineWhateverTheMonth) {
    SetCityPopulation(kCity, 0);
    SetCityLoyalty(kCity, 0);
    SetRulerGold(kRuler, 10000);
    SetRulerFood(kRuler, 10000);
    for (int month = 1; month <= 12; ++month) {
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            SetMonth(month);
            SetMonthSeed(seed * 7919);
            EXPECT_EQ(ChoosePatrolIncident(kCity, kPatroller), PatrolOrdinary) << month << " " << seed;
        }
    }
}

TEST_F(PatrolTest, ACityIsPatrolledOnceAMonthByAnOfficerWithoutAPost) {
    EXPECT_TRUE(CanPatrolCity(kCity));
    SetCityPatrolled(kCity);
    EXPECT_FALSE(CanPatrolCity(kCity)) << "patrolled this month";
    ClearCityPatrolled(kCity);
    SetOfficerVigour(kPatroller, 29);
    EXPECT_FALSE(CanPatrolCity(kCity)) << "too tired";
    EXPECT_EQ(ListPatrolOfficers(kCity, true, nullptr), 1) << "listed, marked";
    SetOfficerVigour(kPatroller, 30);
    ClearOfficerPostFlags(kPatroller, PostSpecial);
    SetOfficerPostFlags(kPatroller, PostDomestic);
    EXPECT_FALSE(CanPatrolCity(kCity)) << "he holds a post";
}

// The patrols of the person's ruler 7 on the map of scenario 1, his ruler
// officer walking his seat.
class PatrolScreen : public InfoWindowTest {
protected:
    static constexpr int ruler = 7;
    int lord = 0, city = 0;
    void PatrolTheSeatIn(int month) {
        LoadOnTheMap(1);
        lord = GetRulerOfficer(ruler);
        city = GetOfficerCity(lord);
        CurrentRuler = ruler;
        SetPlayerControl(ruler);
        SetRulerActions(ruler, 3);
        SetMonth(month);
    }
};

// A deserted city: the officer reports that nothing happened, and the
// patrol costs what it always costs.
TEST_F(PatrolScreen, ADesertedCityIsPatrolledWithNothingToReport) {
    PatrolTheSeatIn(5);
    SetCityPopulation(city, 0);
    SetCityLoyalty(city, 0);
    const int food = GetRulerFood(ruler);
    const int vigour = GetOfficerVigour(lord);
    Script("wait 300\nshot patrol_nothing.png\nwait 4000\n");
    RunPatrol(city, lord);
    ExpectShot("patrol_nothing");
    EXPECT_EQ(GetCityLoyalty(city), 0);
    EXPECT_EQ(GetRulerFood(ruler), food);
    EXPECT_TRUE(WasCityPatrolled(city));
    EXPECT_EQ(GetRulerActions(ruler), 2);
    EXPECT_EQ(GetOfficerVigour(lord), std::max(0, vigour - 30));
    EXPECT_TRUE(HasOfficerActed(lord));
}

// The plague in a season's first month: the people plead, the options are
// the gifts the realm can afford and the encouragement, and the food
// chosen with a click is paid and raises their loyalty.
TEST_F(PatrolScreen, ThePeopleOfAPlagueCityAreGivenFood) {
    PatrolTheSeatIn(4);
    SetCityPlague(city);
    SetCityLoyalty(city, 50);
    const int share = static_cast<int>(IntegerSqrt(static_cast<uint32_t>(GetCityPopulation(city))));
    ASSERT_GT(share, 20);
    SetRulerGold(ruler, 60 * share - 1);
    SetRulerFood(ruler, 250 * share + 1000);
    ASSERT_EQ(ChoosePatrolIncident(city, lord), PatrolPlague);
    // Without the gold for its gift, the food comes first.
    Script("wait 4500\nshot patrol_plague.png\n" + Click(312, 236) + "wait 8000\n");
    RunPatrol(city, lord);
    ExpectShot("patrol_plague");
    EXPECT_EQ(GetRulerFood(ruler), 1000);
    EXPECT_EQ(GetRulerGold(ruler), 60 * share - 1);
    EXPECT_GE(GetCityLoyalty(city), 54);
    EXPECT_LE(GetCityLoyalty(city), 58);
    EXPECT_GE(GetOfficerExperience(lord), 75 + 250);
    EXPECT_TRUE(WasCityPatrolled(city));
}

}  // namespace
