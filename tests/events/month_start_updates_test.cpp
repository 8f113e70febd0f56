// The market rates, the cities' month and the January clearing.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/officer_table.h"
#include "data/ruler_fall.h"
#include "data/ruler_table.h"
#include "events/month_start_updates.h"
#include "events/standing_effects.h"
#include "events_fixture.h"

namespace {

class MonthStartUpdates : public EventsTest {};

TEST_F(MonthStartUpdates, MarketRatesDriftWithinTheirBounds) {
    struct Case {
        int sell, buy;
        int sellAmount, sellCoin, buyAmount, buyCoin;
        int nextSell, nextBuy;
    };
    const Case cases[] = {
        {8, 1, 2, 0, 2, 0, 8, 1},     // the floors hold
        {14, 7, 2, 1, 2, 1, 14, 7},   // the ceilings hold
        {10, 4, 0, 1, 0, 0, 10, 4},   // an amount of 0 changes nothing
        {13, 6, 2, 1, 1, 1, 14, 7},   // a rise is cut at the ceiling
        {9, 2, 1, 0, 2, 0, 8, 1},     // a fall stops at the floor
        {11, 4, 1, 1, 2, 0, 12, 2},
    };
    for (const Case& c : cases) {
        SetFoodSellRate(c.sell);
        SetFoodBuyRate(c.buy);
        // Sell amount, sell coin, buy amount, buy coin: in this order.
        SeedWhere([&](RandomGenerator& g) {
            return g.RandomBelow(3) == c.sellAmount && g.RandomBelow(2) == c.sellCoin && g.RandomBelow(3) == c.buyAmount &&
                   g.RandomBelow(2) == c.buyCoin;
        });
        UpdateMarketRates();
        EXPECT_EQ(GetFoodSellRate(), c.nextSell) << "from " << c.sell << "/" << c.buy;
        EXPECT_EQ(GetFoodBuyRate(), c.nextBuy) << "from " << c.sell << "/" << c.buy;
    }
}

TEST_F(MonthStartUpdates, TheFreshStartAndSomeJanuariesResetTheRates) {
    // The first month of a new game, in May: reset without a draw.
    SetSystemFlag(SystemFreshStart);
    SetFoodSellRate(14);
    SetFoodBuyRate(1);
    SetRandomSeed(77);
    UpdateMarketRates();
    EXPECT_EQ(GetFoodSellRate(), 11);
    EXPECT_EQ(GetFoodBuyRate(), 4);
    EXPECT_EQ(GetRandomSeed(), 77u) << "no draw at the fresh start";
    ClearSystemFlag(SystemFreshStart);

    SetMonth(1);
    SetFoodSellRate(14);
    SetFoodBuyRate(1);
    SeedWhere([](RandomGenerator& g) { return g.RandomBelow(100) < 30; });
    UpdateMarketRates();
    EXPECT_EQ(GetFoodSellRate(), 11);
    EXPECT_EQ(GetFoodBuyRate(), 4);

    // A January that fails the draw moves the rates like any month.
    SetFoodSellRate(14);
    SetFoodBuyRate(1);
    SeedWhere([](RandomGenerator& g) {
        return g.RandomBelow(100) >= 30 && g.RandomBelow(3) == 2 && g.RandomBelow(2) == 0 && g.RandomBelow(3) == 1 &&
               g.RandomBelow(2) == 1;
    });
    UpdateMarketRates();
    EXPECT_EQ(GetFoodSellRate(), 12);
    EXPECT_EQ(GetFoodBuyRate(), 2);
}

TEST_F(MonthStartUpdates, DevelopmentGrowsTowardItsShareOfTheMaximum) {
    struct Case {
        int attribute, value, maximum, loyalty, growth;
    };
    const Case cases[] = {
        {CityAttrDevelopment, 0, 800, 100, 6},
        {CityAttrDevelopment, 599, 800, 100, 1},
        {CityAttrDevelopment, 600, 800, 100, 0},  // three quarters: no growth
        {CityAttrDevelopment, 0, 800, 50, 3},
        {CityAttrDevelopment, 0, 800, 0, 0},      // no loyalty, no growth
        {CityAttrDevelopment, 0, 0, 100, 0},      // no room: no growth, no fault
        {CityAttrCommerce, 300, 400, 100, 0},
        {CityAttrCommerce, 0, 400, 100, 6},
        {CityAttrFloodControl, 0, 0, 100, 4},
        {CityAttrDefence, 0, 0, 100, 8},
    };
    MakeRuler(1, 1, 3);
    for (const Case& c : cases) {
        for (int a : {CityAttrDevelopment, CityAttrFloodControl, CityAttrCommerce, CityAttrDefence})
            SetCityAttribute(3, a, 999);
        CityProfileOf(3).maxDevelopment = static_cast<uint16_t>(c.attribute == CityAttrDevelopment ? c.maximum : 999);
        CityProfileOf(3).maxCommerce = static_cast<uint16_t>(c.attribute == CityAttrCommerce ? c.maximum : 999);
        SetCityAttribute(3, c.attribute, c.value);
        SetCityLoyalty(3, c.loyalty);
        DriftCityDevelopment(3);
        EXPECT_EQ(GetCityAttribute(3, c.attribute), c.value + c.growth)
            << "attribute " << c.attribute << " at " << c.value << " of " << c.maximum;
    }
    // A vacant city does not grow.
    SetCityDevelopment(4, 0);
    CityProfileOf(4).maxDevelopment = 800;
    SetCityLoyalty(4, 100);
    DriftCityDevelopment(4);
    EXPECT_EQ(GetCityDevelopment(4), 0);
}

TEST_F(MonthStartUpdates, OnlyComputerCitiesBelowTheirMarkGainSupport) {
    MakeRuler(1, 1, 1);
    MakeRuler(2, 2, 2);
    SetPlayerControl(1);
    SetOfficerMorality(2, 3);
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SetRandomSeed(seed);
        SetCityLoyalty(1, 10);
        SetCityLoyalty(2, 95);  // 5 x 3 + 80: at the mark
        RaiseComputerCitySupport(1);
        RaiseComputerCitySupport(2);
        ASSERT_EQ(GetCityLoyalty(1), 10) << "a person's city";
        ASSERT_EQ(GetCityLoyalty(2), 95) << "a city at its mark";
    }
    // Below the mark a successful draw gives at least one.
    SetCityLoyalty(2, 94);
    SeedWhere([](RandomGenerator& g) { return g.PercentChance(13) && g.RandomBelow(3) == 0; });
    RaiseComputerCitySupport(2);
    EXPECT_EQ(GetCityLoyalty(2), 95);
}

TEST_F(MonthStartUpdates, IncitedUnrestCostsTheInciterItsFameWhenItEnds) {
    MakeRuler(1, 1, 1);
    MakeRuler(2, 2, 2, 300);
    SetCityUnrestMonths(1, 3);
    SetCityInciter(1, 2);
    SetCityDrafted(1);
    SetCityPatrolled(1);
    UpdateCityMonthly(1);
    EXPECT_FALSE(WasCityDrafted(1));
    EXPECT_FALSE(WasCityPatrolled(1));
    UpdateCityMonthly(1);
    EXPECT_EQ(GetRulerFamePoints(2), 300) << "not while the unrest lasts";
    UpdateCityMonthly(1);
    EXPECT_EQ(GetRulerFamePoints(2), 290);
    EXPECT_EQ(GetCityInciter(1), 255);
    EXPECT_EQ(GetCityUnrestMonths(1), 0);

    // A ruler removed takes his mark with him: the next in his slot owes
    // nothing when the unrest runs out.
    SetCityUnrestMonths(1, 1);
    SetCityInciter(1, 2);
    RemoveRuler(2);
    MakeRuler(2, 3, 2, 300);
    UpdateCityMonthly(1);
    EXPECT_EQ(GetRulerFamePoints(2), 300);
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(MonthStartUpdates, JanuaryClearsThePastYearsMarks) {
    const int marks = CityTyphoon | CityFlood | CityLocusts | CityGoodHarvest | CityBadHarvest;
    for (int month : {1, 2, 12}) {
        SetMonth(month);
        SetCityFlags(5, marks | CityPlague);
        ClearJanuaryCityEvents();
        EXPECT_EQ(TestCityFlags(5, marks), month != 1) << "month " << month;
        EXPECT_TRUE(HasCityPlague(5));
    }
}

// The month's actions follow the ruler's fame, from 3 for an unknown ruler
// up to 10; an empty slot gets none.
TEST_F(MonthStartUpdates, EveryLivingRulerGetsTheMonthsActionsByFame) {
    MakeRuler(1, 1, 1, 0);
    MakeRuler(2, 2, 2, 30000);
    SetRulerActions(1, 0);
    SetRulerActions(2, 0);
    SetRulerActions(5, 0);
    SetMonthlyCommandCounts();
    EXPECT_EQ(GetRulerActions(1), 3);
    const int hundreds = GetRulerFame(2) / 100;
    ASSERT_GE(hundreds, 4) << "a famous ruler";
    EXPECT_EQ(GetRulerActions(2), std::min(10, hundreds * hundreds / 13 + 3));
    EXPECT_EQ(GetRulerActions(5), 0) << "no ruler in the slot";
}

}  // namespace
