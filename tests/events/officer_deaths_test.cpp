// Deaths by age: the lifespans' thresholds, the walk over a city's lists
// that goes on past the dead, the special persons' scenes only in their
// scenarios, the formations a son inherits and the governor replaced.
#include <gtest/gtest.h>

#include "data/city_table.h"
#include "data/formation_services.h"
#include "data/game_state.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "events/officer_deaths.h"
#include "events_fixture.h"

namespace {

class OfficerDeaths : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        MakeRuler(1, 1, 1);
        for (int o : {1, 10, 11, 12}) {
            if (o != 1) MakeServing(o, 1, 1);
            Young(o);
        }
        SetCityGovernor(1, 1);
    }
    static void Young(int officer) { SetOfficerBirthYear(officer, 170 - 100); }
    static void AgedExactly(int officer, int age) { SetOfficerBirthYear(officer, GetYear() - age + 1 - 100); }
};

TEST_F(OfficerDeaths, NobodyDiesBeforeHisLifespanAndEachYearBeyondAddsThreeInAHundred) {
    struct Case {
        int lifespan, age, percent;
    };
    const Case cases[] = {{7, 77, 0}, {7, 78, 3}, {0, 35, 0}, {0, 36, 3}, {3, 60, 21}, {0, 69, 102}};
    for (const Case& c : cases) {
        SCOPED_TRACE("lifespan " + std::to_string(c.lifespan) + " age " + std::to_string(c.age));
        SetOfficerLifespan(10, c.lifespan);
        AgedExactly(10, c.age);
        ASSERT_EQ(GetOfficerAge(10), c.age);
        // The draw just under the chance dies, the one at it lives.
        if (c.percent > 0) {
            SeedWhere([&](RandomGenerator& g) { return g.RandomBelow(100) == std::min(c.percent, 100) - 1; });
            EXPECT_TRUE(DiesThisSeason(10));
        }
        if (c.percent < 100) {
            SeedWhere([&](RandomGenerator& g) { return g.RandomBelow(100) == c.percent; });
            EXPECT_FALSE(DiesThisSeason(10));
        }
    }
}

TEST_F(OfficerDeaths, TheWalkGoesOnPastTheDeadAndAGovernorIsReplaced) {
    // Officers 10 and 11 far past their years, 12 young; 10 governs.
    SetCityGovernor(1, 10);
    for (int o : {10, 11}) {
        SetOfficerLifespan(o, 0);
        AgedExactly(o, 80);
        SetOfficerSoldiers(o, 1000);
    }
    const int reserve = GetCityReserve(1);
    // No son serves: nothing is passed on.
    RunDeaths();
    EXPECT_TRUE(IsOfficerDead(10));
    EXPECT_TRUE(IsOfficerDead(11));
    EXPECT_FALSE(IsOfficerDead(12));
    EXPECT_FALSE(IsOfficerDead(1));
    EXPECT_EQ(GetCityReserve(1), reserve + 2000) << "their soldiers stay in the city";
    EXPECT_NE(GetCityGovernor(1), 10);
    EXPECT_NE(GetCityGovernor(1), 0xFFFF);
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(OfficerDeaths, ASonLearnsHisFathersFormations) {
    // Officer 10 (person 900) knows formations 3 and 5; officer 11 is his
    // son, officer 12 of better mean ability but no son of his.
    OfficerProfileTable[9].person = 900;
    SetOfficerFormations(10, 1 << 3 | 1 << 5);
    SetOfficerFormations(11, 1 << 3);
    SetOfficerParent(11, 900);
    SetOfficerWar(12, 99);
    GetFormationServices().listKnown = [](int officer, uint32_t* list) {
        int n = 0;
        for (int f = 0; f < 13; ++f) {
            if (GetOfficerFormations(officer) >> f & 1) list[n++] = static_cast<uint32_t>(f);
        }
        list[n] = 255;
        return n;
    };
    SeedWhere([](RandomGenerator& g) { return g.RandomBelow(100) >= 30; });
    TryPassOnFormations(10);
    EXPECT_EQ(GetOfficerFormations(11), 1 << 3 | 1 << 5);
    EXPECT_EQ(GetOfficerFormations(12), 0);
    // A ruler keeps his to the grave.
    OfficerProfileTable[0].person = 901;
    SetOfficerFormations(1, 1 << 7);
    SetOfficerParent(12, 901);
    SeedWhere([](RandomGenerator& g) { return g.RandomBelow(100) >= 30; });
    TryPassOnFormations(1);
    EXPECT_EQ(GetOfficerFormations(12), 0);
    GetFormationServices() = FormationServices{};
}

TEST_F(OfficerDeaths, ASpecialPersonsSceneIsPlayedOnlyInItsScenarios) {
    // Person 45's scene has no outcome to act on but still counts as his
    // special death; in scenarios 8 and 9 he dies like anyone else.
    LoadMessages();
    OfficerProfileTable[9].person = 45;
    for (int scenario : {8, 9, 12}) {
        SetScenario(scenario);
        EXPECT_EQ(TrySpecialDeath(10), 0) << scenario;
    }
    SetScenario(1);
    EXPECT_EQ(TrySpecialDeath(11), 0) << "not a special person";
}

}  // namespace
