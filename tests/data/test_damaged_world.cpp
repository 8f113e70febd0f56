// The rules on tables that a damaged saved game or scenario has left out of
// shape: looping and crossing lists, links outside their tables and stored
// values outside their ranges. Every rule must stay within its output and
// give a value within its field.
#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/city_yields.h"
#include "data/entity_queries.h"
#include "data/item_table.h"
#include "data/officer_table.h"
#include "data/route_tables.h"
#include "data/ruler_rules.h"
#include "data/world_check.h"
#include "world_fixture.h"

namespace {

constexpr uint32_t kUntouched = 0xDEADBEEF;

// Ruler 1 (officer 10) holds cities 1 and 2, joined by a road.
class DamagedWorldTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LinkCityLine({1, 2});
        MakeRuler(1, 10, 1);
        ChangeCityRuler(2, 1);
    }

    // Runs a query into an output far larger than its list of 401 and
    // returns the entries it wrote; the rest must stay untouched.
    template <typename Query>
    std::vector<uint32_t> Run(Query query) {
        std::vector<uint32_t> output(2000, kUntouched);
        int count = query(output.data());
        EXPECT_LE(count, kOfficerCount);
        EXPECT_TRUE(std::all_of(output.begin() + 401, output.end(), [](uint32_t e) { return e == kUntouched; }))
            << "the query wrote past its list of 401 entries";
        std::vector<uint32_t> entries;
        for (int i = 0; i < 401 && output[i] != 0xFFFF; ++i) entries.push_back(output[i]);
        EXPECT_EQ(static_cast<int>(entries.size()), count);
        return entries;
    }
};

TEST_F(DamagedWorldTest, LoopedAndCrossingListsGiveEachOfficerOnceWithinTheList) {
    MakeServing(11, 1, 1);
    MakeServing(12, 1, 1);
    MakeFree(13, 1);
    // The serving list loops back from 12 to 11, and the free list runs
    // into the serving list: 13 -> 11 -> 12 -> 11 ...
    LinkOfficers(12, 11);
    LinkOfficers(13, 11);
    EXPECT_FALSE(CheckWorldConsistency().empty());
    for (auto query : {+[](uint32_t* out) { return ListCityOfficers(95, 1, out); },
                       +[](uint32_t* out) { return ListDevotedOfficers(1, 255, out); }}) {
        SetOfficerBoundRuler(11, 1);
        SetOfficerDevoted(11);
        std::vector<uint32_t> entries = Run(query);
        std::set<uint32_t> distinct(entries.begin(), entries.end());
        EXPECT_EQ(distinct.size(), entries.size()) << "an officer was listed twice";
    }
    EXPECT_EQ(Run([](uint32_t* out) { return ListCityOfficers(95, 1, out); }),
              (std::vector<uint32_t>{10, 11, 12, 13}));
}

TEST_F(DamagedWorldTest, LinksOutsideTheirTablesEndTheWalk) {
    // Officer 400, whose record every number outside the table reads, is
    // in play in city 1; city 2's list runs from 11 to the number 401.
    MakeServing(400, 1, 1);
    MakeServing(11, 1, 2);
    LinkOfficers(11, 401);
    EXPECT_EQ(Run([](uint32_t* out) { return ListCityOfficers(31, 2, out); }), (std::vector<uint32_t>{11}));

    // An item chain that runs to 0xFFFF holds nothing, not the seal that
    // record 99 may be.
    GetItemRec(99).kind = ItemSeal;
    GetItemRec(99).owner = 11;
    SetOfficerCharm(11, 40);
    SetOfficerFirstItem(11, 0xFFFF);
    EXPECT_FALSE(HoldsSeal(11));
    EXPECT_EQ(GetOfficerCharm(11), 40);

    // A ruler's city chain that runs to city 60 holds his two cities.
    SetNextCity(2, 60);
    EXPECT_EQ(CountRulerCities(1), 2);

    std::vector<std::string> problems = CheckWorldConsistency();
    auto reports = [&](const char* words) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(words) != std::string::npos; });
    };
    EXPECT_TRUE(reports("officer number 401"));
    EXPECT_TRUE(reports("item number 65535"));
    EXPECT_TRUE(reports("city number 60"));
}

TEST_F(DamagedWorldTest, UpkeepOfAHugeReserveStaysPositive) {
    for (uint32_t reserve : {0x7FFFFFF0u, 0x80000000u, 0xFFFFFFFFu}) {
        CityStateOf(1).reserve = reserve;
        EXPECT_GE(GetCityGoldUpkeep(1), INT_MAX / 150) << reserve;
        EXPECT_GE(GetCityFoodUpkeep(1), INT_MAX / 125) << reserve;
        EXPECT_GE(GetCityReserve(1), 0) << reserve;
    }
}

TEST_F(DamagedWorldTest, StoredValuesOutsideTheirRangesGiveResultsWithinTheirFields) {
    for (int compatibility : {150, 200, 255}) {
        SetOfficerCompatibility(11, compatibility);
        SetOfficerCompatibility(12, 0);
        int d = CompatibilityDistance(11, 12);
        EXPECT_TRUE(d >= 0 && d <= 75) << compatibility << " gives " << d;
    }

    MakeRuler(2, 20, 47);
    SetAllianceMonths(1, 2, 64);
    EXPECT_EQ(GetAllianceMonths(1, 2), 63);
    EXPECT_FALSE(AreRulersAdjacent(1, 2));
    SetAllianceMonths(1, 2, 200);
    EXPECT_EQ(GetAllianceMonths(1, 2), 63);
    EXPECT_FALSE(AreRulersAdjacent(1, 2));

    GetItemRec(40).kind = ItemWeapon;
    GetItemDef(40).power = 0;
    EXPECT_EQ(GetItemPowerGrade(40), 4);
    GetItemRec(41).kind = ItemBook;
    GetItemDef(41).intelDivisor = 9;
    GetItemDef(41).politicsDivisor = 250;
    EXPECT_EQ(GetItemIntelGrade(41), 4);
    EXPECT_EQ(GetItemPoliticsGrade(41), 4);

    GetOfficerProfileRecord(400).person = 321;
    EXPECT_EQ(GetOfficerPerson(0), 321);
    EXPECT_EQ(GetOfficerPerson(60000), 321);
    EXPECT_EQ(GetOfficerPerson(401), 500);
    EXPECT_EQ(GetOfficerPerson(kNoOfficer), 0);
}

TEST_F(DamagedWorldTest, CityRecordsCopiedInBringTheirOwnRoads) {
    EXPECT_TRUE(AreCitiesAdjacent(1, 2));
    std::vector<uint8_t> image(kCityCount * (kCityStateSize + kCityProfileSize));
    for (int city = 1; city <= kCityCount; ++city) {
        EncodeCityState(CityStateOf(city), &image[(city - 1) * kCityStateSize]);
        CityProfile profile = CityProfileOf(city);
        std::fill(std::begin(profile.neighbours), std::end(profile.neighbours), 255);
        if (city == 1) profile.neighbours[0] = 3;
        if (city == 3) profile.neighbours[0] = 1;
        EncodeCityProfile(profile, &image[kCityCount * kCityStateSize + (city - 1) * kCityProfileSize]);
    }
    CopyCityRecords(image.data(), 1, kCityCount);
    // The ordinary rebuild of an owner change, with no reminder.
    ChangeCityRuler(1, 1);
    EXPECT_FALSE(AreCitiesAdjacent(1, 2));
    EXPECT_TRUE(AreCitiesAdjacent(1, 3));
}

}  // namespace
