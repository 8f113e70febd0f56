// Sending an officer away to train: who may go, what he leaves behind,
// and the devoted officer who goes over to his bound ruler instead.
#include <gtest/gtest.h>

#include "commands/trade_patrol_command.h"
#include "data/city_table.h"
#include "data/current_ruler.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "world_fixture.h"

namespace {

// Sending an officer off has two endings, and the tests check who qualifies and then each ending
// in turn. Normally he becomes a trainee of his city; a devoted officer with a bound ruler changes
// sides instead. Both leave his soldiers in the city's reserve and cost the ruler one action.
constexpr int kRuler = 1, kLord = 1, kCity = 5, kOfficer = 10;
// The second ruler is there to receive the devoted officer, so he needs a city of his own.
constexpr int kOther = 2, kOtherLord = 2, kOtherCity = 6;

class OfficerTrainingTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        MakeRuler(kRuler, kLord, kCity);
        MakeRuler(kOther, kOtherLord, kOtherCity);
        MakeServing(kOfficer, kRuler, kCity, OfficerTraits{.soldiers = 3000, .training = 50, .morale = 50, .loyalty = 100});
        SetOfficerPostFlags(kOfficer, PostSpecial);
        SetOfficerVigour(kOfficer, 100);
        SetRulerActions(kRuler, 3);
        CurrentRuler = kRuler;
    }
};

TEST_F(OfficerTrainingTest, OnlyAFullyLoyalRestedOfficerWithoutAPostMayGo) {
    // The rows sit on either side of each limit: loyalty must be 100 and vigour at least 80, and
    // the special post counts as having none.
    struct Case {
        const char* what;
        int loyalty, vigour, post;
        bool listed;
    } const cases[] = {
        {"loyalty 100, vigour 80", 100, 80, PostSpecial, true},
        {"loyalty 99", 99, 100, PostSpecial, false},
        {"vigour 79", 100, 79, PostSpecial, false},
        {"a post of his own", 100, 100, PostDomestic, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetOfficerLoyalty(kOfficer, c.loyalty);
        SetOfficerVigour(kOfficer, c.vigour);
        AssignOfficerPosts(kOfficer, c.post);
        // With no list to fill, the call just counts, and this officer is the only one who could
        // qualify.
        EXPECT_EQ(ListTrainingCandidates(kRuler, false, nullptr) == 1, c.listed);
    }
    EXPECT_FALSE(IsTrainingCandidate(kLord)) << "the ruler himself never goes";
}

TEST_F(OfficerTrainingTest, HeLeavesHisSoldiersAndGoesForTwelveMonths) {
    EXPECT_TRUE(SendToTraining(kOfficer));
    EXPECT_EQ(GetOfficerSoldiers(kOfficer), 0);
    EXPECT_EQ(GetCityReserve(kCity), 3000);
    // Leaving takes 80 vigour, which matches the least a candidate must have, so it cannot fall
    // below 0.
    EXPECT_EQ(GetOfficerVigour(kOfficer), 20);
    EXPECT_EQ(GetOfficerTrainingMonths(kOfficer), 12);
    EXPECT_EQ(TraineeList(kCity), std::vector<int>{kOfficer});
    EXPECT_EQ(GetRulerActions(kRuler), 2);
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(OfficerTrainingTest, ADevotedOfficerGoesOverToHisBoundRulerInstead) {
    SetOfficerDevoted(kOfficer);
    SetOfficerBoundRuler(kOfficer, kOther);
    // Read before the call, because the change of sides adds 100 to it.
    const int experience = GetOfficerExperience(kOfficer);
    // False means that he did not go to train, not that nothing happened: he now serves in the
    // other ruler's city, and the action is spent all the same.
    EXPECT_FALSE(SendToTraining(kOfficer));
    EXPECT_EQ(GetOfficerRuler(kOfficer), kOther);
    EXPECT_EQ(GetOfficerCity(kOfficer), kOtherCity);
    EXPECT_EQ(GetOfficerExperience(kOfficer), experience + 100);
    EXPECT_EQ(GetCityReserve(kCity), 3000);
    EXPECT_EQ(GetRulerActions(kRuler), 2);
    EXPECT_TRUE(WorldIsConsistent());
}

}  // namespace
