// The end-condition windows on scenario 3 of the built data set with all
// five conditions: the progress window, the evaluation, the ranking, the
// target lists and an officer's battle record, each compared with a
// committed frame (data/end-*.png; OSK_REGENERATE=1 writes them anew),
// and the paging of the item list.
#include <gtest/gtest.h>

#include "baselib/random.h"
#include "battle/formation.h"
#include "data/end_condition_targets.h"
#include "data/entity_queries.h"
#include "data/formation_services.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "info_window_fixture.h"
#include "screens/end_condition_progress.h"
#include "screens/goal_window.h"
#include "screens/target_list.h"

namespace {

// Builds one fixed state of play and opens the windows on it, so that the drawn frames come out
// alike on each run. SetUp loads the scenario, sets conditions, counts and time limit, and then
// has the targets chosen. The tests then create a window for the player's ruler or an officer,
// read its fields, compare a frame and close it. Clicks go straight to the window's event handler
// through SendClick; the notice of the time left runs its own loop and is driven by a script
// instead.
class EndConditionWindows : public InfoWindowTest {
protected:
    void SetUp() override {
        InfoWindowTest::SetUp();
        LoadOnTheMap(3);
        RegisterFormationServices();
        ClearEndConditions(0xFF);
        SetEndConditions(EndAllConditions);
        SetTargetOfficerCount(20);
        SetTargetItemCount(32);
        SetTimeLimitYears(20);
        // The seed and both target counts come before ChooseAllRulerTargets, so that the choice
        // repeats on each run and yields the officers and items the committed frames show.
        SetRandomSeed(7);
        ChooseAllRulerTargets();
        GameState.monthsPlayed = 30;
        ruler = GetOfficerRuler(Person(0));
        CurrentRuler = ruler;
        CurrentRulerOfficer = GetRulerOfficer(ruler);
        SetPlayerControl(ruler);
        FillEndConditionRulers();
    }
    void TearDown() override {
        // The services are global, so they are emptied here lest the next test find them still
        // registered.
        GetFormationServices() = FormationServices{};
        InfoWindowTest::TearDown();
    }
    int ruler = 255;
};

void SendClick(Panel& window, int id) {
    PanelEvent event;
    event.type = PanelEventLeftClick;
    event.id = id;
    window.OnEvent(event);
}

TEST_F(EndConditionWindows, TheProgressWindowShowsEachConditionsShareAndPlace) {
    EndConditionProgressWindow window;
    window.Create(ruler, 0);
    EXPECT_EQ(window.activeCount, 5);
    EXPECT_EQ(window.rect.w, 440);
    EXPECT_EQ(window.rect.h, 8 * 32);
    ExpectFrame("end-progress");
    window.Close();
}

TEST_F(EndConditionWindows, TheEvaluationGradesEachConditionAndTotalsTheScores) {
    EndConditionProgressWindow window;
    window.Create(ruler, 1);
    // The evaluation stands 32 pixels taller than the progress window over the same five
    // conditions: 288 against 256.
    EXPECT_EQ(window.rect.h, 8 * 32 + 32);
    // All five conditions are set, so the sum can run over the kinds without asking which are
    // active.
    int64_t total = 0;
    for (int k = 0; k < kEndConditionKinds; ++k) total += EndConditionScore(ruler, k);
    EXPECT_EQ(window.total, total);
    ExpectFrame("end-evaluation");
    window.Close();
}

TEST_F(EndConditionWindows, TheRankingListsTheRulersByTheChosenCondition) {
    const int n = FillEndConditionRulers();
    RulerRankingWindow window;
    window.Create(n);
    // The number of rulers comes from the scenario, so the expected width follows the same limit
    // of twelve to a column.
    EXPECT_EQ(window.rect.w, n < 13 ? 280 : 472);
    EXPECT_EQ(window.selected, 0);
    // The buttons' ids start at 100 and follow the condition kinds, so 104 chooses kind 4, fame.
    SendClick(window, 100 + 4);
    EXPECT_EQ(window.selected, 4);
    ExpectFrame("end-ranking-fame");
    window.Close();
}

TEST_F(EndConditionWindows, MoreThanTwelveRulersTakeASecondColumn) {
    RulerRankingWindow window;
    window.Create(13);
    EXPECT_EQ(window.rect.w, 472);
    // The height stays at twelve rows of 20 plus 92, which is 332: the thirteenth ruler widens the
    // window and does not lengthen it.
    EXPECT_EQ(window.rect.h, 20 * 12 + 92);
    window.Close();
    RulerRankingWindow narrow;
    narrow.Create(12);
    EXPECT_EQ(narrow.rect.w, 280);
    narrow.Close();
}

TEST_F(EndConditionWindows, TheTargetOfficersAreListedWithThoseServingInRed) {
    TargetListWindow window;
    window.Create(ruler, 0);
    EXPECT_EQ(window.rect.w, 272);
    EXPECT_EQ(window.rect.h, 10 * 20 + 104);
    ExpectFrame("end-targets-officers");
    window.Close();
}

TEST_F(EndConditionWindows, ThirtyTwoTargetItemsTakeTwoPagesThatWrapAround) {
    TargetListWindow window;
    window.Create(ruler, 2);
    ASSERT_TRUE(window.paged);
    // Id 101 turns to the next page and 100 to the previous one; pages count from 0, so two pages
    // are 0 and 1.
    SendClick(window, 101);
    EXPECT_EQ(window.page, 1);
    ExpectFrame("end-targets-items-page2");
    SendClick(window, 101);
    EXPECT_EQ(window.page, 0) << "next from the last page";
    SendClick(window, 100);
    EXPECT_EQ(window.page, 1) << "previous from the first page";
    window.Close();
    // The count is lowered before the second window is created; twenty items fit on one page, and
    // paging stays off.
    SetTargetItemCount(20);
    TargetListWindow single;
    single.Create(ruler, 2);
    EXPECT_FALSE(single.paged);
    single.Close();
}

TEST_F(EndConditionWindows, TheFormationGridMarksWhatTheRulerOfficerKnows) {
    TargetListWindow window;
    window.Create(ruler, 3);
    ExpectFrame("end-targets-formations");
    window.Close();
}

TEST_F(EndConditionWindows, TheBattleRecordRanksAnOfficerAmongAll) {
    const int officer = Person(0);
    // Losses this high put the officer at the head of that column, whatever the scenario gave the
    // others.
    SetOfficerLosses(officer, 999);
    BattleRecordWindow window;
    ASSERT_TRUE(window.Create(officer));
    EXPECT_EQ(window.ranks[2], 1) << "the most losses of all";
    ExpectFrame("end-battle-record");
    window.Close();
}

TEST_F(EndConditionWindows, TheTimeLeftIsToldEveryTwelveMonthsWhileThereIsAny) {
    // Both conditions must hold: 12 months of 2 years is a full year with 12 left, so it is told;
    // 12 of 1 year leaves nothing, and 11 or 25 is no multiple of twelve.
    const struct {
        int months, years;
        bool shown;
    } cases[] = {{11, 2, false}, {12, 2, true}, {12, 1, false}, {24, 3, true}, {25, 3, false}};
    for (const auto& c : cases) {
        GameState.monthsPlayed = static_cast<uint16_t>(c.months);
        SetTimeLimitYears(c.years);
        // The notice goes by itself; a right click puts the ranking away.
        Script("wait 6000\nclick 5 5 right\n");
        AnnounceRemainingTime();
        // When nothing is shown the call returns without using up the script, so an unfinished
        // script means no notice.
        EXPECT_EQ(host::headless::ScriptFinished(), c.shown) << c.months << " months of " << c.years << " years";
        Script("");
    }
}

TEST_F(EndConditionWindows, TheGoalWindowOffersTheProgressWhileConditionsAreSet) {
    // Static, so that the lambda below can write to it without a capture; -1 means it was not
    // called.
    static int shown = -1;
    GetInfoWindowServices().showEndConditionProgress = [](int r, int mode) { shown = r * 10 + mode; };
    GoalWindow window;
    window.Create(ruler);
    ASSERT_TRUE(window.withProgress);
    SendClick(window, 512);
    // Ruler and mode are packed as ruler * 10 + mode, so this value also proves mode 0, the
    // progress view.
    EXPECT_EQ(shown, ruler * 10);
    EXPECT_EQ(DialogResult.done, 0) << "the goal window waits on";
    window.Close();
}

}  // namespace
