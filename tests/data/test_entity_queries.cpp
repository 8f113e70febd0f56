// The filtered officer, city and ruler queries and their picks.
#include "baselib/random.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/officer_lists.h"
#include "data/officer_moves.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "world_fixture.h"

namespace {

// Copies the entries up to the end mark, which is left out. An empty list gives an empty vector; a
// list without the mark would be read past its end.
std::vector<uint32_t> Entries(const uint32_t* list, uint32_t endMark) {
    std::vector<uint32_t> entries;
    while (*list != endMark) entries.push_back(*list++);
    return entries;
}

// Cities 1 - 2 - 3 - 4: ruler 1 (officer 10) holds 1 and 2, ruler 2
// (officer 20) holds 3, city 4 is vacant.
class EntityQueryTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LinkCityLine({1, 2, 3, 4});
        MakeRuler(1, 10, 1);
        ChangeCityRuler(2, 1);
        MakeRuler(2, 20, 3);
    }
};

// Officer 11 is reworked for each row. A row sets all of his state, so nothing carries over from
// the row before.
TEST_F(EntityQueryTest, OfficerFilterBits) {
    MakeServing(11, 1, 1);
    struct Case {
        const char* what;
        int status, rank;
        bool acted, governor;
        int posts;
        uint32_t mask;
        bool passes;
    };
    // Masks 63 and 31 differ only in 0x20, which turns away an officer who has acted; 0x2000 does
    // the same for a governor. Posts are asked for from bit 16 up: 0x040000 asks for 0x04, which
    // posts 0x05 contain, while 0x030000 asks for 0x03, which shares no bit with 0x20.
    const Case cases[] = {
        {"officer by 0x01", OfficerGeneral, 255, false, false, 0x20, 0x01, true},
        {"titled officer by 0x01", OfficerGeneral, 12, false, false, 0x20, 0x01, true},
        {"titled strategist by 0x04", OfficerStrategist, 12, false, false, 0x20, 0x04, true},
        {"strategist by 0x01", OfficerStrategist, 255, false, false, 0x20, 0x01, false},
        {"acted excluded", OfficerGeneral, 255, true, false, 0x20, 63, false},
        {"acted allowed", OfficerGeneral, 255, true, false, 0x20, 31, true},
        {"governor excluded", OfficerGeneral, 255, false, true, 0x20, 0x2000 | 31, false},
        {"governor by 0x08", OfficerGeneral, 255, false, true, 0x20, 0x08, true},
        {"post required, held", OfficerGeneral, 255, false, false, 0x05, 0x040000 | 31, true},
        {"post required, missing", OfficerGeneral, 255, false, false, 0x20, 0x030000 | 31, false},
        {"free by 0x40", OfficerFree, 255, false, false, 0x20, 0x40, true},
        {"free not serving", OfficerFree, 255, false, false, 0x20, 31, false},
        {"hidden by 0x80", OfficerUndiscovered, 255, false, false, 0x20, 0x80, true},
        {"trainee by 0x400", OfficerInTraining, 255, false, false, 0x20, 0x400, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetOfficerStatus(11, c.status);
        SetOfficerRank(11, c.rank);
        if (c.acted) SetOfficerActed(11); else ClearOfficerActed(11);
        if (c.governor) SetOfficerGovernor(11); else ClearOfficerGovernor(11);
        AssignOfficerPosts(11, c.posts);
        EXPECT_EQ(OfficerMatchesFilter(11, c.mask), c.passes);
    }
    EXPECT_TRUE(OfficerMatchesFilter(10, 0x10));
    // The mask comes to 0x1017. It still holds 0x10, which let the ruler through above, so 0x1000
    // must outweigh it.
    EXPECT_FALSE(OfficerMatchesFilter(10, 0x101F & ~0x08u));
}

TEST_F(EntityQueryTest, CityOfficersWithCountsAndPicks) {
    for (int officer : {11, 12, 13}) {
        OfficerTraits traits;
        traits.fame = officer == 12 ? 100 : 500;
        MakeServing(officer, 1, 1, traits);
    }
    MakeFree(30, 1);
    // Without an output list the query still counts: the ruler and his three officers. Free
    // officer 30 needs the 0x40 added below.
    EXPECT_EQ(ListCityOfficers(31, 1, nullptr), 4);
    uint32_t list[402];
    EXPECT_EQ(ListCityOfficers(0x40 | 31, 1, list), 5);
    EXPECT_EQ(Entries(list, 0xFFFF), (std::vector<uint32_t>{10, 11, 12, 13, 30}));
    EXPECT_EQ(ListCityOfficers(31, 255, list), 0);

    auto fame = [](int officer) { return static_cast<uint32_t>(GetOfficerFame(officer)); };
    // 0x100 asks for the lowest score alone: 12 wins with 100 against 500, and the highest pick is
    // reset to 0xFFFF.
    EXPECT_EQ(SelectCityOfficers(0x10F, 1, fame, list), 3);  // officer 10 has no fame
    EXPECT_EQ(QueryPicks.lowestOfficer, 12u);
    EXPECT_EQ(QueryPicks.highestOfficer, 0xFFFFu);
    // 0x200 is the mirror case. Officers 11 and 13 tie at 500, so either may be picked.
    SelectCityOfficers(0x20F, 1, fame, nullptr);
    EXPECT_EQ(QueryPicks.lowestOfficer, 0xFFFFu);
    EXPECT_TRUE(QueryPicks.highestOfficer == 11 || QueryPicks.highestOfficer == 13);
}

TEST_F(EntityQueryTest, AScoreFunctionMayMoveTheOfficer) {
    for (int officer : {11, 12, 13}) MakeServing(officer, 1, 1);
    uint32_t list[402];
    int count = SelectCityOfficers(1, 1, [](int officer) -> uint32_t {
        // Dismissing relinks the officer into city 2's free list in the middle of the query. A
        // walk that read his link only after scoring him would leave city 1's list, so 12 and 13
        // could be missed.
        DismissOfficer(officer, 2);
        return 1;
    }, list);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(FreeList(2), (std::vector<int>{11, 12, 13}));
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(EntityQueryTest, EqualScoresAreSettledByACoinFlip) {
    MakeServing(11, 1, 1);
    MakeServing(12, 1, 1);
    int later = 0;
    constexpr int kTrials = 400;
    for (int trial = 0; trial < kTrials; ++trial) {
        SelectCityOfficers(0x101, 1, [](int) -> uint32_t { return 7; }, nullptr);
        if (QueryPicks.lowestOfficer == 12) ++later;
    }
    // A fair coin gives about 200 of 400, with a standard deviation of 10. The bounds 160 and 240
    // lie four deviations out, while a fixed choice would give 0 or 400.
    EXPECT_GT(later, kTrials * 2 / 5);
    EXPECT_LT(later, kTrials * 3 / 5);
}

TEST_F(EntityQueryTest, CityFilters) {
    CityProfileOf(4).traits = CityMerchant;
    uint32_t list[48];
    struct Case {
        const char* what;
        uint32_t mask;
        int reference;
        std::vector<uint32_t> cities;
    };
    // The reference is a city, and its ruler decides what counts as own or other; 255 means none,
    // so 0x01 finds nothing. Vacant city 4 is not another ruler's under 0x02, but passes once 0x20
    // is set.
    const Case cases[] = {
        {"own cities", 0x01, 1, {1, 2}},
        {"other rulers", 0x02, 2, {3}},
        {"no reference", 0x01, 255, {}},
        {"vacant", 0x04, 255, {4, 5, 6}},  // and the rest
        {"adjacent", 0x08 | 0x20, 2, {1, 3}},
        {"adjacent of another ruler", 0x08 | 0x02, 2, {3}},
        {"own route", 0x100 | 0x20, 1, {1, 2}},
        {"attackable", 0x200, 2, {3}},
        {"merchant", 0x4000 | 0x20, 255, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int count = ListCitiesFromCity(c.mask, c.reference, list);
        std::vector<uint32_t> got = Entries(list, 255);
        // All cities but 1, 2 and 3 are vacant, so the count is checked in full and only the first
        // three entries are compared.
        if (c.mask == 0x04) {
            EXPECT_EQ(count, kCityCount - 3);
            got.resize(3);
        }
        EXPECT_EQ(got, c.cities);
    }
    // For a ruler, the neighbours of all his cities count: 1 and 2 touch 1, 2 and 3, and only 3
    // has another ruler.
    EXPECT_EQ(ListCitiesForRuler(0x08 | 0x02, 1, list), 1);
    EXPECT_EQ(list[0], 3u);
    // City 3 borders both 2 and 4, but vacant city 4 is no target.
    EXPECT_EQ(ListCitiesForRuler(0x200, 2, list), 1);
    EXPECT_EQ(list[0], 2u);
    // Cities 1 and 2 tie at 5 and the others score 0, so the highest pick may be either of the
    // two.
    SelectCities(0x01 | 0x20 | 0xC0, [](int city) { return city <= 2 ? 5u : 0u; }, list);
    EXPECT_NE(QueryPicks.lowestCity, 255u);
    EXPECT_LE(QueryPicks.highestCity, 2u);
}

TEST_F(EntityQueryTest, RulerFilters) {
    MakeRuler(3, 30, 4);
    SetAllianceMonths(1, 3, 6);
    uint32_t list[22];
    struct Case {
        uint32_t mask;
        int reference;
        std::vector<uint32_t> rulers;
    };
    // Without a reference nobody is an ally (0x02) and everybody passes as not allied (0x10). With
    // one, the reference ruler himself is left out. Under 0x100 ruler 2 has both others as
    // neighbours, since his city 3 lies between 2 and 4.
    const Case cases[] = {
        {0, 255, {1, 2, 3}},
        {0x02, 255, {}},
        {0x10, 255, {1, 2, 3}},
        {0x02, 1, {3}},
        {0x10, 1, {2}},
        {0x100, 2, {1, 3}},
        {0x100 | 0x10, 2, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask << " reference " << c.reference);
        ListRulersFromRuler(c.mask, c.reference, list);
        EXPECT_EQ(Entries(list, 255), c.rulers);
    }
    // 0x01 turns the list to the ruler numbers not in play; with 1 to 3 taken, it starts at 4.
    EXPECT_EQ(ListRulers(0x01, list), kRulerCount - 3);
    EXPECT_EQ(list[0], 4u);
}

TEST_F(EntityQueryTest, DevotedOfficersOfACity) {
    MakeServing(11, 1, 1);
    MakeFree(30, 1);
    MakeFree(31, 1);
    for (int officer : {11, 30}) {
        // The binding counts, not the service: 11 serves ruler 1 but is listed for ruler 2, next
        // to the free officer 30.
        SetOfficerBoundRuler(officer, 2);
        SetOfficerDevoted(officer);
    }
    SetOfficerBoundRuler(31, 1);
    SetOfficerDevoted(31);
    uint32_t list[402];
    EXPECT_EQ(ListDevotedOfficers(1, 2, list), 2);
    EXPECT_EQ(Entries(list, 0xFFFF), (std::vector<uint32_t>{11, 30}));
    // 255 stands for any ruler, which adds 31, bound to ruler 1.
    EXPECT_EQ(ListDevotedOfficers(1, 255, list), 3);
}

}  // namespace
