// March days, entry sides, strength estimates and the formation choice on a
// small world: 1 and 2 of ruler 1, 3 of ruler 2 across the road, the water
// city 11 of ruler 3 beyond it, and 20 of ruler 4 with no road at all.
#include "battle/formation.h"
#include "data/battle_context.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/current_ruler.h"
#include "data/entity_queries.h"
#include "data/march_estimates.h"
#include "data/item_table.h"
#include "data/officer_skills.h"
#include "data/officer_table.h"
#include "data/route_tables.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "table_fixture.h"
#include "world_fixture.h"

namespace {

constexpr int kWaterCity = 11;
constexpr int kLoneCity = 20;

class MarchTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        RegisterFormationServices();
        LinkCityLine({1, 2, 3, kWaterCity});
        MakeRuler(1, 10, 1);
        ChangeCityRuler(2, 1);
        MakeRuler(2, 20, 3);
        MakeRuler(3, 30, kWaterCity);
        MakeRuler(4, 40, kLoneCity);
        CurrentRuler = 1;
        GetBattleContext() = BattleContext{};
    }
    void TearDown() override {
        CurrentRuler = 255;
        GetBattleContext() = BattleContext{};
    }
};

TEST_F(MarchTest, StepsAndDaysBetweenTheCities) {
    struct Case {
        int from, to, steps;
    };
    const Case cases[] = {
        {1, 2, 1},                                 // within the realm
        {1, 3, 1},                                 // the current ruler's, one short of the enemy
        {2, kWaterCity, kUnreachableFromCurrent},  // beyond a foreign city
        {1, kLoneCity, kUnreachableFromCurrent},   // no road
        {3, 1, kUnreachableSteps},                 // no allied way
        {kLoneCity, 1, kUnreachableSteps},
        {1, 255, kUnreachableSteps},               // no campaign city
    };
    for (const Case& c : cases) EXPECT_EQ(GetMarchSteps(c.from, c.to), c.steps) << c.from << "->" << c.to;

    SetAllianceMonths(2, 3, 6);
    EXPECT_EQ(GetMarchSteps(3, kWaterCity), 1);

    MakeServing(11, 1, 1);
    EXPECT_EQ(GetMarchDays(11, 2), 5);
    EXPECT_EQ(GetMarchDays(11, kLoneCity), kUnreachableDays);
    EXPECT_EQ(GetMarchDaysToBattle(11), kUnreachableDays);  // no campaign yet
    LearnOfficerTactic(11, 24);
    EXPECT_EQ(GetMarchDays(11, 2), 0);
    EXPECT_EQ(GetMarchDays(11, kLoneCity), kUnreachableDays);
    GetBattleContext().targetCity = 3;
    ForgetOfficerTactic(11, 24);
    EXPECT_EQ(GetMarchDaysToBattle(11), 5);
}

TEST_F(MarchTest, TheSouthernItemsForceTheMarchOnlyInTheirLands) {
    MakeServing(11, 1, 1);
    GiveBuiltinItem(7, 11);
    struct Case {
        int target;
        bool forced;
    };
    const Case cases[] = {{45, true}, {44, true}, {42, false}, {3, false}, {255, false}};
    for (const Case& c : cases) {
        GetBattleContext().targetCity = c.target;
        EXPECT_EQ(OfficerHasSkill(11, SkillForcedMarch), c.forced) << c.target;
        EXPECT_EQ(OfficerHasSkill(11, SkillSwiftAttack), c.forced) << c.target;
        EXPECT_FALSE(OfficerHasSkill(11, SkillRattanArmour)) << c.target;
    }
    EXPECT_FALSE(OfficerHasSkill(11, 32));
}

TEST_F(MarchTest, ArmiesEnterByTheSideTheyComeFrom) {
    MakeServing(11, 1, 1);
    MakeServing(21, 2, 3);
    EXPECT_EQ(ComputeEntryEdge(11, 1), kInTheCity);
    // Attacking city 3 from city 1: through city 2, neighbour 0 of city 3.
    ASSERT_EQ(GetCityNeighbour(3, 0), 2);
    EXPECT_EQ(ComputeEntryEdge(11, 3), 0);
    // Ruler 2 relieving city 2 of ruler 1 would come through city 3.
    ASSERT_EQ(GetCityNeighbour(2, 1), 3);
    SetAllianceMonths(1, 2, 6);
    EXPECT_EQ(ComputeEntryEdge(21, 2), 1);
    // Nothing fits the lone city.
    EXPECT_EQ(ComputeEntryEdge(11, kLoneCity), 0);
}

TEST_F(MarchTest, StrengthEstimatesAndCombatValues) {
    // b = 50 x 40 = 2000, troops (50 + 50) x (1200 / 120) / 2 = 500, fame 100 / 10.
    MakeServing(11, 1, 1, {.soldiers = 1200, .training = 50, .morale = 50, .fame = 100});
    MakeServing(12, 1, 1, {.war = 0, .intelligence = 0, .politics = 0, .charm = 0});
    MakeServing(13, 1, 2);
    GetOfficerProfileRecord(13).person = 495;  // a sage
    SetOfficerWar(13, 0);
    GetBattleContext().targetCity = 3;
    struct Case {
        int officer, decay;
        uint32_t strength;
    };
    const Case cases[] = {
        {11, 0, 1255u * 1255 / 20000},  // halved: 78
        {11, 1, 627u * 627 / 20000},    // one step: a quarter
        {12, 0, 0},                     // nothing at all
        {13, 0, 1500u * 1500 / 20000},  // a sage's 3000, halved
        {13, 1, 1500u * 1500 / 20000},  // from city 2: 0 steps
    };
    for (const Case& c : cases) EXPECT_EQ(EstimateOfficerStrength(c.officer, c.decay), c.strength) << c.officer;
    EXPECT_EQ(EstimateOfficerStrengthHalf(11), 78u);
    EXPECT_EQ(EstimateOfficerStrengthAway(11), 19u);
    GetBattleContext().targetCity = kLoneCity;
    EXPECT_EQ(EstimateOfficerStrengthAway(11), 0u);
    GetBattleContext().targetCity = 255;
    EXPECT_EQ(EstimateOfficerStrengthAway(11), 0u);
    EXPECT_EQ(DecayWithDistance(1000, 1, 1, 0), 500u);

    // s = isqrt(1600) = 40: (25 x 50 + 100 x 40 / 11 + 100 / 4 + 25 x 40) / 100.
    SetOfficerSoldiers(11, 1600);
    EXPECT_EQ(GetOfficerCombatValue(11), (1250u + 363 + 25 + 1000) / 100);
    const uint32_t city1 = GetCityCombatValue(1);
    EXPECT_EQ(city1, GetOfficerCombatValue(10) + GetOfficerCombatValue(11) + GetOfficerCombatValue(12));
    EXPECT_EQ(GetRulerCombatValue(1), city1 + GetCityCombatValue(2));
    EXPECT_EQ(GetCityCombatValue(5), 0u);  // vacant, nobody there
    EXPECT_EQ(GetRulerCombatValue(9), 0u);  // no such realm
    EXPECT_EQ(GetRulerCombatValue(255), 0u);
}

TEST_F(MarchTest, SixStepsDecayToNothing) {
    ResetWorld();
    LinkCityLine({1, 2, 3, 4, 5, 6, 7, 8});
    MakeRuler(1, 10, 1);
    for (int c = 2; c <= 8; ++c) ChangeCityRuler(c, 1);
    CurrentRuler = 2;
    struct Case {
        int to;
        uint32_t value;
    };
    const Case cases[] = {{1, 1000 >> 1}, {2, 1000 >> 2}, {6, 1000 >> 6}, {7, 0}, {8, 0}};
    for (const Case& c : cases) EXPECT_EQ(DecayWithDistance(1000, 1, c.to, 1), c.value) << c.to;
}

TEST_F(MarchTest, ListHelpers) {
    MakeServing(11, 1, 1, {.war = 80, .soldiers = 300});
    MakeServing(12, 1, 1, {.war = 90, .soldiers = 200});
    MakeServing(13, 1, 1, {.war = 90});
    uint32_t list[] = {11, 12, 13, 0xFFFF};
    EXPECT_EQ(MaxOfficerScore(list, [](int o) { return static_cast<uint32_t>(GetOfficerWar(o)); }), 90u);
    EXPECT_EQ(QueryPicks.highestOfficer, 12u);  // the first of equal scores
    EXPECT_EQ(MaxOfficerScore(list, [](int) { return 0u; }), 0u);
    EXPECT_EQ(QueryPicks.highestOfficer, 0xFFFFu);
    EXPECT_EQ(SumListSoldiers(2, list), 500u);
    uint32_t copy[4] = {};
    EXPECT_EQ(CopyOfficerList(list, copy), 3);
    EXPECT_EQ(copy[3], 0xFFFFu);
}

TEST_F(MarchTest, FormationsForGroundAndRole) {
    MakeServing(11, 1, 1);
    SetOfficerCalm(11, 3);
    SetOfficerBravery(11, 3);
    EXPECT_EQ(ChooseFormation(11, 1, RoleAttacking), 0);  // knows only the plain one

    // The plain formation scores 56 for an attacker, the water formation
    // 308, divided by 10 on flat ground and kept whole on water.
    LearnOfficerFormation(11, kWaterFormation);
    struct Case {
        int city, role, formation;
    };
    const Case cases[] = {
        {1, RoleAttacking, 0},                         // 56 against 30
        {kWaterCity, RoleAttacking, kWaterFormation},  // 5 against 308
        {kWaterCity, RoleDefending, kWaterFormation},  // 60 against 248 / 2
        {1, RoleDefending, 0},                         // 60 against 248 / 10
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseFormation(11, c.city, c.role), c.formation) << c.city << " " << c.role;

    // With rattan armour and the crescent known, the crescent on any ground.
    LearnOfficerFormation(11, 6);
    LearnOfficerTactic(11, 21);
    EXPECT_EQ(ChooseFormation(11, kWaterCity, RoleAttacking), 6);
    EXPECT_EQ(ChooseFormation(11, 1, RoleDefending), 6);
}

}  // namespace
