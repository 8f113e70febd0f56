// Officer standing, promotion, tactics learning, abilities and the sorts.
#include <cstring>

#include "data/city_rules.h"
#include "data/game_state.h"
#include "data/officer_moves.h"
#include "data/officer_sorting.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "data/world_hooks.h"
#include "world_fixture.h"

namespace {

// Ruler 1 holds both cities, but only city 1 has a serving officer, his own officer 10. Tests rely
// on this: the first officer placed in city 2 becomes its governor, while one placed in city 1
// stays behind the ruler.
class OfficerStandingTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LinkCities(1, 2);
        MakeRuler(1, 10, 1);
        ChangeCityRuler(2, 1);
    }
};

TEST_F(OfficerStandingTest, StandingOfRulersGovernorsAndOthers) {
    MakeServing(11, 1, 1);
    MakeServing(12, 1, 2);
    MakeFree(30, 2);
    struct Case {
        int officer, standing;
        const char* name;
    };
    // Officers 11 and 12 are made alike and differ only in where they serve: 11 stands behind the
    // ruler in city 1, 12 heads city 2. The names are compared as Shift-JIS bytes, so the result
    // does not depend on the encoding of this source.
    const Case cases[] = {
        {10, StandingRuler, "\x8C\x4E\x8E\xE5"},      // 君主
        {11, StandingOfficer, "\x88\xEA\x94\xCA"},    // 一般
        {12, StandingGovernor, "\x91\xBE\x8E\xE7"},   // 太守
        {30, StandingFree, "\x8D\xDD\x96\xEC"},       // 在野
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.officer);
        EXPECT_EQ(GetOfficerStanding(c.officer), c.standing);
        EXPECT_STREQ(GetOfficerStandingName(c.officer), c.name);
    }
    SetEmperorRuler(1);
    EXPECT_EQ(GetOfficerStanding(10), StandingEmperor);
    EXPECT_STREQ(GetOfficerStandingName(10), "\x8D\x63\x92\xE9");  // 皇帝
    EXPECT_EQ(GetOfficerStandingSortKey(10), 22);
    EXPECT_EQ(GetOfficerStandingSortKey(12), 18);
    ClearStartOptionFlag(StartKinship);  // kinship counts only outside the fictional option
    SetOfficerKinGroup(10, 3);
    // Sharing a group with officer 10, the ruler's own, makes 11 his kinsman. His key of 13 is
    // that of an ordinary officer with this tie, still below a governor's 18.
    SetOfficerKinGroup(11, 3);
    EXPECT_EQ(GetOfficerStandingSortKey(11), 13);
}

TEST_F(OfficerStandingTest, LearnsEveryTacticWhoseThresholdHeReached) {
    MakeServing(11, 1, 1);
    SetOfficerGrowthType(11, 2);  // 1000, 2000, 3000, 4000, 5000, 50000
    // Step 0 to 5 plans tactic 3 to 8, so the tactic expected at a step is always 3 + step.
    for (int step = 0; step < 6; ++step) SetOfficerPlannedTactic(11, step, 3 + step);
    static int notices = 0;
    // A static is initialised only once, so the count is cleared by hand in case the test is
    // repeated in the same process.
    notices = 0;
    GetWorldHooks().tacticLearned = [](int, int) { ++notices; };
    struct Step {
        int experience, stepsUsed;
    };
    // Experience only rises from row to row, since what is learned stays learned. From 999 to 2500
    // he passes 1000 and 2000 and must learn two tactics in a single call; 5000 and 50000 show
    // that reaching a threshold exactly is enough.
    const Step steps[] = {{999, 0}, {2500, 2}, {5000, 5}, {49999, 5}, {50000, 6}, {60000, 6}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.experience);
        SetOfficerExperience(11, s.experience);
        UpdateLearnedTactics(11);
        EXPECT_EQ(GetOfficerTacticSteps(11), s.stepsUsed);
        for (int step = 0; step < 6; ++step) {
            EXPECT_EQ(HasOfficerTactic(11, 3 + step), step < s.stepsUsed);
        }
    }
    EXPECT_EQ(notices, 0);  // the notice is for persons' officers only
    SetPlayerControl(1);
    // Setting the steps back to 0 makes the update walk the whole plan again. His experience is
    // still 60000, above the last threshold, so all six notices come in one call.
    SetOfficerTacticSteps(11, 0);
    UpdateLearnedTactics(11);
    EXPECT_EQ(notices, 6);
}

TEST_F(OfficerStandingTest, RankByFameSkipsTitlesHeldInTheRealm) {
    OfficerTraits famous;
    famous.fame = 9000;
    MakeServing(11, 1, 1, famous);
    MakeServing(12, 1, 1);
    MakeServing(13, 1, 2);
    struct Case {
        std::vector<int> heldTitles;  // by officers 12 and 13
        int expected;
    };
    // The search takes the first title nobody in the realm holds: with 1 and 2 taken it gives 3,
    // whichever of the two officers holds which.
    const Case cases[] = {
        {{}, 1}, {{1}, 2}, {{1, 2}, 3}, {{2, 1}, 3},
    };
    for (const Case& c : cases) {
        // 255 stands for no title. Writing it for the missing entries also clears what the
        // previous case left behind.
        SetOfficerRank(12, c.heldTitles.size() > 0 ? c.heldTitles[0] : 255);
        SetOfficerRank(13, c.heldTitles.size() > 1 ? c.heldTitles[1] : 255);
        EXPECT_EQ(FindRankForOfficer(11, false), c.expected);
        // With true, titles held by others are ignored, so the answer stays 1 in every case.
        EXPECT_EQ(FindRankForOfficer(11, true), 1);
    }
    SetOfficerFame(12, 299);
    SetOfficerRank(12, 255);
    EXPECT_EQ(FindRankForOfficer(12, true), 255);
    EXPECT_FALSE(IsOfficerRankEligible(12));
    // An officer of another realm does not hold the title away from him.
    SetOfficerRank(13, 255);
    MakeRuler(2, 20, 5);
    MakeServing(21, 2, 5);
    SetOfficerRank(21, 1);
    EXPECT_EQ(FindRankForOfficer(11, false), 1);
}

TEST_F(OfficerStandingTest, MaximumSoldiersAndPromotion) {
    OfficerTraits traits;
    traits.fame = 1000;
    MakeServing(11, 1, 1, traits);
    // A ruler's officer leads 20000 whatever his title, an untitled general 8000.
    EXPECT_EQ(GetOfficerMaxSoldiers(10), 20000);
    EXPECT_EQ(GetOfficerMaxSoldiers(11), 8000);
    // Promotion is due because his fame of 1000 earns a title that raises his limit from 8000 to
    // 11000. Once he holds it there is nothing more to gain.
    EXPECT_TRUE(ShouldPromoteOfficer(11));  // title 49 leads 11000
    SetOfficerRank(11, 49);
    EXPECT_EQ(GetOfficerMaxSoldiers(11), 11000);
    EXPECT_FALSE(ShouldPromoteOfficer(11));
    // The status now decides: a strategist leads 20000 although he still holds title 49, and he is
    // no longer eligible for a title.
    SetOfficerStatus(11, OfficerStrategist);
    EXPECT_EQ(GetOfficerMaxSoldiers(11), 20000);
    EXPECT_FALSE(IsOfficerRankEligible(11));
}

TEST_F(OfficerStandingTest, StrategistMaterialJoinsAsStrategist) {
    struct Case {
        int intelligence, politics, status;
    };
    // Both limits must be met, and both are inclusive: 90 and 80 just pass, while one point less
    // in either fails, even with politics at 100.
    const Case cases[] = {{90, 80, OfficerStrategist}, {90, 79, OfficerGeneral},
                          {89, 100, OfficerGeneral}};
    int officer = 30;
    for (const Case& c : cases) {
        OfficerTraits traits;
        traits.intelligence = c.intelligence;
        traits.politics = c.politics;
        MakeFree(officer, 2, traits);
        TransferOfficer(officer, 1, 2, JoinFromFree);
        EXPECT_EQ(GetOfficerStatus(officer), c.status);
        // Each case needs a fresh officer, as the one before already serves in city 2 and is no
        // longer free.
        ++officer;
    }
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(OfficerStandingTest, MeanAndTopAbility) {
    OfficerTraits traits;
    traits.war = 90;
    traits.intelligence = 40;
    traits.politics = 30;
    traits.charm = 100;
    MakeServing(11, 1, 1, traits);
    EXPECT_EQ(GetOfficerMeanAbility(11), (90 + 40 + 30 + 100) / 4);
    EXPECT_EQ(GetOfficerTopAbility(11), 90);  // charm does not count
    SetOfficerInjury(11, 2);
    // With true the injury counts and takes 8 points off his war of 90; with false the plain value
    // is returned.
    EXPECT_EQ(ComputeOfficerTopAbility(11, true), 82);
    EXPECT_EQ(ComputeOfficerTopAbility(11, false), 90);
}

TEST_F(OfficerStandingTest, SortsByKeyAndByReading) {
    // ｻｲ ｱｲ ｶﾞ ｶ
    const char* readings[] = {"\xBB\xB2", "\xB1\xB2", "\xB6\xDE", "\xB6"};
    for (int i = 0; i < 4; ++i) {
        std::strcpy(reinterpret_cast<char*>(GetOfficerProfileRecord(11 + i).reading), readings[i]);
        SetOfficerFame(11 + i, i == 2 ? 50 : 10 * i);
    }
    // The empty entry stands in the middle on purpose: the sort must carry it to the end in
    // ascending order and to the front in descending order, and not stop at it.
    uint32_t list[] = {11, 0xFFFF, 12, 13, 14};
    uint32_t companion[] = {1, 2, 3, 4, 5};
    // The companion values travel with their officers: 12 was third, so his 3 comes first. Officer
    // 14 comes before 13 because a plain kana sorts ahead of its voiced form.
    SortOfficersByReading(5, list, 0, companion, nullptr);
    EXPECT_EQ(std::vector<uint32_t>(list, list + 5),
              (std::vector<uint32_t>{12, 14, 13, 11, 0xFFFF}));
    EXPECT_EQ(std::vector<uint32_t>(companion, companion + 5),
              (std::vector<uint32_t>{3, 5, 4, 1, 2}));
    SortOfficersByReading(5, list, 1, nullptr, nullptr);
    EXPECT_EQ(list[0], 0xFFFFu);
    EXPECT_EQ(list[4], 12u);

    uint32_t byFame[] = {11, 12, 13, 14, 0xFFFF};
    // This sort takes no count and puts the highest first: the fames of 11 to 14 are 0, 10, 50 and
    // 30, which gives 13, 14, 12, 11.
    SortOfficersByAttributeDefault(byFame, AttrFame, nullptr);
    EXPECT_EQ(std::vector<uint32_t>(byFame, byFame + 4), (std::vector<uint32_t>{13, 14, 12, 11}));
    // A half-width kana and the sound mark after it become one full-width code, so ガ sorts
    // directly after カ, 0x834A. Other characters get 0xFF as the high byte and sort behind the
    // kana.
    EXPECT_EQ(GetKanaSortValue(0xB6, reinterpret_cast<const uint8_t*>("\xDE")), 0x834Bu);  // ガ
    EXPECT_EQ(GetKanaSortValue(0xCA, reinterpret_cast<const uint8_t*>("\xDF")), 0x8370u);  // パ
    EXPECT_EQ(GetKanaSortValue(0x41, nullptr), 0xFF41u);
}

TEST_F(OfficerStandingTest, SagesAndRealPersons) {
    struct Case {
        int person;
        bool sage, real;
    };
    const Case cases[] = {{1, false, true}, {492, true, true}, {499, true, true},
                          {500, false, false}};
    for (const Case& c : cases) {
        // Only the person number in the profile changes; the officer stays 11 throughout, so both
        // answers must come from the person and not from the slot.
        GetOfficerProfileRecord(11).person = static_cast<uint16_t>(c.person);
        EXPECT_EQ(IsOfficerSage(11), c.sage);
        EXPECT_EQ(IsOfficerRealPerson(11), c.real);
    }
    EXPECT_FALSE(IsOfficerRealPerson(403));
}

}  // namespace
