// The search and the recruitment on the tables: what a search finds and
// costs, the same answer within the month, who can never be won over, and
// a lone governor who brings his city along.
#include <gtest/gtest.h>

#include "commands/search_recruit_command.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/current_ruler.h"
#include "data/game_state.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "world_fixture.h"

namespace {

// The searcher serves ruler 1 in city 5; ruler 2 in city 6 is the one officers are won away from.
// kTarget is only a reserved number: a test that needs him creates him with the loyalty it wants.
constexpr int kRuler = 1, kLord = 1, kCity = 5, kSearcher = 10;
constexpr int kOther = 2, kOtherLord = 2, kOtherCity = 6, kTarget = 20;

class SearchRecruitTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        MakeRuler(kRuler, kLord, kCity);
        MakeRuler(kOther, kOtherLord, kOtherCity);
        MakeServing(kSearcher, kRuler, kCity, OfficerTraits{.politics = 100});
        SetOfficerPostFlags(kSearcher, PostPersonnel);
        SetOfficerVigour(kSearcher, 100);
        SetRulerActions(kRuler, 3);
        // Enough gold for a gift of 1000, so that a refusal cannot come from an empty treasury.
        SetRulerGold(kRuler, 5000);
        CurrentRuler = kRuler;
    }
};

TEST_F(SearchRecruitTest, ASearchOfACityWithoutHiddenOfficersFindsNobodyButCostsTheSame) {
    // Read before the search, because the gain of 50 is checked against whatever the fixture gave
    // him.
    const int experience = GetOfficerExperience(kSearcher);
    // Starting from 0 shows that the search itself writes 0xFFFF, the mark for nobody, when it
    // finds no one.
    int found = 0;
    EXPECT_EQ(SearchCity(kCity, kSearcher, &found), 0);
    EXPECT_EQ(found, 0xFFFF);
    EXPECT_EQ(GetOfficerExperience(kSearcher), experience + 50);
    EXPECT_EQ(GetOfficerVigour(kSearcher), 70);
    EXPECT_EQ(GetRulerActions(kRuler), 2);
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(SearchRecruitTest, TheSameSearchInTheSameMonthFindsTheSameOfficer) {
    for (int officer : {30, 31, 32}) MakeHidden(officer, kCity);
    // The lookups come before SearchCity, which takes the officer it finds out of hiding and so
    // changes what a later lookup has to choose from.
    const int first = FindHiddenOfficer(kCity, kSearcher);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(FindHiddenOfficer(kCity, kSearcher), first);
    int found = 0;
    const int outcome = SearchCity(kCity, kSearcher, &found);
    EXPECT_EQ(found, first);
    // Finding nobody is a valid answer even with three officers hidden. Only the agreement between
    // lookup and search is required then; with a find, the outcome is at least 1 and the officer
    // is no longer undiscovered.
    if (first != 0xFFFF) {
        EXPECT_GE(outcome, 1);
        EXPECT_NE(GetOfficerStatus(first), OfficerUndiscovered);
    }
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(SearchRecruitTest, SomeOfficersCanNeverBeWonOverWhateverTheGift) {
    // Each row holds a single obstacle. Kin and pledged officers have loyalty 0, and everyone has
    // duty 0, so nothing but the named trait can explain the refusal.
    struct Case {
        const char* what;
        int loyalty;
        bool kin, pledged;
    } const cases[] = {
        {"loyalty 100", 100, false, false},
        {"kin of his lord", 0, true, false},
        {"pledged", 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting over clears the kin group or pledge that the previous row put on the same
        // officer.
        WorldTest::SetUp();
        SetUp();
        MakeServing(kTarget, kOther, kOtherCity, OfficerTraits{.loyalty = c.loyalty});
        SetOfficerDuty(kTarget, 0);
        if (c.kin) {
            ClearStartOptionFlag(0x01);  // kinship counts
            // Kinship is a shared group number, so the target and his present lord must both
            // receive it; the 7 only has to match.
            SetOfficerKinGroup(kTarget, 7);
            SetOfficerKinGroup(kOtherLord, 7);
        }
        if (c.pledged) SetOfficerPledged(kTarget);
        EXPECT_FALSE(RecruitAwaySucceeds(kSearcher, kTarget, 1000));
    }
    // Without any of them, the same officer comes for a full gift.
    WorldTest::SetUp();
    SetUp();
    MakeServing(kTarget, kOther, kOtherCity, OfficerTraits{.loyalty = 0});
    SetOfficerDuty(kTarget, 0);
    EXPECT_TRUE(RecruitAwaySucceeds(kSearcher, kTarget, 1000));
}

TEST_F(SearchRecruitTest, ALoneGovernorWonOverBringsHisCityAlong) {
    constexpr int kLoneCity = 7;
    MakeServing(kTarget, kOther, kLoneCity, OfficerTraits{.loyalty = 0});
    SetOfficerDuty(kTarget, 0);
    SetCityGovernor(kLoneCity, kTarget);
    // The city can only follow him if he governs it, so the test stops here if the setup did not
    // make him governor.
    ASSERT_TRUE(IsOfficerGovernor(kTarget));
    // Hostility is taken before the recruitment, since the test expects a rise of 15 and not a
    // fixed value.
    const int hostility = GetHostility(kOther, kRuler);
    const int experience = GetOfficerExperience(kSearcher);
    EXPECT_EQ(RecruitAway(kSearcher, kTarget, 1000), RecruitCityCameOver);
    EXPECT_EQ(GetOfficerRuler(kTarget), kRuler);
    // He stays in city 7 and does not move to the searcher's city; it is the city that changes its
    // ruler.
    EXPECT_EQ(GetOfficerCity(kTarget), kLoneCity);
    EXPECT_EQ(GetCityRuler(kLoneCity), kRuler);
    // The gift of 1000 is paid from the ruler's 5000.
    EXPECT_EQ(GetRulerGold(kRuler), 4000);
    EXPECT_EQ(GetHostility(kOther, kRuler), hostility + 15);
    EXPECT_EQ(GetOfficerExperience(kSearcher), experience + 850);
    EXPECT_EQ(GetRulerActions(kRuler), 2);
    EXPECT_TRUE(WorldIsConsistent());
}

}  // namespace
