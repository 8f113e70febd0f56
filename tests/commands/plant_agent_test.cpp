// Planting an agent on the tables: who can never get in, what a planted
// agent becomes, and the action that stays with the ruler who gave the
// order even when the agent goes over to another.
#include <gtest/gtest.h>

#include "commands/trade_patrol_command.h"
#include "data/city_table.h"
#include "data/current_ruler.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "world_fixture.h"

namespace {

// Ruler and lord carry the same number but are separate ids: kRuler indexes the ruler table, kLord
// the officer table. Officers added by a test must therefore stay clear of 1 to 3 as well as of
// kAgent.
constexpr int kRuler = 1, kLord = 1, kCity = 5, kAgent = 10;
constexpr int kOther = 2, kOtherLord = 2, kOtherCity = 6;
constexpr int kThird = 3, kThirdLord = 3, kThirdCity = 7;

class PlantAgentTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        MakeRuler(kRuler, kLord, kCity);
        MakeRuler(kOther, kOtherLord, kOtherCity);
        MakeRuler(kThird, kThirdLord, kThirdCity);
        MakeServing(kAgent, kRuler, kCity,
                    OfficerTraits{.war = 10, .intelligence = 10, .politics = 10, .charm = 10, .soldiers = 1000, .loyalty = 100});
        SetOfficerPostFlags(kAgent, PostSpecial);
        SetOfficerVigour(kAgent, 100);
        // All three rulers start with the same 3 actions, so a charge shows as a 2 on whichever
        // ruler paid it.
        SetRulerActions(kRuler, 3);
        SetRulerActions(kOther, 3);
        SetRulerActions(kThird, 3);
        CurrentRuler = kRuler;
    }
};

TEST_F(PlantAgentTest, AnAgentOfTopAbility96NeverGetsIn) {
    MakeServing(20, kRuler, kCity, OfficerTraits{.war = 96, .intelligence = 96, .politics = 96, .charm = 96, .loyalty = 100});
    for (int month = 0; month < 24; ++month) EXPECT_FALSE(PlantChance(20));
    // A failure is still an attempt that was made: he remains in kRuler's service, and his
    // experience stands at 100 afterwards.
    EXPECT_EQ(PlantAgent(kCity, kOtherCity, 20), PlantFailed);
    EXPECT_EQ(GetOfficerRuler(20), kRuler);
    EXPECT_EQ(GetOfficerExperience(20), 100);
}

TEST_F(PlantAgentTest, APlantedAgentIsFreeInTheTargetAndBoundToHisRuler) {
    // An assertion rather than an expectation, because every check below presumes that he gets in.
    ASSERT_TRUE(PlantChance(kAgent)) << "isqrt(12000 - 1250) = 103: he always gets in";
    EXPECT_EQ(PlantAgent(kCity, kOtherCity, kAgent), PlantPlanted);
    EXPECT_EQ(GetOfficerStatus(kAgent), OfficerFree);
    EXPECT_EQ(GetOfficerCity(kAgent), kOtherCity);
    // He no longer serves kRuler once he is free, so the bond is the one thing here that still
    // ties him to the ruler who sent him.
    EXPECT_TRUE(IsOfficerDevotedTo(kAgent, kRuler));
    EXPECT_EQ(GetCityReserve(kCity), 1000) << "his soldiers stay behind";
    // The order costs him 40 of the 100 vigour set in SetUp.
    EXPECT_EQ(GetOfficerVigour(kAgent), 60);
    EXPECT_EQ(GetRulerActions(kRuler), 2);
    EXPECT_TRUE(WorldIsConsistent());
}

// A devoted officer sent as an agent goes over to his bound ruler; the
// order was still given, and its ruler pays the action.
TEST_F(PlantAgentTest, ADevotedAgentDefectsAndTheOrderingRulerPays) {
    // The target is the city he is sent to, the city where he must end up. They differ in the
    // second row: sent to city 6 but bound to ruler 3, he ends in city 7. Ruler 4 is never given a
    // lord or a city, which makes the last row a failure.
    struct Case {
        const char* what;
        int bound, target;
        PlantOutcome outcome;
        int city;
    } const cases[] = {
        {"into the target, his bound ruler's", kOther, kOtherCity, PlantDefectedHere, kOtherCity},
        {"to his bound ruler's seat", kThird, kOtherCity, PlantDefectedHome, kThirdCity},
        {"a bound ruler without a city keeps him home", 4, kOtherCity, PlantFailed, kCity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh world, since the one before may have moved the agent to another
        // ruler and has spent an action.
        WorldTest::SetUp();
        SetUp();
        SetOfficerDevoted(kAgent);
        SetOfficerBoundRuler(kAgent, c.bound);
        EXPECT_EQ(PlantAgent(kCity, c.target, kAgent), c.outcome);
        EXPECT_EQ(GetOfficerRuler(kAgent), c.outcome == PlantFailed ? kRuler : c.bound);
        EXPECT_EQ(GetOfficerCity(kAgent), c.city);
        EXPECT_EQ(GetRulerActions(kRuler), 2);
        // Ruler 4 of the failing row was never given 3 actions, so only a ruler who gained the
        // agent is checked for having kept them.
        if (c.outcome != PlantFailed) {
            EXPECT_EQ(GetRulerActions(c.bound), 3);
        }
        EXPECT_TRUE(WorldIsConsistent());
    }
}

}  // namespace
