// The seasons' gold and food: income every season, the upkeep in season 0
// (gold) and autumn (food), the cap of the treasury and the shortfall.
#include <gtest/gtest.h>

#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/city_yields.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "events/season_events.h"
#include "events_fixture.h"

namespace {

class SeasonEvents : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        MakeRuler(1, 1, 1);
        ChangeCityRuler(2, 1);
        for (int c : {1, 2}) {
            SetCityCommerce(c, 400);
            SetCityDevelopment(c, 400);
            SetCityPopulation(c, 2000);
            SetCityLoyalty(c, 80);
        }
        MakeServing(10, 1, 2, {.soldiers = 3000, .loyalty = 20});
        MakeServing(11, 1, 2, {.soldiers = 3000, .loyalty = 90});
        // Young enough that nobody dies of age in the season.
        for (int o : {1, 10, 11}) SetOfficerBirthYear(o, 70);
    }
    static int64_t Income(int kind) {
        return kind == 0 ? GetCityGoldIncome(1) + GetCityGoldIncome(2) : GetCityFoodHarvest(1) + GetCityFoodHarvest(2);
    }
    static int64_t Upkeep(int kind) {
        return kind == 0 ? GetCityGoldUpkeep(1) + GetCityGoldUpkeep(2) : GetCityFoodUpkeep(1) + GetCityFoodUpkeep(2);
    }
};

TEST_F(SeasonEvents, GoldAndFoodFollowTheSeasons) {
    struct Case {
        int season;
        bool goldUpkeep, food;
    };
    const Case cases[] = {{0, true, false}, {1, false, false}, {2, false, true}, {3, false, false}};
    ASSERT_GT(Income(0), 0);
    ASSERT_GT(Upkeep(0), 0);
    for (const Case& c : cases) {
        SetSeason(c.season);
        SetRulerGold(1, 500000);
        SetRulerFood(1, 500000);
        RunSeasonEvents();
        EXPECT_EQ(GetRulerGold(1), 500000 + Income(0) - (c.goldUpkeep ? Upkeep(0) : 0)) << "season " << c.season;
        EXPECT_EQ(GetRulerFood(1), c.food ? 500000 + Income(1) - Upkeep(1) : 500000) << "season " << c.season;
    }
}

TEST_F(SeasonEvents, IncomeAndHarvestByTheSeasonsToTheCoin) {
    // Each of the two cities: commerce and development 400, 2,000 people
    // (44 by the root), loyalty 80, flood control 100, of a ruler of two
    // cities: gold 3,491 in season 0 (by the divisors 1, 4, 3, 6: 872,
    // 1,163, 581), food 13,304. The upkeep of city 1, the ruler's 1,500
    // soldiers: gold 10, food 12; of city 2, two officers of 3,000 each:
    // gold 6,000 / 150 + 2 x 50 = 140, food 6,000 / 125 + 2 x 75 = 198.
    for (int c : {1, 2}) {
        SetCityFloodControl(c, 100);
        SetCityReserve(c, 0);
    }
    SetOfficerSoldiers(1, 1500);
    struct Case {
        int season;
        int gold, food;
    };
    const Case cases[] = {
        {0, 100000 + 2 * 3491 - 10 - 140, 100000},
        {1, 100000 + 2 * 872, 100000},
        {2, 100000 + 2 * 1163, 100000 + 2 * 13304 - 12 - 198},
        {3, 100000 + 2 * 581, 100000},
    };
    for (const Case& c : cases) {
        SetSeason(c.season);
        SetRulerGold(1, 100000);
        SetRulerFood(1, 100000);
        CollectGold();
        CollectFood();
        EXPECT_EQ(GetRulerGold(1), c.gold) << "season " << c.season;
        EXPECT_EQ(GetRulerFood(1), c.food) << "season " << c.season;
    }
}

TEST_F(SeasonEvents, TheCitiesThatPayBestAreSettledFirst) {
    // City 1 earns nothing and owes 30,000 / 150 = 200 for the ruler's
    // soldiers; city 2 earns 3,491 and owes 140. From an empty treasury,
    // city 2's surplus carries city 1, where city 1 settled first would
    // have emptied it and left city 2's balance alone.
    for (int c : {1, 2}) {
        SetCityFloodControl(c, 100);
        SetCityReserve(c, 0);
    }
    SetCityCommerce(1, 0);
    SetOfficerSoldiers(1, 30000);
    ASSERT_EQ(GetCityGoldUpkeep(1), 200);
    SetSeason(0);
    SetRulerGold(1, 0);
    CollectGold();
    EXPECT_EQ(GetRulerGold(1), 3491 - 140 - 200);
}

TEST_F(SeasonEvents, TheTreasuryStopsAtItsCap) {
    SetSeason(1);
    SetRulerGold(1, static_cast<int>(kTreasuryCap) - 1);
    CollectGold();
    EXPECT_EQ(GetRulerGold(1), kTreasuryCap);
    SetSeason(2);
    SetRulerFood(1, static_cast<int>(kTreasuryCap));
    CityProfileOf(1).maxDevelopment = 999;
    SetCityDevelopment(1, 999);
    SetCityPopulation(1, 30000);
    if (GetCityFoodHarvest(1) > GetCityFoodUpkeep(1)) {
        CollectFood();
        EXPECT_EQ(GetRulerFood(1), kTreasuryCap);
    }
}

TEST_F(SeasonEvents, AShortfallEmptiesTheTreasuryAndTheUnpaidMayLeave) {
    SetSeason(0);
    SetRulerGold(1, 0);
    for (int c : {1, 2}) SetCityCommerce(c, 0);
    ASSERT_LT(GetCityGoldIncome(2), GetCityGoldUpkeep(2));
    // Officer 10 governs city 2; officer 11 serves under him, poorly paid
    // and of low loyalty.
    SetOfficerLoyalty(10, 90);
    bool left = false;
    for (uint32_t seed = 1; seed <= 40 && !left; ++seed) {
        SetRandomSeed(seed);
        SetOfficerLoyalty(11, 20);
        SetRulerGold(1, 0);
        CollectGold();
        EXPECT_EQ(GetRulerGold(1), 0) << "never below nothing";
        left = IsOfficerFree(11);
    }
    EXPECT_TRUE(left) << "the unpaid officer of low loyalty left";
    EXPECT_EQ(GetOfficerShunnedRuler(11), 1);
    EXPECT_EQ(GetOfficerRuler(10), 1) << "the governor stays";
    EXPECT_LE(GetOfficerLoyalty(10), 90);
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(SeasonEvents, AnUnpaidGovernorNeverLeavesButMayRebel) {
    // Officer 10 heads city 2's list: its governor.
    ASSERT_TRUE(IsOfficerGovernor(10));
    SetOfficerDuty(10, 2);
    SetOfficerAmbition(10, 12);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SetRandomSeed(seed);
        SufferShortfall(10, 50);
        ASSERT_EQ(GetOfficerRuler(10), 1);
    }
    EXPECT_TRUE(IsOfficerRebellious(10));
}

}  // namespace
