/*
 * Pins the formation table and the functions that read it: base values, the bonuses a ruler's
 * weapons add, names, the formations an officer knows or can learn, and the scales of the chart.
 * The tests set ruler flags and officer masks in the global tables and compare the results with
 * fixed numbers, so a change to the table must be made here too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "baselib/random.h"
#include "battle/formation.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"

namespace {

class FormationTest : public testing::Test {
protected:
    void SetUp() override {
        // Officers and rulers live in global tables, so both are wiped before each test and no
        // weapon or known formation is carried over.
        std::memset(OfficerProfileTable, 0, sizeof OfficerProfileTable);
        for (int r = 1; r <= kRulerCount; ++r) ClearRulerFlags(r, 0xFFFF);
    }
};

TEST_F(FormationTest, DecodedTable) {
    struct Row {
        // Rows stand in order of formation number, 0 to 12. In the last column 0 is flat ground
        // and 2 is water.
        int mobility, attack, defence, bowAttack, bowDefence, range, ground;
    } rows[kFormationCount] = {
        {1, 1, 1, 1, 1, 2, 0},     {24, 10, 6, 2, 2, 2, 0},  {14, 4, 8, 8, 12, 2, 1}, {10, 8, 8, 10, 10, 2, 0},
        {12, 6, 10, 14, 4, 2, 0},  {16, 16, 4, 6, 2, 2, 0},  {10, 12, 10, 6, 6, 2, 0}, {16, 16, 4, 4, 4, 2, 1},
        {10, 4, 12, 10, 10, 2, 1}, {24, 10, 6, 4, 2, 2, 1},  {10, 2, 16, 2, 16, 3, 0}, {13, 2, 8, 16, 12, 3, 0},
        {16, 12, 10, 6, 10, 2, 2},
    };
    for (int n = 0; n < kFormationCount; ++n) {
        const Row& r = rows[n];
        EXPECT_EQ(FormationMobility(n), r.mobility) << n;
        EXPECT_EQ(FormationBaseAttack(n), r.attack) << n;
        EXPECT_EQ(FormationBaseDefence(n), r.defence) << n;
        EXPECT_EQ(FormationBaseBowAttack(n), r.bowAttack) << n;
        EXPECT_EQ(FormationBaseBowDefence(n), r.bowDefence) << n;
        EXPECT_EQ(FormationBaseRange(n), r.range) << n;
        EXPECT_EQ(FormationTerrainClass(n), r.ground) << n;
    }
}

TEST_F(FormationTest, WeaponBonusesGoToOneFormationEach) {
    struct Case {
        int weapon, formation;
        int attack, defence, bowAttack, bowDefence, range;
    } cases[] = {
        {1, 7, 16, 11, 4, 7, 2},  {2, 9, 10, 10, 4, 10, 2}, {3, 2, 4, 8, 15, 12, 3},
        {4, 1, 16, 8, 2, 2, 2},   {5, 12, 15, 14, 6, 14, 2}, {6, 10, 2, 16, 16, 16, 3},
    };
    for (const auto& c : cases) {
        ClearRulerFlags(3, 0xFFFF);
        // Weapon 1 is bit 0x40 and each further weapon the next bit up, to 0x800 for weapon 6.
        // Weapon 3, for example, lifts formation 2 from bow attack 8 to 15 and from range 2 to 3.
        SetRulerFlags(3, 0x40 << (c.weapon - 1));
        EXPECT_EQ(FormationAttack(c.formation, 3), c.attack) << c.weapon;
        EXPECT_EQ(FormationDefence(c.formation, 3), c.defence) << c.weapon;
        EXPECT_EQ(FormationBowAttack(c.formation, 3), c.bowAttack) << c.weapon;
        EXPECT_EQ(FormationBowDefence(c.formation, 3), c.bowDefence) << c.weapon;
        EXPECT_EQ(FormationRange(c.formation, 3), c.range) << c.weapon;
        // Ruler 255 means no ruler, so the plain table value must come back whatever flags others
        // hold.
        EXPECT_EQ(FormationAttack(c.formation, 255), FormationBaseAttack(c.formation)) << c.weapon;
        EXPECT_EQ(FormationDefence(5, 3), FormationBaseDefence(5));  // no weapon helps formation 5
    }
    // Adds weapon 5 to the weapon 6 left by the loop. Formation 12 then attacks with 12 + 3 = 15,
    // and number 13 gets the bonus as well as the base.
    SetRulerFlags(3, 0x40 << 4);
    EXPECT_EQ(FormationAttack(13, 3), FormationAttack(12, 3));  // 13 reads formation 12
    EXPECT_EQ(FormationAttack(13, 3), 15);
    EXPECT_EQ(FormationRange(10, 255), 3);
    // Ruler 3 no longer holds weapon 3, so the longer range is gone.
    EXPECT_EQ(FormationRange(2, 3), 2);
    SetOfficerRuler(40, 3);
    EXPECT_EQ(FormationDefenceForOfficer(12, 40), 14);
    EXPECT_EQ(FormationMobilityForOfficer(12, 40), 16);
}

TEST_F(FormationTest, NamesRotateAndStopAtTheTable) {
    EXPECT_STREQ(FormationName(13), "");
    EXPECT_STREQ(FormationFullName(255), "");
    EXPECT_EQ(std::string(FormationFullName(5)), std::string(FormationName(5)) + "\x82\xCC\x90\x77");  // の陣
    EXPECT_STREQ(FormationFullName(12), FormationName(12));
    EXPECT_STREQ(FormationFullName(0), "\x96\xB3\x90\x77");  // 無陣
    const char* first = FormationName(1);
    // Copies the text, because the pointer leads into a buffer that later calls write to again.
    std::string firstName = first;
    for (int i = 0; i < 12; ++i) FormationName(2);
    EXPECT_EQ(std::string(first), firstName);  // thirteen results stay valid
    FormationName(3);
    // This call fills the next buffer, so two separate buffers are compared and the first really
    // holds the new name.
    EXPECT_STREQ(first, FormationName(3));  // the fourteenth overwrites the first
    EXPECT_STREQ(GroundKindNames[GroundWater], "\x90\x85\x8F\xE3");
}

TEST_F(FormationTest, KnownFormationsAlwaysIncludeTheFirst) {
    // One place more than there are formations, for the 255 that ends the list.
    uint32_t list[kFormationCount + 1];
    SetOfficerFormations(8, 0);
    EXPECT_EQ(OfficerKnowsFormation(8, 0), 1);
    EXPECT_EQ(ListKnownFormations(8, list), 1);
    EXPECT_EQ(list[0], 0u);
    EXPECT_EQ(list[1], 255u);
    SetOfficerFormations(8, (1 << 12) | (1 << 3) | (1 << 14));  // bit 14 is no formation
    EXPECT_EQ(ListKnownFormations(8, list), 3);
    EXPECT_EQ(std::vector<uint32_t>(list, list + 4), (std::vector<uint32_t>{0, 3, 12, 255}));
    EXPECT_EQ(ListKnownFormations(8, nullptr), 3);
    // 40 lies beyond the table and beyond the bits of the mask, and must count as unknown.
    EXPECT_EQ(OfficerKnowsFormation(8, 40), 0);
    SetOfficerFormation(8, 255);
    EXPECT_EQ(GetOfficerFormationTerrain(8), GroundFlat);  // formation 3
    SetOfficerFormation(8, 12);
    EXPECT_EQ(GetOfficerFormationTerrain(8), GroundWater);
}

TEST_F(FormationTest, FormationToLearn) {
    SetOfficerFormations(1, (1 << 2) | (1 << 4));           // the learner
    SetOfficerFormations(2, (1 << 2) | (1 << 4));           // nothing new
    SetOfficerFormations(3, (1 << 2) | (1 << 12));          // only the water formation is new
    SetOfficerFormations(4, (1 << 2) | (1 << 7) | (1 << 9));
    EXPECT_EQ(PickFormationToLearn(1, 2, 0), 255);
    // A third argument of 1 leaves out the water formation. As it was the only new one, the answer
    // is 255, the same as for nothing to learn.
    EXPECT_EQ(PickFormationToLearn(1, 3, 1), 255);
    EXPECT_EQ(PickFormationToLearn(1, 3, 0), 12);
    std::vector<int> seen;
    // Formation 2 is already known, which leaves 7 and 9. If both are equally likely, forty draws
    // practically never miss one of them.
    for (int i = 0; i < 40; ++i) seen.push_back(PickFormationToLearn(1, 4, 0));
    for (int n : seen) EXPECT_TRUE(n == 7 || n == 9) << n;
    EXPECT_NE(std::count(seen.begin(), seen.end(), 7), 0);
    EXPECT_NE(std::count(seen.begin(), seen.end(), 9), 0);
}

TEST_F(FormationTest, ChartAxes) {
    // Each full mark is the largest base value in its column of the table, so the best formation
    // just reaches the edge of the chart. Formation 1 does so with mobility 24 and formation 10
    // with range 3.
    const int full[6] = {24, 16, 16, 3, 16, 16};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(FormationChartAxes[i].full, full[i]);
    EXPECT_EQ(FormationChartAxes[0].value(1, 255), 24);
    EXPECT_EQ(FormationChartAxes[3].value(10, 255), 3);
    EXPECT_EQ(FormationChartAxes[5].value(5, 255), 16);
}

}  // namespace
