// The yearly-goal window on scenario 3 of the built data set: the goal's
// sentence by type and state, the window's frame (data/goal-*.png;
// OSK_REGENERATE=1 writes it anew), and edge scrolling after it closes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/city_table.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "data/yearly_goal_rules.h"
#include "info_window_fixture.h"
#include "screens/goal_window.h"
#include "screens/map_panels.h"

namespace {

// Sets a yearly goal on the player's ruler and checks the sentence and the window made from it.
// SetUp loads the scenario first, since both rulers are looked up through persons in it. Tests
// build a goal with Goal(), store it with Set() and read the sentence back with Text(), so each
// check goes through the ruler's own record. Expected amounts are worked out from the loaded
// troops and cities, not written as fixed figures.
class GoalWindows : public InfoWindowTest {
protected:
    void SetUp() override {
        InfoWindowTest::SetUp();
        LoadOnTheMap(3);
        ruler = GetOfficerRuler(Person(0));
        CurrentRuler = ruler;
        CurrentRulerOfficer = GetRulerOfficer(ruler);
        SetPlayerControl(ruler);
        other = GetOfficerRuler(Person(2));
    }
    void Set(YearlyGoal goal) { SetRulerYearlyGoal(ruler, goal); }
    // The text is copied into the returned string before the local buffer goes out of scope.
    std::string Text() {
        char out[300];
        return GoalText(ruler, out, sizeof out);
    }
    static std::string Message(int n) { return FormatMessage(n); }
    // Starting from the empty goal leaves city, person, ruler and flags unset, so a test fills in
    // just what its type needs. The amount is cut to 16 bits.
    static YearlyGoal Goal(int type, int amount = 0xFFFF) {
        YearlyGoal g = EmptyYearlyGoal();
        g.type = static_cast<uint16_t>(type);
        g.amount = static_cast<uint16_t>(amount);
        return g;
    }
    int ruler = 255;
    int other = 255;
};

TEST_F(GoalWindows, TheSentenceFollowsTheGoalsState) {
    const int troops = GetRulerTroops(ruler);
    const int own = GetRulerFirstCity(ruler);
    YearlyGoal voided = Goal(GoalAlliance, 12);
    voided.ruler = static_cast<uint16_t>(other);
    voided.flags = kGoalVoid;
    // A riot is achieved by its flag, while the troops and city goals below carry no flag and are
    // judged from what the ruler holds now.
    YearlyGoal riotDone = Goal(GoalStirRiot);
    riotDone.flags = kGoalAchieved;
    YearlyGoal city = Goal(GoalTakeCity);
    city.city = static_cast<uint16_t>(own);
    // Message 44079 stands for no goal, 44080 for one achieved and 44081 for one that is void.
    // Holding exactly the troops asked for already counts as achieved.
    const struct {
        const char* what;
        YearlyGoal goal;
        int message;
    } cases[] = {
        {"no goal", EmptyYearlyGoal(), 44079},
        {"void", voided, 44081},
        {"riot done", riotDone, 44080},
        {"soldiers beyond the goal", Goal(GoalTroops, troops - 200), 44080},
        {"soldiers exactly", Goal(GoalTroops, troops), 44080},
        {"own city", city, 44080},
    };
    for (const auto& c : cases) {
        Set(c.goal);
        EXPECT_EQ(Text(), Message(c.message)) << c.what;
    }
}

TEST_F(GoalWindows, AShortfallIsWrittenIntoTheSentence) {
    // The goal lies 1234 above the present troops, so that difference is what the sentence must
    // name; the sum has to fit in 16 bits to come out so.
    Set(Goal(GoalTroops, GetRulerTroops(ruler) + 1234));
    const std::string text = Text();
    EXPECT_NE(text.find("1234"), std::string::npos) << text;
    // A percent sign left over would mean a placeholder was not filled in.
    EXPECT_EQ(text.find('%'), std::string::npos) << text;
}

TEST_F(GoalWindows, APersonWhoIsNotInPlayMakesTheGoalImpossible) {
    YearlyGoal g = Goal(GoalRecruit);
    // No flag is set, so the verdict has to come from looking up the person, not from a goal
    // marked void.
    g.person = 0xFFF0;
    Set(g);
    EXPECT_EQ(Text(), "\x91\xCE\x8F\xDB\x95\x90\x8F\xAB\x8E\x80\x96S\x82\xCC\x82\xBD\x82\xDF\x81\x41\x96\xDA\x95W\x92\x42\x90\xAC\x95s\x89\xC2\x94\x5C");
}

TEST_F(GoalWindows, ANameWithAPercentSignPrintsAsItStands) {
    const int target = GetRulerOfficer(other);
    // Seven bytes are the six characters and the closing zero, which ends the name before the rest
    // of the old one. The name has to reach the formatter as an argument: read as a format, its %s
    // and %n would take arguments nobody passed.
    std::memcpy(GetOfficerProfileRecord(target).name, "A%sB%n", 7);
    YearlyGoal g = Goal(GoalAlliance, 18);
    g.ruler = static_cast<uint16_t>(other);
    Set(g);
    const std::string text = Text();
    EXPECT_NE(text.find("A%sB%n"), std::string::npos) << text;
    EXPECT_NE(text.find("18"), std::string::npos) << text;
}

TEST_F(GoalWindows, TheWindowShowsTheRulersQuestionAndTheGoal) {
    // The goal is kept out of reach so that the frame shows a shortfall and not the achieved
    // message.
    Set(Goal(GoalTroops, GetRulerTroops(ruler) + 5000));
    GoalWindow window;
    window.Create(ruler);
    EXPECT_FALSE(window.withProgress) << "no end condition is set";
    EXPECT_EQ(window.rect.w, 400);
    EXPECT_EQ(window.rect.h, 112);
    ExpectFrame("goal-window");
    window.Close();
}

TEST_F(GoalWindows, EdgeScrollingIsOnAfterTheWindowEvenWhenItWasOff) {
    Set(EmptyYearlyGoal());
    EdgeScrollEnabled = false;
    // The right click is queued beforehand because ShowGoalWindow returns only once the window is
    // closed.
    Script(RightClick(320, 240));
    ShowGoalWindow(ruler);
    EXPECT_TRUE(EdgeScrollEnabled);
    EXPECT_EQ(DialogResult.done, 0);
    // The flag is global, so it is not left on for later tests.
    EdgeScrollEnabled = false;
}

}  // namespace
