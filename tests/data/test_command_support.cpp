// The able officers, the route lists, the governors and the advisers that
// the commands share.
#include <algorithm>
#include <vector>

#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/command_support.h"
#include "data/game_state.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/route_tables.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "data/world_hooks.h"
#include "world_fixture.h"

namespace {

using CommandSupportTest = WorldTest;

std::vector<int> Ids(const uint32_t* list, uint32_t end) {
    std::vector<int> ids;
    for (int i = 0; list[i] != end; ++i) ids.push_back(static_cast<int>(list[i]));
    return ids;
}

TEST_F(CommandSupportTest, AbleOfficersByVigourPostAndAction) {
    LinkCityLine({1, 2});
    MakeRuler(1, 10, 1);
    MakeServing(11, 1, 1);
    MakeServing(12, 1, 1);
    MakeServing(13, 1, 1);
    MakeServing(14, 1, 2);
    for (int o : {10, 11, 12, 13, 14}) SetOfficerVigour(o, 50);
    SetOfficerVigour(11, 10);
    AssignOfficerPosts(12, PostDomestic);
    SetOfficerActed(13);

    struct Case {
        int cost, posts;
        std::vector<int> listed;
        std::vector<int> tired;
    };
    const Case cases[] = {
        {20, 63, {10, 12}, {}},
        {0x8014, 63, {10, 11, 12}, {11}},  // short of vigour, listed but marked
        {20, PostDomestic, {12}, {}},
        {0, 0, {}, {}},  // a mask of no post takes nobody
    };
    for (const Case& c : cases) {
        uint32_t out[kOfficerCount + 1];
        EXPECT_EQ(ListAbleCityOfficers(1, c.cost, c.posts, out), static_cast<int>(c.listed.size())) << c.cost;
        EXPECT_EQ(Ids(out, 0xFFFF), c.listed) << c.cost;
        for (int o : c.listed) {
            const bool tired = std::find(c.tired.begin(), c.tired.end(), o) != c.tired.end();
            EXPECT_EQ(TestOfficerCareerFlags(o, CareerTired), tired) << c.cost << " officer " << o;
        }
    }
    uint32_t realm[kOfficerCount + 1];
    EXPECT_EQ(ListAbleRulerOfficers(1, 20, 63, realm), 3);
    EXPECT_EQ(Ids(realm, 0xFFFF), (std::vector<int>{10, 12, 14}));
    // The extra filter has the last word.
    EXPECT_EQ(SelectAbleCityOfficers(1, 20, 63, [](int o) -> uint32_t { return o == 12; }, nullptr), 1);
}

TEST_F(CommandSupportTest, ChargingSpendsVigourAndMarksTheAction) {
    LinkCityLine({1, 2});
    MakeRuler(1, 10, 1);
    MakeServing(11, 1, 1);
    SetOfficerVigour(11, 15);
    SetOfficerExperience(11, 59990);
    ChargeOfficer(11, 20, 30);
    EXPECT_EQ(GetOfficerVigour(11), 0);
    EXPECT_TRUE(HasOfficerActed(11));
    EXPECT_EQ(GetOfficerExperience(11), 60000);
    EXPECT_EQ(ListAbleCityOfficers(1, 0, 63, nullptr), 1);  // only the ruler is left
}

// 1 (ruler 1) - 2 (ruler 1) - 3 (ruler 2) - 4 (ruler 3); 5 (ruler 4) has no road.
class RealmRoutesTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LinkCityLine({1, 2, 3, 4});
        MakeRuler(1, 10, 1);
        ChangeCityRuler(2, 1);
        MakeRuler(2, 20, 3);
        MakeRuler(3, 30, 4);
        MakeRuler(4, 40, 5);
    }
};

TEST_F(RealmRoutesTest, TargetsBasesAndLinkedCities) {
    uint32_t out[kCityCount + 1];
    EXPECT_EQ(ListAttackTargets(1, out), 1);
    EXPECT_EQ(Ids(out, 255), (std::vector<int>{3}));
    EXPECT_EQ(ListAttackableRulers(2, out), 2);
    EXPECT_EQ(Ids(out, 255), (std::vector<int>{1, 3}));
    EXPECT_EQ(ListAttackBases(1, 3, out), 2);  // the road from 1 runs through 2
    EXPECT_EQ(Ids(out, 255), (std::vector<int>{1, 2}));
    EXPECT_EQ(ListAttackBases(1, 4, out), 0);
    EXPECT_EQ(ListLinkedOwnCities(1, out), 2);
    EXPECT_EQ(Ids(out, 255), (std::vector<int>{1, 2}));
    EXPECT_EQ(ListAttackTargets(4, out), 0);  // the city without a road
    EXPECT_EQ(ListAttackTargets(5, out), 0);  // a ruler without cities

    SetAllianceMonths(1, 2, 12);
    EXPECT_EQ(ListAttackTargets(1, nullptr), 0);
}

TEST_F(RealmRoutesTest, AlliesJoinAnAttackFromTheirOwnCities) {
    // Ruler 3 allied with ruler 1 stands beyond ruler 2's city 3.
    SetAllianceMonths(1, 3, 12);
    uint32_t out[kCityCount + 1];
    EXPECT_EQ(ListAllJoinCities(1, 3, out), 1);
    EXPECT_EQ(Ids(out, 255), (std::vector<int>{4}));
    EXPECT_EQ(GetCityDistance(4, 3, AlliedRoute), 1);
    EXPECT_EQ(ListJoiningAllies(1, 3, out), 1);
    EXPECT_EQ(Ids(out, 255), (std::vector<int>{3}));
    EXPECT_EQ(ListJoinCities(1, 4, 3, nullptr), 0);  // ruler 4 is no ally
    EXPECT_EQ(ListJointTargets(1, out), 1);
    EXPECT_EQ(Ids(out, 255), (std::vector<int>{3}));
}

TEST_F(CommandSupportTest, ReliefComesFromAtMostFiveStepsAway) {
    // 1, 2 (ruler 1), then ruler 2's cities 3..8 along one road.
    LinkCityLine({1, 2, 3, 4, 5, 6, 7, 8});
    MakeRuler(1, 10, 1);
    ChangeCityRuler(2, 1);
    MakeRuler(2, 20, 3);
    for (int c : {4, 5, 6, 7, 8}) ChangeCityRuler(c, 2);
    SetAllianceMonths(1, 2, 12);
    SetAlliedDistance(6, 1, 99, AlliedRoute);
    SetAlliedDistance(8, 1, 99, AlliedRoute);

    uint32_t out[kCityCount + 1];
    EXPECT_EQ(ListAllReliefCities(1, out), 4);
    EXPECT_EQ(Ids(out, 255), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(GetCityDistance(6, 1, AlliedRoute), 5);
    EXPECT_EQ(GetCityDistance(8, 1, AlliedRoute), 99);  // seven steps: left as it was
    EXPECT_EQ(ListReliefAllies(1, out), 1);
    EXPECT_EQ(Ids(out, 255), (std::vector<int>{2}));
    EXPECT_EQ(ListReliefCities(3, 1, nullptr), 0);  // only ruler 3's help asked for
}

TEST_F(CommandSupportTest, GovernorsOfComputerAndPersonCities) {
    LinkCityLine({1, 2});
    MakeRuler(1, 10, 1);
    ChangeCityRuler(2, 1);
    MakeServing(11, 1, 2, {.loyalty = 60});
    MakeServing(12, 1, 2, {.loyalty = 90});
    MakeServing(13, 1, 2, {.loyalty = 70});
    EXPECT_EQ(AppointCityGovernor(2), 12);
    EXPECT_EQ(ServingList(2).front(), 12);
    EXPECT_TRUE(IsOfficerGovernor(12));
    EXPECT_EQ(AppointCityGovernor(1), 10);  // the ruler keeps his own city

    // A person's city: the person chooses; the caller's own list of the
    // city's officers is left alone while the chooser sorts its copy.
    SetPlayerControl(1);
    static std::vector<int> offered;
    GetWorldHooks().chooseGovernor = [](int city, uint32_t* officers) {
        EXPECT_EQ(city, 2);
        offered = Ids(officers, 0xFFFF);
        std::swap(officers[0], officers[2]);
        return 13;
    };
    uint32_t walking[kOfficerCount + 1];
    ListCityOfficers(31, 2, walking);
    const std::vector<int> before = Ids(walking, 0xFFFF);
    EXPECT_EQ(AppointCityGovernor(2), 13);
    EXPECT_EQ(Ids(walking, 0xFFFF), before);
    EXPECT_EQ(offered, before);
    EXPECT_EQ(ServingList(2).front(), 13);
    EXPECT_TRUE(IsOfficerGovernor(13));
    EXPECT_FALSE(IsOfficerGovernor(12));

    // Nobody chosen: the head stays, without the flag.
    GetWorldHooks().chooseGovernor = [](int, uint32_t*) { return 0xFFFF; };
    EXPECT_EQ(AppointCityGovernor(2), 0xFFFF);
    EXPECT_EQ(ServingList(2).front(), 13);
    EXPECT_FALSE(IsOfficerGovernor(13));
    EXPECT_EQ(AppointCityGovernor(5), 0xFFFF);  // a city without officers
}

TEST_F(CommandSupportTest, KinOfTheLordComesFirstAmongGovernors) {
    LinkCityLine({1, 2});
    MakeRuler(1, 10, 1);
    ChangeCityRuler(2, 1);
    MakeServing(11, 1, 2, {.fame = 1000, .loyalty = 100});
    MakeServing(12, 1, 2, {.loyalty = 40});
    ClearStartOptionFlag(0x01);  // kinship counts
    SetOfficerKinGroup(10, 5);
    SetOfficerKinGroup(12, 5);
    EXPECT_EQ(GovernorScore(12), 1000u + 40u + 25u);
    EXPECT_EQ(PickBestGovernor(2, nullptr), 12);
}

// How often an adviser is right: below the threshold of his intelligence
// on the month's draw for the question.
TEST_F(CommandSupportTest, AdvisersAreRightBelowTheirThreshold) {
    MakeRuler(1, 10, 1);
    SetYear(190);
    SetMonth(3);
    SetMonthSeed(12345);
    struct Case {
        int intelligence, person, threshold;
    };
    const Case cases[] = {{30, 0, 499}, {50, 0, 499}, {70, 0, 599}, {90, 0, 849}, {100, 0, 989}, {20, 44, 999}};
    for (const Case& c : cases) {
        SetOfficerIntelligence(10, c.intelligence);
        GetOfficerProfileRecord(10).person = static_cast<uint16_t>(c.person);
        int rightSeen = 0, wrongSeen = 0;
        for (int topic = 0; topic < 400; ++topic) {
            const bool right = MonthSeededValue(1000, 10, topic) < c.threshold;
            const int yesNo = AdviseYesNo(10, topic, 1);
            EXPECT_EQ(yesNo, right ? 1 : 0) << c.intelligence << " topic " << topic;
            const int choice = AdviseChoice(10, topic, 5, 3);
            EXPECT_EQ(choice == 3, right) << c.intelligence << " topic " << topic;
            EXPECT_GE(choice, 0);
            EXPECT_LT(choice, 5);
            (right ? rightSeen : wrongSeen)++;
            EXPECT_EQ(AdviseYesNo(10, topic, 1), yesNo);  // the same all month
        }
        EXPECT_GT(rightSeen, 0) << c.intelligence;
        if (c.person != 44) {
            EXPECT_GT(wrongSeen, 0) << c.intelligence;
        }
    }
    EXPECT_EQ(AdviseYesNo(0xFFFF, 7, 1), 1);
    EXPECT_EQ(AdviseChoice(10, 7, 0, 0), 0);  // no answers to choose from
}

}  // namespace
