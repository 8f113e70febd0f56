// The end conditions as a player meets them: the set-up screen of a new
// game (data/end_condition_setup.png), a ruler meeting every condition with
// the victory still (data/end_victory.png) and the play-on question, the
// time running out in the month's own flow, the order of the game's end
// announcements, and a target officer's replacement.
#include <gtest/gtest.h>

#include "data/end_condition_targets.h"
#include "data/game_state.h"
#include "data/officer_moves.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "end_game_fixture.h"
#include "game/end_condition_setup.h"
#include "game/end_conditions.h"
#include "game/game_loop.h"
#include "game/rulers_turns.h"

namespace {

// The set-up window's place on a 640 x 480 screen and its controls there.
constexpr int kSetupX = 16, kSetupY = 120;
std::string ClickSetup(int x, int y) {
    return "wait 20\nclick " + std::to_string(kSetupX + x) + " " + std::to_string(kSetupY + y) + "\nwait 20\n";
}
std::string ClickOn(int kind) { return ClickSetup(176 + 32, 44 + 32 * kind + 10); }
std::string ClickOff(int kind) { return ClickSetup(240 + 32, 44 + 32 * kind + 10); }
const std::string kClickOk = ClickSetup(272 + 20, 16 + 10);
const std::string kClickCancel = ClickSetup(312 + 20, 16 + 10);
const std::string kClickYears = ClickSetup(16 + 32, 208 + 10);
// Clears the pad's two digits and enters n.
std::string PadEnter(int n) { return "key Backspace\nkey Backspace\ntext " + std::to_string(n) + "\nkey Enter\nwait 20\n"; }

using EndConditionSetup = EndGameTest;

TEST_F(EndConditionSetup, TheChosenConditionsCountsAndYearsAreStored) {
    MakeThreeRulers();
    SetEndConditions(EndFame);  // what an earlier game left is cleared
    // Officers on with 7 targets; items on with the pad cancelled (3 stay);
    // cities on and off again; the limit 5 years.
    Script(ClickOn(0) + PadEnter(7) + ClickOn(2) + "key Escape\nwait 20\n" + ClickOn(1) + ClickOff(1) + kClickYears +
           PadEnter(5) + "shot end_condition_setup.png\n" + kClickOk);
    EXPECT_EQ(RunEndConditionSetup(), 1);
    EXPECT_EQ(GetEndConditions(), EndTargetOfficers | EndTargetItems);
    EXPECT_EQ(GetTargetOfficerCount(), 7);
    EXPECT_EQ(GetTargetItemCount(), 3);
    EXPECT_EQ(GetTimeLimitYears(), 5);
    ExpectShot("end_condition_setup.png");
    EXPECT_EQ(GamePanelManager.top, nullptr);
}

TEST_F(EndConditionSetup, OkWithoutConditionsKeepsTheLimitAndCancelStoresNothing) {
    MakeThreeRulers();
    Script(kClickOk);
    EXPECT_EQ(RunEndConditionSetup(), 1);
    EXPECT_EQ(GetEndConditions(), 0);
    EXPECT_EQ(GetTimeLimitYears(), 20);

    SetTimeLimitYears(0);
    Script(ClickOn(4) + kClickCancel);
    EXPECT_EQ(RunEndConditionSetup(), 0);
    EXPECT_EQ(GetEndConditions(), 0);
    EXPECT_EQ(GetTimeLimitYears(), 0);

    // No person plays: no screen at all.
    ClearAllPlayerControl();
    SetEndConditions(EndFame);
    const int help = CurrentHelpContext();
    EXPECT_EQ(RunEndConditionSetup(), 0);
    EXPECT_EQ(GetEndConditions(), 0);
    EXPECT_EQ(CurrentHelpContext(), help);
}

TEST_F(EndConditionSetup, TheYearsStayWithinOneAndFifty) {
    MakeThreeRulers();
    // 0 and 60 are not taken by the pad; its Escape keeps 20, then 50 is.
    Script(kClickYears + "key Backspace\nkey Backspace\ntext 0\nkey Enter\nkey Escape\nwait 20\n" + kClickYears +
           PadEnter(60) + "key Escape\nwait 20\n" + kClickYears + PadEnter(50) + kClickOk);
    EXPECT_EQ(RunEndConditionSetup(), 1);
    EXPECT_EQ(GetTimeLimitYears(), 50);
}

using GameEnd = EndGameTest;

TEST_F(GameEnd, MeetingEveryConditionShowsTheVictoryAndAsksWhetherToPlayOn) {
    MakeThreeRulers();
    SetEndConditions(EndFame);
    SetOfficerFame(1, 10000);
    const std::string name = host::Utf8ToSjis("曹操");
    std::copy(name.begin(), name.end(), GetOfficerProfileRecord(1).name);
    // The victory under its still, then "no": back to the title.
    Script("wait 50\nshot end_victory.png\nkey Enter\nwait 50\nkey Escape\n");
    SetProgressFlag(ProgressUnified);
    EXPECT_EQ(CheckEndConditions(), 1);
    EXPECT_TRUE(ScriptDone());
    ExpectShot("end_victory.png");
    EXPECT_TRUE(TestProgressFlag(ProgressBackToTitle));
    EXPECT_FALSE(TestProgressFlag(ProgressUnified));
    EXPECT_EQ(GetEndConditions(), 0);
    EXPECT_EQ(Evaluated(), std::vector<int>{11});

    // Playing on clears the conditions: the next checks end nothing.
    ClearProgressFlag(ProgressBackToTitle);
    SetEndConditions(EndFame);
    Script("wait 50\nkey Enter\nwait 50\nkey Enter\n");
    EXPECT_EQ(CheckEndConditions(), 0);
    EXPECT_TRUE(ScriptDone());
    EXPECT_EQ(GetEndConditions(), 0);
    EXPECT_FALSE(TestProgressFlag(ProgressBackToTitle));
    EXPECT_EQ(CheckEndConditions(), 0);
}

TEST_F(GameEnd, TheTimeRunsOutAtTheMonthEndOfTheLastMonth) {
    MakeThreeRulers();
    SetEndConditions(EndFormations);
    SetTimeLimitYears(1);
    GameState.monthsPlayed = 10;
    // Only the computer plays, so that no turn of a person's shows a box.
    ClearAllPlayerControl();
    SetTurnOrder({1, 2, 3});
    RunMonthStart();
    RunMonthTurns();
    EXPECT_EQ(GetMonthCount(), 11);
    EXPECT_EQ(GetEndConditions(), EndFormations);
    // The twelfth month ends the game: the outcome, then "no" to playing on.
    Script("wait 50\nkey Enter\nwait 50\nkey Escape\n");
    RunMonthStart();
    RunMonthTurns();
    EXPECT_TRUE(ScriptDone());
    EXPECT_EQ(GetMonthCount(), 12);
    EXPECT_EQ(GetEndConditions(), 0);
    EXPECT_TRUE(TestProgressFlag(ProgressBackToTitle));
    // The next pass of the main loop begins with the title.
    Log().clear();
    GetMonthSteps().runTitleScreen = [] {
        Note("title");
        ClearProgressFlag(ProgressBackToTitle);
    };
    RunGameLoopPass();
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log().front(), "title");
}

struct EndCase {
    const char* what;
    int conditions;
    int months;                // played
    std::vector<int> persons;  // rulers a person plays
    std::vector<int> famous;   // rulers whose ruler officer has 10000 fame
    std::vector<EndAnnouncement> expected;
};

TEST_F(GameEnd, WhatTheGameEndAnnouncesAndInWhichOrder) {
    const EndCase cases[] = {
        {"nobody", EndFame, 5, {1}, {}, {}},
        {"a person's ruler", EndFame, 5, {1}, {1}, {{1, 4, true}}},
        {"persons before the computer, who is not honoured", EndFame, 5, {1, 3}, {1, 2, 3},
         {{1, 4, true}, {3, 4, true}}},
        {"only computer rulers: each announced", EndFame, 5, {1}, {2, 3}, {{2, 4, false}, {3, 4, false}}},
        {"two conditions, one met", EndFame | EndFormations, 5, {1}, {1}, {}},
        {"the time-out even when a ruler met them", EndFame, 24, {1}, {1}, {{255, kEndOutcomeTimeOut, false}}},
        {"too few candidates", EndTargetOfficers, 5, {1}, {}, {{255, kEndOutcomeShortage, false}}},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.what);
        ResetWorld();
        MakeThreeRulers();
        ClearAllPlayerControl();
        for (int r : c.persons) SetPlayerControl(r);
        for (int r : c.famous) SetOfficerFame(GetRulerOfficer(r), 10000);
        SetEndConditions(c.conditions);
        SetTargetOfficerCount(20);
        SetTimeLimitYears(2);
        GameState.monthsPlayed = static_cast<uint16_t>(c.months);
        uint32_t rulers[22];
        ASSERT_EQ(ListEndRulers(rulers), 3);
        EndAnnouncement got[21];
        const int count = ListGameEndAnnouncements(rulers, got);
        ASSERT_EQ(count, static_cast<int>(c.expected.size()));
        // The computer rulers come in a random order.
        for (int i = 0; i < count; ++i) {
            bool found = false;
            for (const EndAnnouncement& e : c.expected)
                found = found || (e.ruler == got[i].ruler && e.kind == got[i].kind && e.victory == got[i].victory);
            EXPECT_TRUE(found) << got[i].ruler;
            if (i > 0 && got[i].victory) {
                EXPECT_TRUE(got[i - 1].victory) << "persons first";
            }
        }
    }
}

TEST_F(GameEnd, TheMetKindIsTheHighestActiveConditionMet) {
    MakeThreeRulers();
    SetEndConditions(EndFame);
    SetOfficerFame(1, 9999);
    EXPECT_EQ(GetMetConditionKind(1), 0xFFFF);
    SetOfficerFame(1, 10000);
    EXPECT_EQ(GetMetConditionKind(1), 4);
    SetEndConditions(EndFormations);
    SetOfficerFormations(1, 0x1FFF);
    EXPECT_EQ(GetMetConditionKind(1), 4);
    ClearEndConditions(EndFame);
    EXPECT_EQ(GetMetConditionKind(1), 3);
    ClearEndConditions(0xFF);
    EXPECT_EQ(GetMetConditionKind(1), 0xFFFF);
}

TEST_F(GameEnd, ADeadOrCrownedTargetIsReplacedForEveryRulerThatHadHim) {
    MakeThreeRulers();
    for (int o = 10; o < 20; ++o) MakeFree(o, 4);
    SetEndConditions(EndTargetOfficers);
    SetTargetOfficerCount(3);
    for (int r : {1, 2}) {
        SetTargetOfficer(r, 0, 10);
        SetTargetOfficer(r, 1, 11);
        SetTargetOfficer(r, 2, 12);
        SetTargetOfficer(r, 3, 0xFFFF);
    }
    // The person's ruler is told; the computer's ruler 2 silently.
    Script("wait 50\nkey Enter\n");
    KillOfficer(11);
    EXPECT_TRUE(ScriptDone());
    for (int r : {1, 2}) {
        SCOPED_TRACE(r);
        const int replacement = GetTargetOfficer(r, 1);
        EXPECT_NE(replacement, 0xFFFF);
        EXPECT_NE(replacement, 10);
        EXPECT_NE(replacement, 12);
        EXPECT_GE(replacement, 13);
    }
    // Crowned: the same, with its own message.
    Script("wait 50\nkey Enter\n");
    ReplaceTargetOfficer(12, 1);
    EXPECT_TRUE(ScriptDone());
    EXPECT_NE(GetTargetOfficer(1, 2), 12);
    // No pool left to draw from: the slot keeps its officer.
    for (int o = 13; o < 20; ++o) SetOfficerStatus(o, OfficerWaiting);
    SetTargetOfficerCount(20);
    const int before = GetTargetOfficer(1, 0);
    ReplaceTargetOfficer(before, 0);
    EXPECT_EQ(GetTargetOfficer(1, 0), before);
}

}  // namespace
