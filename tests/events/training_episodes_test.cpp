// The training episodes and the report's findings, for officers of the
// computer's rulers, whose episodes run without a window.
#include <gtest/gtest.h>

#include <cstring>

#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "events/training_episodes.h"
#include "events_fixture.h"
#include "table_fixture.h"

namespace {

// Each case puts trainee 10 of ruler 1 in city 2, in the middle of a line of three cities, calls
// an episode directly and compares its 1 or 0 with what changed in the tables. The second argument
// is the months of training left, which some episodes depend on. Where an episode also hangs on
// the month's chance, the case picks a fitting month seed first, so that a refusal can only come
// from the rule under test.
constexpr int kRainSkill = 7;

class TrainingEpisodes : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        LinkCityLine({1, 2, 3});
        MakeRuler(1, 1, 1);
        MakeTrainee(10, 1, 2, {.war = 60, .intelligence = 40});
        SetOfficerTrainingMonths(10, 9);
    }
    void TearDown() override {
        SetFormationTeacher(nullptr);
        EventsTest::TearDown();
    }
};

TEST_F(TrainingEpisodes, FamineReliefComesOnlyInTheMonthsOfHunger) {
    LearnOfficerTactic(10, kRainSkill);
    for (int month = 1; month <= 12; ++month) {
        SetMonth(month);
        // Relief clears the bad harvest, so it is set again each month; otherwise the months after
        // February would have nothing to relieve.
        SetCityBadHarvest(2);
        const int experience = GetOfficerExperience(10);
        const int took = FamineReliefEpisode(10, 9);
        EXPECT_EQ(took, month >= 2 && month <= 6) << "month " << month;
        EXPECT_EQ(HasCityBadHarvest(2), !took) << "month " << month;
        EXPECT_EQ(GetOfficerExperience(10) > experience, took == 1) << "month " << month;
    }
    // A flood in the city keeps him from it.
    SetMonth(3);
    // December gave no relief, so the bad harvest still stands and March is a month of hunger: the
    // flood alone stops the episode.
    SetCityFlood(2);
    EXPECT_EQ(FamineReliefEpisode(10, 9), 0);
}

TEST_F(TrainingEpisodes, PlagueReliefCuresTheCityInAnyMonthButJanuary) {
    LearnOfficerTactic(10, 6);
    for (int month : {1, 2, 7, 12}) {
        SetMonth(month);
        SetCityPlague(2);
        EXPECT_EQ(PlagueReliefEpisode(10, 3), month != 1) << "month " << month;
        EXPECT_EQ(HasCityPlague(2), month == 1) << "month " << month;
    }
}

TEST_F(TrainingEpisodes, TheGiftIsNeverASeal) {
    // With every item's flags at 0 none can be picked, so the result depends only on the items
    // marked below.
    for (int item = 0; item < kItemCount; ++item) GetItemRec(item).flags = 0;
    for (int item : {3, 4}) {
        GetItemRec(item).flags = 1;
        GetItemRec(item).kind = ItemSeal;
    }
    EXPECT_EQ(PickUnownedItem(), kNoItem);
    GetItemRec(5).flags = 1;
    GetItemRec(5).kind = ItemWeapon;
    EXPECT_EQ(PickUnownedItem(), 5);
}

TEST_F(TrainingEpisodes, TheScholarMustBeWiserThanTheTrainee) {
    SetFormationTeacher([](int, int, int) { return 1; });
    MakeFree(20, 2, {.intelligence = 40});
    // The same seed serves both calls: the second succeeds under it, which proves that the first
    // failed for equal intelligence and not by chance.
    MonthSeedWhere([] { return !MonthSeededChance(40, 10, 0xFFFF); });
    EXPECT_EQ(ScholarEpisode(10, 9), 0) << "an equal is no teacher";
    SetOfficerIntelligence(20, 41);
    const int experience = GetOfficerExperience(10);
    EXPECT_EQ(ScholarEpisode(10, 9), 1);
    EXPECT_GE(GetOfficerExperience(10), experience + 1000);
}

TEST_F(TrainingEpisodes, AComputerRulersTraineeRecruitsWithoutAsking) {
    MakeFree(20, 2, {.compatibility = 5});
    MonthSeedWhere([] { return !MonthSeededChance(30, 10, 0xFFFF); });
    // This runs under the seed that lets the next call succeed, so only the three months left can
    // explain the 0.
    EXPECT_EQ(RecommendEpisode(10, 3), 0) << "only with nine months left";
    EXPECT_EQ(RecommendEpisode(10, 9), 1);
    EXPECT_EQ(GetOfficerRuler(20), 1);
    // Officer 20 was free in city 2, where the trainee is; joining also moves him to city 1.
    EXPECT_EQ(GetOfficerCity(20), 1) << "at his new ruler's seat";
    EXPECT_FALSE(HasOfficerActed(20));
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(TrainingEpisodes, NoTwoEpisodesInOneMonth) {
    LearnOfficerTactic(10, kRainSkill);
    LearnOfficerTactic(10, 6);
    SetMonth(3);
    SetCityBadHarvest(2);
    SetCityPlague(2);
    // March suits both episodes and the trainee knows both tactics, so the untouched plague shows
    // that the first success ends the month's search.
    EXPECT_EQ(TryOfficerEpisode(10, 9), 1);
    EXPECT_FALSE(HasCityBadHarvest(2));
    EXPECT_TRUE(HasCityPlague(2)) << "the famine came first";
}

TEST_F(TrainingEpisodes, TheReportFindsAtMostTwoThingsAndFitsItsBuffer) {
    LoadMessages();
    // A contented vacant city with nobody in it: only the look round the
    // town.
    SetCityLoyalty(3, 80);
    char text[kReportBufferSize] = {};
    EXPECT_EQ(GatherFindings(10, 3, text, sizeof text), 1);
    const size_t vacant = std::strlen(text);
    EXPECT_GT(vacant, 0u);
    // Findings are added behind the text already there, so the buffer is emptied for the second
    // walk.
    text[0] = 0;
    // A restless city of another ruler with an agent of a third in it: the
    // agent and the people's mood, and the walk stops there.
    MakeRuler(2, 2, 3);
    MakeRuler(3, 3, 4);
    SetCityLoyalty(3, 40);
    SetCityLoyalty(4, 40);
    MakeServing(20, 2, 3);
    SetOfficerDevoted(20);
    // Serving ruler 2 while bound to ruler 3 is what makes officer 20 an agent.
    SetOfficerBoundRuler(20, 3);
    EXPECT_EQ(GatherFindings(10, 3, text, sizeof text), 2);
    EXPECT_NE(std::strstr(text, GetOfficerName(20)), nullptr) << "the agent is named";
    // A buffer too small for a piece keeps what it had.
    char small[4] = "ab";
    GatherFindings(10, 3, small, sizeof small);
    EXPECT_STREQ(small, "ab");
}

}  // namespace
