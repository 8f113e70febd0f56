// Every officer's month: wandering, training and coming home, recovery,
// the acted flag, agents and pledges, and the hunt for agents.
#include <gtest/gtest.h>

#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "events/officer_monthly_steps.h"
#include "events_fixture.h"

namespace {

// Each test calls MakeTwoRealms first and then adds officers by number to the cities it needs.
// Cities 4 and 5 go to neither ruler, and where chance decides a test tries a run of fixed seeds,
// so a failure can be repeated.
class OfficerMonthlySteps : public EventsTest {
protected:
    // Rulers 1 (cities 1 and 2) and 2 (city 3), the computer's, cities 1-5
    // on one road.
    void MakeTwoRealms() {
        LinkCityLine({1, 2, 3, 4, 5});
        MakeRuler(1, 1, 1);
        ChangeCityRuler(2, 1);
        MakeRuler(2, 2, 3);
    }
    // He serves whoever rules the city at the time of the call, so the realms must be set up
    // before. boundRuler is the one he secretly works for, and bondMonths is his count before the
    // month under test is run.
    static void MakeAgent(int officer, int city, int boundRuler, int bondMonths) {
        MakeServing(officer, GetCityRuler(city), city);
        SetOfficerDevoted(officer);
        SetOfficerBoundRuler(officer, boundRuler);
        SetOfficerBondMonths(officer, bondMonths);
    }
};

TEST_F(OfficerMonthlySteps, FreeOfficersWanderButTheDevotedStay) {
    MakeTwoRealms();
    MakeFree(10, 2);
    MakeFree(11, 2);
    SetOfficerDevoted(11);
    SetOfficerBoundRuler(11, 2);
    bool moved = false;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SetRandomSeed(seed);
        // Read anew for each seed, because the officer wanders on from wherever the last pass left
        // him.
        const int from = GetOfficerCity(10);
        WanderFreeOfficer(10);
        WanderFreeOfficer(11);
        const int to = GetOfficerCity(10);
        ASSERT_TRUE(to == from || GetCityNeighbour(from, 0) == to || GetCityNeighbour(from, 1) == to);
        // Staying put is allowed in each single month, so this remembers whether he ever left.
        // Without it a walk that never moves would pass.
        moved = moved || to != from;
        ASSERT_EQ(GetOfficerCity(11), 2);
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(IsOfficerFree(10));
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(OfficerMonthlySteps, TheActedFlagIsClearedForTheServingAndTheTrainees) {
    MakeTwoRealms();
    MakeServing(10, 1, 1);
    MakeTrainee(11, 1, 2);
    MakeFree(12, 4);
    MakeHidden(13, 4);
    // The flag is set for all five first, so that the two still set at the end were left alone by
    // the call.
    for (int o : {1, 10, 11, 12, 13}) SetOfficerActed(o);
    for (int o : {1, 10, 11, 12, 13}) ClearActedFlag(o);
    EXPECT_FALSE(HasOfficerActed(1));
    EXPECT_FALSE(HasOfficerActed(10));
    EXPECT_FALSE(HasOfficerActed(11));
    EXPECT_TRUE(HasOfficerActed(12)) << "a free officer's flag is not touched";
    EXPECT_TRUE(HasOfficerActed(13)) << "nor an undiscovered one's";
}

TEST_F(OfficerMonthlySteps, TheHealedRegainVigourInTheSameMonth) {
    MakeTwoRealms();
    MakeServing(10, 1, 1, {.war = 60, .intelligence = 60, .politics = 60, .charm = 20});
    MakeServing(11, 1, 1);
    SetOfficerInjury(10, 1);
    SetOfficerInjury(11, 2);
    SetOfficerVigour(10, 10);
    SetOfficerVigour(11, 10);
    RecoverOfficer(10);
    RecoverOfficer(11);
    EXPECT_EQ(GetOfficerInjury(10), 0);
    // The injury falls from 1 to 0 first, and then vigour gains 240 / 20 + 1 = 13, giving 23.
    // Charm is 20 to show that it is not among the four sixties: with it the sum would be 200 and
    // the result 21.
    EXPECT_EQ(GetOfficerVigour(10), 10 + (60 + 60 + 60 + 60) / 20 + 1);
    EXPECT_EQ(GetOfficerInjury(11), 1);
    EXPECT_EQ(GetOfficerVigour(11), 10) << "still injured";
    // Another gain of 13 would make 112, so this checks the cap at 100.
    SetOfficerVigour(10, 99);
    RecoverOfficer(10);
    EXPECT_EQ(GetOfficerVigour(10), 100);
}

TEST_F(OfficerMonthlySteps, APledgeLapsesInItsFourthMonth) {
    MakeTwoRealms();
    MakeServing(10, 1, 1, {.loyalty = 60});
    SetOfficerPledged(10);
    SetOfficerBoundRuler(10, 2);
    // From 2 the pledge survives one call and ends with the second, so both sides of the limit are
    // seen.
    SetOfficerBondMonths(10, 2);
    LapsePledge(10);
    EXPECT_TRUE(IsOfficerPledged(10));
    LapsePledge(10);
    EXPECT_FALSE(IsOfficerPledged(10));
    // 255 stands for no ruler. Flag, bound ruler and month count are all cleared together.
    EXPECT_EQ(GetOfficerBoundRuler(10), 255);
    EXPECT_EQ(GetOfficerBondMonths(10), 0);
    EXPECT_EQ(GetOfficerLoyalty(10), 60) << "his loyalty is not given back";
}

TEST_F(OfficerMonthlySteps, AnAgentDefectsAfterSixMonthsUnlessHeGovernsOrHisRulerIsGone) {
    MakeTwoRealms();
    MakeAgent(10, 2, 2, 6);   // the governor of city 2
    MakeAgent(11, 2, 2, 6);
    MakeAgent(12, 1, 4, 6);   // ruler 4 is no more
    MakeAgent(13, 1, 2, 5);
    // Nothing here names a governor outright; the test relies on officer 10 getting the post when
    // he is placed in city 2. If that changed, his staying would prove nothing, so the test stops
    // here.
    ASSERT_TRUE(IsOfficerGovernor(10));
    // On defecting he leaves these men to the reserve of city 2, the city he quits, and reaches
    // city 3 with none.
    SetOfficerSoldiers(11, 700);
    const int experience = GetOfficerExperience(11);
    for (int o : {10, 11, 12, 13}) RunDevotedAgent(o);
    EXPECT_EQ(GetOfficerRuler(10), 1) << "a governor agent keeps serving";
    EXPECT_EQ(GetOfficerRuler(11), 2);
    EXPECT_EQ(GetOfficerCity(11), 3);
    EXPECT_FALSE(HasOfficerActed(11));
    EXPECT_EQ(GetOfficerExperience(11), experience + 100);
    EXPECT_EQ(GetOfficerSoldiers(11), 0);
    EXPECT_EQ(GetCityReserve(2), 700);
    EXPECT_EQ(GetOfficerRuler(12), 1) << "nobody to defect to";
    EXPECT_EQ(GetOfficerRuler(13), 1) << "his sixth month has only begun";
    // The count goes from 5 to 6 in this call and he still stays, while officer 11, who began at
    // 6, has left. The count from before the month decides.
    EXPECT_EQ(GetOfficerBondMonths(13), 6);
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(OfficerMonthlySteps, ATraineeComesHomeToACityOfHisRuler) {
    MakeTwoRealms();
    MakeTrainee(10, 2, 5);
    SetOfficerTrainingMonths(10, 1);
    MakeTrainee(11, 2, 5);
    SetOfficerTrainingMonths(11, 1);
    // Home is the seat of his ruler.
    AdvanceTraining(10);
    // City 3 does not border city 5 on this road, so the way home needs no direct link.
    EXPECT_EQ(GetOfficerCity(10), 3);
    EXPECT_EQ(GetOfficerRuler(10), 2);
    EXPECT_EQ(GetOfficerStatus(10), OfficerGeneral);
    EXPECT_GE(GetOfficerExperience(10), 500);
    // A ruler left without a city has no home: the trainee goes free where
    // he is, never to city 255.
    ChangeCityRuler(3, 255);
    // Officer 11 was put in training while ruler 2 still held city 3, so the home has to be looked
    // up when the training ends, not when it begins.
    AdvanceTraining(11);
    EXPECT_TRUE(IsOfficerFree(11));
    EXPECT_EQ(GetOfficerCity(11), 5);
    EXPECT_EQ(RulerHomeCity(2), 255);
}

TEST_F(OfficerMonthlySteps, ACaughtAgentGoesHomeOrIsSentAway) {
    MakeTwoRealms();
    MakeServing(20, 1, 1, {.intelligence = 100});
    SetOfficerStatus(20, OfficerStrategist);
    MakeAgent(10, 1, 2, 6);
    bool caught = false;
    // A catch depends on the draw, so seeds are tried until one succeeds. The change of ruler is
    // the sign of it, as a caught agent whose ruler still has a seat goes over to him.
    for (uint32_t seed = 1; seed <= 40 && !caught; ++seed) {
        SetRandomSeed(seed);
        HuntSpiesInCity(1);
        caught = GetOfficerRuler(10) == 2;
    }
    EXPECT_TRUE(caught);
    EXPECT_EQ(GetOfficerCity(10), 3);
    MakeAgent(11, 1, 4, 6);  // his ruler is gone
    // Called directly, so no draw is involved. With no seat to go to, he turns free in the city
    // where he was found and loses his devotion.
    ExpelAgent(11);
    EXPECT_TRUE(IsOfficerFree(11));
    EXPECT_EQ(GetOfficerCity(11), 1);
    EXPECT_FALSE(IsOfficerDevoted(11));
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(OfficerMonthlySteps, TheWinOverTargetIsNeverTheAgentNorARuler) {
    MakeTwoRealms();
    // City 1 holds only ruler officer 1 and the agent himself, so whichever officer is picked in
    // the first loop would be a wrong one.
    MakeAgent(10, 1, 2, 0);
    SetOfficerIntelligence(10, 100);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SetRandomSeed(seed);
        TryWinOverOfficer(10);
    }
    EXPECT_FALSE(IsOfficerPledged(1));
    EXPECT_FALSE(IsOfficerPledged(10));
    // One proper target is added. That he is won over shows that the first loop stayed empty for
    // want of a target and not because the agent can win nobody.
    MakeServing(11, 1, 1, {.loyalty = 0, .compatibility = 75});
    for (uint32_t seed = 1; seed <= 40 && !IsOfficerPledged(11); ++seed) {
        SetRandomSeed(seed);
        TryWinOverOfficer(10);
    }
    EXPECT_TRUE(IsOfficerPledged(11));
    // The pledge goes to the ruler the agent is bound to, not to ruler 1, whom both officers
    // serve.
    EXPECT_EQ(GetOfficerBoundRuler(11), 2);
}

}  // namespace
