// The move command's lists and the move itself, and who may be appointed
// to a post in which month.
#include <gtest/gtest.h>

#include <vector>

#include "commands/appointment_command.h"
#include "commands/move_command.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/route_tables.h"
#include "data/ruler_table.h"
#include "world_fixture.h"

namespace {

// Two fixtures share these cities and the list reader. The move tests lay four cities in a line,
// two owned, one vacant and one foreign, then check which destinations and officers are offered
// before making a move. The appointment tests ask the filter of a post for its candidates while
// the month and the months played change.
constexpr int kRuler = 1, kLord = 1, kHome = 5, kSecond = 6, kVacant = 7, kForeign = 8;

// Reads up to the end mark, 255 for cities or 0xFFFF for officers. There is no other bound, so the
// list must carry its mark.
std::vector<int> Listed(const uint32_t* list, uint32_t end) {
    std::vector<int> out;
    for (int i = 0; list[i] != end; ++i) out.push_back(static_cast<int>(list[i]));
    return out;
}

class MoveTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LinkCityLine({kHome, kSecond, kVacant, kForeign});
        MakeRuler(kRuler, kLord, kHome);
        MakeRuler(2, 50, kForeign);
        LinkRulerCity(kRuler, kSecond);
        MakeServing(10, kRuler, kHome);
        MakeServing(11, kRuler, kHome);
        MakeServing(12, kRuler, kSecond);
        for (int officer : {kLord, 10, 11, 12}) SetOfficerVigour(officer, 100);
        // A move costs 25 vigour, so 24 makes officer 11 the one who is one point short.
        SetOfficerVigour(11, 24);
        SetRulerActions(kRuler, 3);
        // Comes after the cities are linked, because the distances are worked out from those
        // links.
        RebuildDistanceTables();
    }
};

TEST_F(MoveTest, DestinationsAreOwnOrVacantCitiesReachedThroughOwnCities) {
    const uint32_t sources[] = {kHome, kSecond, 255};
    uint32_t out[48];
    // With two sources, each is also a destination for the other, so both are listed. From the
    // home city alone it drops out, and the vacant city is still reached through the second one.
    ListMoveDestinations(kRuler, sources, out);
    EXPECT_EQ(Listed(out, 255), (std::vector<int>{kHome, kSecond, kVacant}));
    ListMoveDestinationsFrom(kHome, out);
    EXPECT_EQ(Listed(out, 255), (std::vector<int>{kSecond, kVacant}));
}

// Those short of vigour are listed, unchoosable; the destination's own
// officers are not offered.
TEST_F(MoveTest, TheOfficersOfferedComeFromTheOtherSources) {
    const uint32_t sources[] = {kHome, kSecond, 255};
    uint32_t out[401];
    // The home city offers the ruler's own officer, 10 and 11, which makes three. Without the
    // tired 11 there are two.
    EXPECT_EQ(ListMovableOfficers(kSecond, sources, true, out), 3);
    EXPECT_EQ(Listed(out, 0xFFFF).size(), 3u);
    EXPECT_EQ(ListMovableOfficers(kSecond, sources, false, out), 2);
    EXPECT_EQ(ListMovableOfficers(kHome, sources, false, out), 1);
    EXPECT_EQ(out[0], 12u);
}

TEST_F(MoveTest, AnOfficerMovedIntoAVacantCityTakesItAndGovernsIt) {
    const uint32_t movers[] = {12, 0xFFFF};
    // The move itself hands over the city: nobody claims it for the ruler or names a governor
    // first.
    MoveOfficers(kVacant, movers);
    EXPECT_EQ(GetCityRuler(kVacant), kRuler);
    EXPECT_EQ(GetCityGovernor(kVacant), 12);
    EXPECT_EQ(GetOfficerVigour(12), 75);
    EXPECT_TRUE(HasOfficerActed(12));
    EXPECT_EQ(GetRulerActions(kRuler), 2);
    EXPECT_TRUE(WorldIsConsistent());
}

class AppointmentTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        MakeRuler(kRuler, kLord, kHome);
        MakeServing(10, kRuler, kHome);
        MakeServing(11, kRuler, kHome);
        AssignOfficerPosts(kLord, PostMilitary);
        AssignOfficerPosts(10, PostDomestic);
        AssignOfficerPosts(11, PostSpecial);  // no post
    }
    std::vector<int> Candidates(int post) {
        uint32_t out[401];
        ListRulerOfficers(GetAppointFilter(post), kRuler, out);
        return Listed(out, 0xFFFF);
    }
};

TEST_F(AppointmentTest, OnlyTheTurnOfTheYearLetsAPostChange) {
    // Five months played keeps the early part of the game, tested at the end, from opening the
    // posts.
    GameState.monthsPlayed = 5;
    SetMonth(4);
    EXPECT_EQ(Candidates(0), std::vector<int>{11});
    EXPECT_EQ(Candidates(2), std::vector<int>{11});
    SetMonth(1);
    // Officer 10 already holds a post, so he joins the list for post 0 in January but not in
    // April. Post 2 stays closed to him even then, and post 5 lists him while leaving out 11, who
    // has none.
    EXPECT_EQ(Candidates(0), (std::vector<int>{10, 11}));
    EXPECT_EQ(Candidates(2), std::vector<int>{11});
    EXPECT_EQ(Candidates(5), std::vector<int>{10});
    SetMonth(4);
    // April again, but with one month played the list is as open as in January.
    GameState.monthsPlayed = 1;
    EXPECT_EQ(Candidates(0), (std::vector<int>{10, 11}));
}

}  // namespace
