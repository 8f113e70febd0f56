// City ownership, the route tables, the yields and the walks that must
// survive damaged records.
#include "baselib/random.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/city_yields.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/route_tables.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "world_fixture.h"

namespace {

// The distance tables' answer when no route exists.
constexpr int kUnreachable = 0xFFFF;

using CityRulesTest = WorldTest;

// An own route may end in a foreign city but not pass through one: 1 to 2 is one step, while 1 to
// 3 is out of reach because city 2 lies between. The allied route opens once the rulers are
// allied, and the same alliance rules out the attack.
TEST_F(CityRulesTest, RoutesOnThreeCitiesInALineBeforeAndAfterAnAlliance) {
    // 1 (ruler 1) - 2 (ruler 2) - 3 (ruler 1)
    LinkCityLine({1, 2, 3});
    MakeRuler(1, 10, 1);
    MakeRuler(2, 20, 2);
    ChangeCityRuler(3, 1);

    struct Expect {
        int from, to, any, own, allied;
        bool attackable;
    };
    const Expect before[] = {
        {1, 1, 0, 0, 0, false},
        {1, 2, 1, 1, 1, true},
        {1, 3, 2, kUnreachable, kUnreachable, false},  // only through the foreign city
        {2, 1, 1, 1, 1, true},
        {2, 3, 1, 1, 1, true},
    };
    const Expect after[] = {
        {1, 2, 1, 1, 1, false},
        {1, 3, 2, kUnreachable, 2, false},
        {2, 1, 1, 1, 1, false},
    };
    auto check = [](const Expect& e) {
        SCOPED_TRACE(testing::Message() << e.from << " to " << e.to);
        EXPECT_EQ(GetCityDistance(e.from, e.to, AnyRoute), e.any);
        EXPECT_EQ(GetCityDistance(e.from, e.to, OwnRoute), e.own);
        EXPECT_EQ(GetCityDistance(e.from, e.to, AlliedRoute), e.allied);
        EXPECT_EQ(CanAttackCity(e.from, e.to), e.attackable);
    };
    for (const Expect& e : before) check(e);
    EXPECT_TRUE(AreRulersAdjacent(1, 2));
    EXPECT_FALSE(AreRulersAdjacent(1, 1));  // its two cities do not touch
    EXPECT_FALSE(HasOwnRoute(1, 3));

    // No rebuild is called here, so making the alliance must by itself bring the allied distances
    // up to date.
    SetAllianceMonths(1, 2, 12);
    for (const Expect& e : after) check(e);
    EXPECT_FALSE(HasOwnRoute(1, 3));
}

// A vacant city can be the start or the end of an own route but not a step on the way: from 1,
// city 2 is not a passage to 3. Attacks are refused in both directions.
TEST_F(CityRulesTest, VacantCitiesAreReachedButNeverAttacked) {
    LinkCityLine({1, 2, 3});
    MakeRuler(1, 10, 1);
    EXPECT_EQ(GetCityDistance(2, 1, OwnRoute), 1);  // a vacant start still sees its roads
    EXPECT_EQ(GetCityDistance(2, 3, OwnRoute), 1);
    EXPECT_EQ(GetCityDistance(1, 3, OwnRoute), kUnreachable);
    EXPECT_FALSE(CanAttackCity(1, 2));
    EXPECT_FALSE(CanAttackCity(2, 1));
}

TEST_F(CityRulesTest, ALoadedWorldBringsItsOwnRoads) {
    LinkCities(1, 2);
    EXPECT_TRUE(AreCitiesAdjacent(1, 2));
    // Another scenario with other roads: an ordinary rebuild (an owner
    // changing) keeps the roads it knows, the rebuild after a load takes
    // the new ones.
    CityProfileOf(1).neighbours[0] = 3;
    // 255 marks an unused road, so city 2 now leads nowhere and the link runs between 1 and 3.
    CityProfileOf(2).neighbours[0] = 255;
    CityProfileOf(3).neighbours[0] = 1;
    ChangeCityRuler(1, 1);
    EXPECT_TRUE(AreCitiesAdjacent(1, 2));
    RebuildDistanceTablesAfterLoad();
    EXPECT_FALSE(AreCitiesAdjacent(1, 2));
    EXPECT_TRUE(AreCitiesAdjacent(1, 3));
}

TEST_F(CityRulesTest, NeighboursOutsideTheMapLeadNowhere) {
    uint8_t* roads = CityProfileOf(1).neighbours;
    // City numbers run from 1 to 47 and 255 means no road, so 2 is the one usable entry. It sits
    // after three bad ones, so the reader must skip a bad entry instead of stopping there.
    const uint8_t damaged[6] = {0, 48, 254, 2, 200, 255};
    std::copy(damaged, damaged + 6, roads);
    CityProfileOf(2).neighbours[0] = 1;
    RebuildDistanceTablesAfterLoad();
    EXPECT_EQ(GetCityDistance(1, 2, AnyRoute), 1);
    int reached = 0;
    for (int city = 1; city <= kCityCount; ++city) {
        if (GetCityDistance(1, city, AnyRoute) != kUnreachable) ++reached;
    }
    // City 1 itself, at distance 0, and city 2.
    EXPECT_EQ(reached, 2);
    // Numbers just outside the table on either side must answer unreachable rather than index
    // beyond it.
    EXPECT_EQ(LoadCityDistance(0, 1, GetDistanceTable(AnyRoute)), kUnreachable);
    EXPECT_EQ(LoadCityDistance(48, 47, GetDistanceTable(AnyRoute)), kUnreachable);
}

TEST_F(CityRulesTest, DamagedChainsEndTheirWalks) {
    MakeRuler(1, 10, 1);
    MakeServing(11, 1, 1);
    ChangeCityRuler(2, 1);
    SetNextCity(2, 1);            // the chain 1 -> 2 -> 1 -> ...
    LinkOfficers(11, 10);         // the list 10 -> 11 -> 10 -> ...
    // The bounds are the numbers of cities and officers. A walk round the loop has to give up by
    // then; which count it returns does not matter.
    EXPECT_LE(CountRulerCities(1), 47);
    EXPECT_LE(ListCityOfficers(31, 1, nullptr), 400);
    // Appending looks for the end of the chain, which this loop does not have.
    AppendCityToChain(GetRulerFirstCityField(1), 3);  // must not hang
    GiveItem(4, 11);
    GiveItem(5, 11);
    SetNextItemOfOwner(5, 4);     // the items 4 -> 5 -> 4 -> ...
    // The checker has to finish its own walk through the looped items as well, and report the
    // damage.
    EXPECT_FALSE(WorldIsConsistent());
}

// A new owner's loyalty is a base that grows with his fame plus a random 0 to 9: 88 to 97 at fame
// 1000, 28 to 37 at fame 0.
TEST_F(CityRulesTest, NewOwnersPeopleLoyaltyFollowsFame) {
    // Ruler 1: fame points 1000 and 31 loyal cities around his seat give
    // fame 1000; ruler 2 has no fame at all.
    MakeRuler(1, 10, 1, 1000);
    for (int city = 1; city <= 31; ++city) {
        ChangeCityRuler(city, 1);
        // Set after the change of owner, which rolls a loyalty of its own. The 31 cities then add
        // 31 x (25 - 15) = 310 to 700, enough to reach the top of 1000.
        SetCityLoyalty(city, 100);
    }
    SetCityLoyalty(40, 100);
    MakeRuler(2, 20, 45, 0);
    ASSERT_EQ(GetRulerFame(1), 1000);
    ASSERT_EQ(GetRulerFame(2), 0);
    struct Case {
        int ruler, lowest, highest;
    };
    const Case cases[] = {{1, 88, 97}, {2, 28, 37}};
    for (const Case& c : cases) {
        int seen[100] = {};
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            SetRandomSeed(seed);
            // Vacated first, so that the next call is a real change of owner on every round and
            // starts from the same loyalty.
            ChangeCityRuler(40, 255);
            SetCityLoyalty(40, 100);
            ChangeCityRuler(40, c.ruler);
            int loyalty = GetCityLoyalty(40);
            // These two stop the test before an unexpected loyalty could index outside seen.
            ASSERT_GE(loyalty, c.lowest);
            ASSERT_LE(loyalty, c.highest);
            ++seen[loyalty];
        }
        // Both ends must turn up within the 60 seeds, or the range would be narrower than claimed.
        EXPECT_GT(seen[c.lowest], 0);
        EXPECT_GT(seen[c.highest], 0);
    }
}

// Ruler 2 stirs up city 4 and plans a joint operation against it with ruler 3. When ruler 1 takes
// the city, both the unrest and the plan must go, though ruler 2 is not a party to the change.
TEST_F(CityRulesTest, ChangeOfOwnerEndsUnrestAndJointOperations) {
    MakeRuler(1, 10, 1);
    MakeRuler(2, 20, 2);
    MakeRuler(3, 30, 3);
    SetCityUnrestMonths(4, 2);
    SetCityInciter(4, 2);
    SetJointOpPartner(2, 3);
    SetJointOpTargetCity(2, 4);
    ChangeCityRuler(4, 1);
    EXPECT_EQ(GetCityUnrestMonths(4), 0);
    EXPECT_EQ(GetCityInciter(4), 255);
    EXPECT_EQ(GetJointOpTargetCity(2), 255);
    EXPECT_EQ(GetJointOpPartner(2), 255);
    EXPECT_EQ(GetRulerFirstCity(1), 1);
    // The new city is linked in behind the ruler's first one, 1 -> 4.
    EXPECT_EQ(GetNextCity(1), 4);
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(CityRulesTest, RealmIsUnifiedOnlyWithoutAVacantCity) {
    MakeRuler(1, 10, 1);
    for (int city = 2; city <= kCityCount; ++city) ChangeCityRuler(city, 1);
    EXPECT_TRUE(IsRealmUnified());
    // Ruler 1 is still the sole ruler; one vacant city is enough to deny unification.
    ChangeCityRuler(47, 255);
    EXPECT_FALSE(IsRealmUnified());
    EXPECT_TRUE(WorldIsConsistent());
}

// Commerce 200, population 10000, people's loyalty 90, development 300,
// flood control 50, in a city with a governor; the ruler holds one or three
// cities.
class CityYieldTest : public WorldTest {
protected:
    // The figures are set after the cities change hands, since a change of owner rolls the loyalty
    // anew. Just city 1 gets figures, and the ruler's officer stands there as governor.
    void SetUpCities(int cityCount) {
        MakeRuler(1, 10, 1);
        for (int city = 2; city <= cityCount; ++city) ChangeCityRuler(city, 1);
        SetCityCommerce(1, 200);
        SetCityPopulation(1, 10000);
        SetCityLoyalty(1, 90);
        SetCityDevelopment(1, 300);
        SetCityFloodControl(1, 50);
    }
};

TEST_F(CityYieldTest, GoldAndFoodInEachSeasonWithOneAndThreeCities) {
    struct Case {
        int cities;
        int gold[4];
        int food;
    };
    // The gold of season 0 is divided by 4, 3 and 6 in the others, dropping fractions: 4264 gives
    // 1066, 1421 and 710. The harvest ignores the season. Holding three cities cuts the yield of
    // this one to a little over half.
    const Case cases[] = {
        {1, {4264, 1066, 1421, 710}, 16200},
        {3, {2415, 603, 805, 402}, 9180},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh world, or the second would build on the cities of the first.
        ResetWorld();
        SetUpCities(c.cities);
        for (int season = 0; season < 4; ++season) {
            SCOPED_TRACE(testing::Message() << c.cities << " cities, season " << season);
            SetSeason(season);
            EXPECT_EQ(GetCityGoldIncome(1), c.gold[season]);
            EXPECT_EQ(GetCityFoodHarvest(1), c.food);
        }
        EXPECT_EQ(GetCityGoldIncome(2), 0);  // no governor
    }
}

TEST_F(CityYieldTest, HarvestFlagsAndVacantCities) {
    SetUpCities(1);
    SetCityGoodHarvest(1);
    SetCityFlood(1);
    SetSeason(0);  // the raw flags count, not the season-bound ones
    // The order of the steps shows in the rounding: 8100 x 3 / 2 = 12150, x 85 / 100 = 10327 with
    // the half dropped, and doubling last gives 20654, not 20655.
    EXPECT_EQ(GetCityFoodHarvest(1), (8100 * 3 / 2) * 85 / 100 * 2);
    ClearCityGoodHarvest(1);
    ClearCityFlood(1);
    SetCityBadHarvest(1);
    EXPECT_EQ(GetCityFoodHarvest(1), 8100 / 2 * 2);
    for (int city : {5, 6}) {
        EXPECT_EQ(GetCityGoldIncome(city), 0);
        EXPECT_EQ(GetCityFoodHarvest(city), 0);
        EXPECT_EQ(GetCityGoldUpkeep(city), 0);
        EXPECT_EQ(GetCityFoodUpkeep(city), 0);
    }
}

TEST_F(CityYieldTest, UpkeepOfAComputerAndOfAPersonsCity) {
    // Soldiers 3000 serving + 1500 in reserve; a strategist and a titled
    // officer count as titled, the titled and a plain officer as plain.
    SetUpCities(1);
    OfficerTraits traits;
    traits.soldiers = 1000;
    MakeServing(11, 1, 1, traits);
    MakeServing(12, 1, 1, traits);
    MakeServing(13, 1, 1, traits);
    SetOfficerStatus(11, OfficerStrategist);
    SetOfficerRank(12, 40);
    SetCityReserve(1, 1500);
    struct Case {
        bool person;
        int difficulty;
        int gold, food;
    };
    // Soldiers are divided first, then fixed sums per officer are added: 30 + 150 + 100 = 280 gold
    // and 36 + 300 + 150 = 486 food. The dearer rates need both a person's ruler and a higher
    // difficulty, giving 56 + 250 = 306 gold and 81 + 450 = 531 food.
    const Case cases[] = {
        {false, 2, 4500 / 150 + 75 * 2 + 50 * 2, 4500 / 125 + 150 * 2 + 75 * 2},
        {true, 0, 4500 / 150 + 75 * 2 + 50 * 2, 4500 / 125 + 150 * 2 + 75 * 2},
        {true, 2, 4500 / 80 + 75 * 2 + 50 * 2, 4500 / 55 + 150 * 2 + 75 * 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "person " << c.person << " difficulty " << c.difficulty);
        if (c.person) SetPlayerControl(1); else ClearPlayerControl(1);
        SetDifficulty(c.difficulty);
        EXPECT_EQ(GetCityGoldUpkeep(1), c.gold);
        EXPECT_EQ(GetCityFoodUpkeep(1), c.food);
    }
    ClearPlayerControl(1);
    SetRulerAdviser(1, 11);
    // Making officer 11 the adviser raises the titled share from 2 to 6, so the sum is 30 + 450 +
    // 100 = 580.
    EXPECT_EQ(GetCityGoldUpkeep(1), 4500 / 150 + 75 * 6 + 50 * 2);
}

TEST_F(CityRulesTest, CitySortsKeepEqualScoresInOrder) {
    for (int city : {1, 2, 3, 4}) SetCityDefence(city, city == 3 ? 10 : 50);
    SetCityDefence(4, 90);
    // The 255 ends the list and must stay in place. The companion list has no end mark and is
    // reordered in step with the cities.
    uint32_t list[] = {1, 2, 3, 4, 255};
    uint32_t companion[] = {11, 12, 13, 14};
    SortCitiesByAttribute(list, CityAttrDefence, 0, companion);
    // Highest defence first: city 4 has 90, cities 1 and 2 tie at 50 and keep their order, city 3
    // has 10.
    EXPECT_EQ(std::vector<uint32_t>(list, list + 5), (std::vector<uint32_t>{4, 1, 2, 3, 255}));
    EXPECT_EQ(std::vector<uint32_t>(companion, companion + 4),
              (std::vector<uint32_t>{14, 11, 12, 13}));
    // Sorts the already reordered list, lowest first and with no companion. The tied cities 1 and
    // 2 again stay in order rather than being reversed.
    SortCitiesByAttribute(list, CityAttrDefence, 1, nullptr);
    EXPECT_EQ(std::vector<uint32_t>(list, list + 4), (std::vector<uint32_t>{3, 1, 2, 4}));
}

}  // namespace
