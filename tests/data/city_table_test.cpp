/*
 * Checks the accessors of the city tables: how they treat numbers out of range, where values are
 * capped, how names and neighbours are read, and how both tables go to a file and back. Tests
 * write through the setters or straight into the records and read back through the getters. The
 * records are shared between calls, so a test that loops over cases has to clear what the previous
 * case left.
 */
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "table_fixture.h"

namespace {

using CityTable = TablesTest;

// A number out of range falls on the last city, 47, for population and ruler. Two exceptions hold:
// 255 as a city gives 255 as its ruler, and a name out of range is empty.
TEST_F(CityTable, IndexRule) {
    SetCityPopulation(47, 1234);
    EXPECT_EQ(GetCityPopulation(0), 1234);
    EXPECT_EQ(GetCityPopulation(48), 1234);
    SetCityRuler(47, 3);
    EXPECT_EQ(GetCityRuler(255), 255);
    EXPECT_EQ(GetCityRuler(60), 3);
    SetField(CityProfileOf(47).name, "\x8A\x9B");
    EXPECT_STREQ(GetCityName(0), "");
    EXPECT_STREQ(GetCityName(48), "");
    EXPECT_STREQ(GetCityName(47), "\x8A\x9B");
}

// One row adds n to start; expected is the sum or the cap, whichever is lower.
struct CityCapCase {
    const char* name;
    int code;
    int start, n, expected;
};

TEST_F(CityTable, AttributeAddersStopAtTheirCaps) {
    // Development and commerce stop at the city's own maximum, so 590 + 100 gives 600 here and not
    // 690.
    CityProfileOf(5).maxDevelopment = 600;
    CityProfileOf(5).maxCommerce = 450;
    const CityCapCase cases[] = {
        {"population", CityAttrPopulation, 29000, 5000, 30000},
        {"loyalty", CityAttrLoyalty, 95, 10, 100},
        {"development at the city's maximum, not 999", CityAttrDevelopment, 590, 100, 600},
        {"flood control", CityAttrFloodControl, 20, 5, 25},
        {"commerce at the city's maximum", CityAttrCommerce, 400, 100, 450},
        {"defence", CityAttrDefence, 990, 50, 999},
    };
    for (const CityCapCase& c : cases) {
        SetCityAttribute(5, c.code, c.start);
        EXPECT_EQ(AddCityAttribute(5, c.code, c.n), c.expected) << c.name;
        EXPECT_EQ(GetCityAttribute(5, c.code), c.expected) << c.name;
        // Taking away more than there is stops at 0 instead of going negative.
        EXPECT_EQ(SubCityAttribute(5, c.code, 100000), 0) << c.name;
    }
    EXPECT_EQ(AddCityAttribute(5, CityAttrMorale, 5), 0);  // morale is set only
    EXPECT_EQ(GetCityAttributeCap(2), 999);
    // The plain cap for code 2 is 999, but the maximum asked for a given city is the one in its
    // profile; code 5 has no such limit and stays at 999.
    EXPECT_EQ(GetCityAttributeMax(5, 2), 600);
    EXPECT_EQ(GetCityAttributeMax(5, 4), 450);
    EXPECT_EQ(GetCityAttributeMax(5, 5), 999);
    // 7999000 + 5000 would be 8004000, so the reserve is held at its ceiling of 8000000.
    SetCityReserve(5, 7999000);
    EXPECT_EQ(AddCityReserve(5, 5000), 8000000);
}

TEST_F(CityTable, DisasterAttributesCountOnlyInTheirSeason) {
    struct Case {
        int code, flag, activeSeason;  // -1: every season but 3
    } cases[] = {
        {CityAttrPlague, CityPlague, 4},
        {CityAttrLocusts, CityLocusts, -1},
        {CityAttrFlood, CityFlood, 1},
        {CityAttrTyphoon, CityTyphoon, 1},
        {CityAttrGoodHarvest, CityGoodHarvest, 2},
        {CityAttrBadHarvest, CityBadHarvest, 2},
    };
    for (const Case& c : cases) {
        // Clears all sixteen flags, as the flag of the previous row would otherwise still be set.
        ClearCityFlags(9, 0xFFFF);
        SetCityFlags(9, c.flag);
        for (int season = 0; season < 4; ++season) {
            SetSeason(season);
            // A 4 matches no real season and so marks a flag that counts in all four.
            bool active = c.activeSeason == 4 || (c.activeSeason == -1 ? season != 3 : season == c.activeSeason);
            EXPECT_EQ(GetCityAttribute(9, c.code), active ? 1 : 0) << c.code << " season " << season;
        }
    }
    // The season hides the attribute but does not remove the flag, so the two ways of asking
    // differ here.
    SetSeason(3);
    SetCityLocusts(9);
    EXPECT_EQ(GetCityAttribute(9, CityAttrLocusts), 0);
    EXPECT_TRUE(HasCityLocusts(9));
}

// Centred names fill four bytes: half the spare room, rounded down, goes in front and the rest
// behind. A one-byte name has three to spare and gets one space before and two after.
TEST_F(CityTable, NamesAndNeighbours) {
    struct Case {
        const char* name;
        const char* centred;
    } cases[] = {
        {"\x8A\x9B", " \x8A\x9B "},
        {"\x8A\x9B\x8A\x9B", "\x8A\x9B\x8A\x9B"},
        {"ABC", "ABC "},
        {"A", " A  "},
    };
    for (const Case& c : cases) {
        SetField(CityProfileOf(3).name, c.name);
        EXPECT_STREQ(GetCityNameCentred(3), c.centred) << c.name;
    }
    EXPECT_STREQ(GetCityNameCentred(255), "    ");
    // The name field holds five bytes, and a full one has no end mark, so the reader must stop by
    // length.
    std::memset(CityProfileOf(3).name, 'N', 5);  // no terminator
    EXPECT_STREQ(GetCityName(3), "NNNNN");

    // The first 255 ends the list: the 9 at index 3 is not reported, and an index past the six
    // entries also gives 255.
    const uint8_t neighbours[6] = {4, 7, 255, 9, 9, 9};
    std::memcpy(CityProfileOf(3).neighbours, neighbours, 6);
    EXPECT_EQ(GetCityNeighbour(3, 1), 7);
    EXPECT_EQ(GetCityNeighbour(3, 2), 255);
    EXPECT_EQ(GetCityNeighbour(3, 3), 255);  // the list ended before
    EXPECT_EQ(GetCityNeighbour(3, 6), 255);
}

// Training and morale are averaged by head count. 500 men at 70 joined by 1500 at 30 give (35000 +
// 45000) / 2000 = 40, and morale 40 with 80 gives 70.
TEST_F(CityTable, ReserveMergeAndUnrest) {
    EXPECT_EQ(MergeCityReserve(2, 500, 70, 40), 500);
    EXPECT_EQ(GetCityTraining(2), 70);
    EXPECT_EQ(GetCityMorale(2), 40);
    EXPECT_EQ(MergeCityReserve(2, 1500, 30, 80), 2000);
    EXPECT_EQ(GetCityTraining(2), 40);
    EXPECT_EQ(GetCityMorale(2), 70);
    SetCityReserve(2, 0);
    SetCityTraining(2, 9);
    // Merging nobody into an empty reserve leaves no head count to divide by; the old training of
    // 9 is reset to 0.
    EXPECT_EQ(MergeCityReserve(2, 0, 50, 50), 0);
    EXPECT_EQ(GetCityTraining(2), 0);

    // The plague flag is there to show that the end of the unrest removes the inciter but leaves
    // other flags alone. Counting down at 0 stays at 0.
    SetCityFlags(2, CityPlague);
    SetCityUnrestMonths(2, 3);
    SetCityInciter(2, 6);
    EXPECT_TRUE(IsCityIncitedBy(2, 6));
    EXPECT_FALSE(IsCityIncitedBy(2, 5));
    EXPECT_EQ(CountDownCityUnrest(2), 2);
    EXPECT_EQ(CountDownCityUnrest(2), 1);
    EXPECT_EQ(CountDownCityUnrest(2), 0);
    EXPECT_EQ(CountDownCityUnrest(2), 0);
    EXPECT_FALSE(IsCityIncitedBy(2, 6));
    EXPECT_TRUE(HasCityPlague(2));
}

// The total follows the officer list from the city's head to 0xFFFF. The smaller units are cut,
// not rounded: 15250 / 200 gives 76.
TEST_F(CityTable, TroopsAreTheServingOfficersSoldiers) {
    *CityServingHeadPtr(8) = 11;
    LinkOfficers(11, 12);
    LinkOfficers(12, 0xFFFF);
    SetOfficerSoldiers(11, 15000);
    SetOfficerSoldiers(12, 250);
    SetOfficerStatus(11, OfficerRuler);
    SetOfficerStatus(12, OfficerGeneral);
    EXPECT_EQ(GetCityTroops(8), 15250);
    EXPECT_EQ(GetCityTroopsHundreds(8), 152);
    EXPECT_EQ(GetCityTroopsPer200(8), 76);
    LinkOfficers(12, 11);  // a damaged list that loops still ends
    // Only a positive total is checked, since the sum depends on where the walk gives up.
    EXPECT_GT(GetCityTroops(8), 0);
}

TEST_F(CityTable, TablesRoundTrip) {
    // Each city gets values of its own, so a record read into the wrong place would show.
    for (int c = 1; c <= kCityCount; ++c) {
        CityState& s = CityStateOf(c);
        s.reserve = 100000u * static_cast<uint32_t>(c);
        s.traineeHead = static_cast<uint16_t>(c);
        s.inciter = static_cast<uint8_t>(c + 1);
        CityProfile& p = CityProfileOf(c);
        p.traits = static_cast<uint16_t>(0x100 | c);
        p.mapY = static_cast<uint16_t>(500 + c);
    }
    FileObject out = OpenScratch(FileOpenCreate);
    ASSERT_TRUE(WriteCityTables(out));
    // 47 states of 30 bytes make 1410 and 47 profiles of 32 bytes make 1504.
    EXPECT_EQ(out.GetSize(), 1410 + 1504);
    CloseFile(out.handle);
    // Resets the tables, so the values checked below can only come from the file.
    SetUp();
    FileObject in = OpenScratch(FileOpenRead);
    ASSERT_TRUE(ReadCityTables(in));
    CloseFile(in.handle);
    EXPECT_EQ(GetCityReserve(40), 4000000);
    EXPECT_EQ(GetCityTraineeHead(13), 13);
    EXPECT_EQ(GetCityInciter(47), 48);
    EXPECT_TRUE(HasCityMerchant(20));
    EXPECT_EQ(GetCityMapPos(9).y, 509);

    // The image holds both state records first and then both profiles, so the second city's state
    // starts one state size in and the first profile two state sizes in.
    uint8_t image[2 * kCityStateSize + 2 * kCityProfileSize] = {};
    image[24] = 5;                              // city 30's ruler
    image[kCityStateSize + 24] = 6;             // city 31's ruler
    image[2 * kCityStateSize + 30] = 0x01;      // city 30 is waterside
    CopyCityRecords(image, 30, 2);
    EXPECT_EQ(GetCityRuler(30), 5);
    EXPECT_EQ(GetCityRuler(31), 6);
    EXPECT_TRUE(IsWatersideCity(30));
    EXPECT_FALSE(IsWatersideCity(31));
}

}  // namespace
