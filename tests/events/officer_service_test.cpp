// Sages and deserters leaving, free officers offering service or going to
// the ruler they are devoted to, and the healers.
#include <gtest/gtest.h>

#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/item_table.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/ruler_fall.h"
#include "data/ruler_table.h"
#include "events/officer_service.h"
#include "events_fixture.h"
#include "table_fixture.h"

namespace {

// MakeTwoRealms links no roads here, unlike a map made for wandering. Ruler 1 is the one who
// receives offers or loses officers, and ruler 2 is mostly the one others are devoted to.
class OfficerService : public EventsTest {
protected:
    // Rulers 1 (cities 1 and 2) and 2 (city 3), both the computer's.
    void MakeTwoRealms() {
        MakeRuler(1, 1, 1);
        ChangeCityRuler(2, 1);
        MakeRuler(2, 2, 3);
    }
};

TEST_F(OfficerService, AComputerRulerTakesOrRefusesAnOfferByTheRule) {
    struct Case {
        const char* what;
        int boundRuler;        // 0 not devoted
        int devotedServing;    // officers of ruler 1 devoted elsewhere
        bool kinOfBoundRuler;
        int war;               // the top ability
        int joined;
    };
    // Each refusal has a single ground: three agents with war 10, kinship with only two agents, or
    // war 96 with neither. The last row has all three grounds and still joins, so a bound ruler
    // who is gone must outweigh them.
    const Case cases[] = {
        {"not devoted", 0, 0, false, 50, 1},
        {"devoted to the ruler", 1, 0, false, 99, 1},
        {"the ruler keeps 3 agents", 2, 3, false, 10, 0},
        {"kin of his bound ruler", 2, 0, true, 10, 0},
        {"too able to be trusted", 2, 0, false, 96, 0},
        {"his bound ruler is gone", 3, 3, true, 99, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole test, so without this the officers placed or taken on in
        // one case would count in the next.
        ResetWorld();
        ClearStartOptionFlag(0xFF);
        MakeTwoRealms();
        for (int k = 0; k < c.devotedServing; ++k) {
            MakeServing(20 + k, 1, 1);
            SetOfficerDevoted(20 + k);
            SetOfficerBoundRuler(20 + k, 2);
        }
        MakeFree(10, 1, {.war = c.war, .intelligence = 10, .politics = 10, .charm = 10});
        if (c.boundRuler != 0) {
            SetOfficerDevoted(10);
            SetOfficerBoundRuler(10, c.boundRuler);
        }
        if (c.kinOfBoundRuler) {
            SetOfficerKinGroup(10, 7);
            SetOfficerKinGroup(2, 7);
        }
        // A refusal has to hold for all 20 seeds, since a single draw could hide a chance of
        // joining. A refused officer stays free, so he can offer himself again.
        for (uint32_t seed = 1; c.joined == 0 && seed <= 20; ++seed) {
            SetRandomSeed(seed);
            ASSERT_EQ(OfferService(10, 1), 0);
        }
        if (c.joined == 1) {
            EXPECT_EQ(OfferService(10, 1), 1);
            EXPECT_EQ(GetOfficerRuler(10), 1);
            EXPECT_EQ(GetOfficerCity(10), 1);
            EXPECT_FALSE(IsOfficerFree(10));
        }
        EXPECT_TRUE(WorldIsConsistent());
    }
}

TEST_F(OfficerService, ADevotedFreeOfficerGoesToHisRulerOrStaysWhenItIsGone) {
    MakeTwoRealms();
    // In a vacant city he travels to the seat of his bound ruler.
    MakeFree(10, 5);
    SetOfficerDevoted(10);
    SetOfficerBoundRuler(10, 2);
    ConsiderFreeOfficer(10, 5);
    EXPECT_EQ(GetOfficerRuler(10), 2);
    EXPECT_EQ(GetOfficerCity(10), 3);
    EXPECT_EQ(GetOfficerLoyalty(10), 100);
    // Once he serves the ruler he was devoted to, the devotion is used up and shows as loyalty 100
    // instead.
    EXPECT_FALSE(IsOfficerDevoted(10));
    // Refused by the ruler of his city, he goes on to his own.
    MakeFree(11, 1, {.war = 99});
    // With war 99 he is above the 96 that already gets a devoted officer refused, so ruler 1 turns
    // him away and the second step, going to ruler 2, is reached.
    SetOfficerDevoted(11);
    SetOfficerBoundRuler(11, 2);
    SetRandomSeed(5);
    ConsiderFreeOfficer(11, 1);
    EXPECT_EQ(GetOfficerRuler(11), 2);
    EXPECT_EQ(GetOfficerCity(11), 3);
    // A ruler whose slot was emptied is nobody to go to: no city 255.
    MakeFree(12, 5);
    SetOfficerDevoted(12);
    SetOfficerBoundRuler(12, 4);
    ConsiderFreeOfficer(12, 5);
    EXPECT_TRUE(IsOfficerFree(12));
    EXPECT_EQ(GetOfficerCity(12), 5);
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(OfficerService, JoiningARulerWhoseRulerOfficerIsAwayLeadsToOneOfItsCities) {
    MakeTwoRealms();
    // Ruler 2's ruler officer stands in a city not his own.
    RemoveCityOfficer(3, 2);
    // The city lists and the officer's own city field are separate records. All three calls are
    // needed, or he would be listed in one city while his field names another.
    AddCityOfficer(1, 2);
    SetOfficerCity(2, 1);
    MakeFree(10, 5);
    JoinRulerDirectly(10, 2, 5, 0);
    // Ruler 2 still holds city 3 though his officer stands in city 1. Following the officer would
    // put the newcomer in a city of ruler 1.
    EXPECT_EQ(GetOfficerCity(10), 3);
    EXPECT_EQ(GetCityRuler(GetOfficerCity(10)), 2);
}

TEST_F(OfficerService, ALeavingOfficerGoesAbroadWhereverHeCan) {
    MakeTwoRealms();
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SetRandomSeed(seed);
        MakeServing(10, 1, 1, {.soldiers = 500});
        LeaveForAnotherCity(10, 1, 20018);
        ASSERT_TRUE(IsOfficerFree(10));
        ASSERT_NE(GetCityRuler(GetOfficerCity(10)), 1) << "any city not of his ruler comes first";
        // Officer 10 is made anew for each seed, so he must first leave the free list of the city
        // he reached, or he would stand in two lists.
        RemoveFreeOfficer(GetOfficerCity(10), 10);
    }
    EXPECT_EQ(GetCityReserve(1), 30 * 500) << "his soldiers stay in the city";
    // When the ruler holds every city, one of its own.
    for (int c = 1; c <= kCityCount; ++c)
        if (GetCityRuler(c) != 1) ChangeCityRuler(c, 1);
    // With no foreign city left, the search has to fall back on a city of his own ruler, and he
    // still becomes free.
    MakeServing(11, 1, 1);
    LeaveForAnotherCity(11, 1, 20009);
    EXPECT_TRUE(IsOfficerFree(11));
    EXPECT_EQ(GetCityRuler(GetOfficerCity(11)), 1);
}

TEST_F(OfficerService, AWeakRulerLosesAtMostOneDeserterAMonth) {
    MakeRuler(1, 1, 1);
    for (int k = 0; k < 6; ++k) {
        MakeServing(10 + k, 1, 1, {.loyalty = 0, .compatibility = 75});
    }
    int lost = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SetRandomSeed(seed);
        const size_t before = ServingList(1).size();
        RunWeakRulerDesertions();
        const size_t after = ServingList(1).size();
        // The sizes are unsigned, so a list that grew would wrap to a huge difference and fail
        // here too.
        ASSERT_LE(before - after, 1u);
        lost += static_cast<int>(before - after);
    }
    EXPECT_GT(lost, 0);
    EXPECT_TRUE(WorldIsConsistent());
    // Sages and pledged officers never desert.
    ResetWorld();
    MakeRuler(1, 1, 1);
    MakeServing(10, 1, 1, {.loyalty = 0, .compatibility = 75});
    // Loyalty and compatibility are those of the six above, so only the pledge can keep him from
    // leaving.
    SetOfficerPledged(10);
    SetOfficerBoundRuler(10, 2);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SetRandomSeed(seed);
        RunWeakRulerDesertions();
    }
    // The ruler's own officer is in this list too, so 2 means that officer 10 is still there.
    EXPECT_EQ(ServingList(1).size(), 2u);
}

TEST_F(OfficerService, TheFirstHealerHealsTheCityAndTheSecondFindsNobody) {
    MakeRuler(1, 1, 1);
    MakeServing(10, 1, 1);
    MakeServing(11, 1, 1);
    MakeServing(12, 1, 1);
    SetOfficerInjury(12, 3);
    SetOfficerInjury(1, 1);
    GiveBuiltinItem(11, 10);
    GiveBuiltinItem(10, 11);
    // The result counts those healed, officers 12 and 1. An injury of 3 is gone in one go, not
    // lowered by a step.
    EXPECT_EQ(HealCityOfficers(10), 2);
    // Nobody in the city is injured any more, so the second call returns 0.
    EXPECT_EQ(HealCityOfficers(11), 0);
    EXPECT_EQ(GetOfficerInjury(12), 0);
    // A holder in training heals nobody.
    MakeTrainee(13, 1, 1);
    // Officer 12 is hurt again so that the 0 for officer 13 cannot come from a city without
    // injured. The same injury is then left for RunHealers to cure.
    SetOfficerInjury(12, 2);
    EXPECT_EQ(HealCityOfficers(13), 0);
    RunHealers();
    EXPECT_EQ(GetOfficerInjury(12), 0) << "the month's healers";
}

}  // namespace
