// The system command group of a person's turn: saving and loading back a
// game with its end conditions, which then continues where it stood; the
// end-of-game menu (data/end_game_menu.png) with its entries for one and
// for two persons, back to the title, watching the rest, leaving alone and
// the quit question; the data editor's notice.
#include <gtest/gtest.h>

#include "data/end_condition_targets.h"
#include "data/game_state.h"
#include "data/ruler_table.h"
#include "data/world_hooks.h"
#include "end_game_fixture.h"
#include "game/command_services.h"
#include "game/game_loop.h"
#include "game/rulers_turns.h"
#include "game/system_menu.h"
#include "screens/command_panel.h"
#include "screens/strategic_map.h"

namespace {

int SystemCode(int item) { return CommandSystem * 16 + item; }

class SystemMenu : public EndGameTest {
protected:
    void SetUp() override {
        EndGameTest::SetUp();
        // Within a month, as the month's start leaves the flags.
        ClearSystemFlag(SystemFreshStart);
        MakeThreeRulers();
        CurrentRuler = 1;
        CurrentRulerOfficer = GetRulerOfficer(1);
        Quits() = 0;
        GetWorldHooks().quitGame = [](int code) { Quits() = 10 + code; };
    }
    static int& Quits() {
        static int quits;
        return quits;
    }
};

TEST_F(SystemMenu, ASavedGameLoadsBackWithItsConditionsAndGoesOnFromItsTurn) {
    GetWorldHooks().chooseSaveSlot = [](const uint8_t*, int, bool) { return 3; };
    SetEndConditions(EndTargetCities | EndFame);
    SetTimeLimitYears(7);
    ChooseAllRulerTargets();
    const int city = GetTargetCity(2, 1);
    SetTurnOrder({2, 1, 3});
    SetTurnIndex(1);
    SetMonth(4);
    // Saving never ends the turn; its notice goes by itself.
    EXPECT_EQ(RunCommandCode(SystemCode(SystemSave)), 0);

    ClearEndConditions(0xFF);
    SetTimeLimitYears(0);
    ResetAllRulerTargets();
    SetMonth(9);
    SetTurnIndex(0);
    EXPECT_EQ(RunCommandCode(SystemCode(SystemLoad)), 1);
    EXPECT_EQ(GetEndConditions(), EndTargetCities | EndFame);
    EXPECT_EQ(GetTimeLimitYears(), 7);
    EXPECT_EQ(GetTargetCity(2, 1), city);
    EXPECT_EQ(GetMonth(), 4);
    EXPECT_TRUE(TestSystemFlag(SystemResumedGame));

    // The loaded month goes on at ruler 1's turn and ends with the check,
    // which finds nobody done.
    Log().clear();
    GetMonthSteps().showInfoPanel = [](int part) {
        if (part == 2) Note("turn" + std::to_string(CurrentRuler));
    };
    // The resumed person's turn waits on the command panel: he rests once
    // the map has moved to his seat.
    Play(RestScript(3000));
    RunMonthTurns();
    const std::vector<std::string> expected = {"turn1", "turn3"};
    EXPECT_EQ(Log(), expected);
    EXPECT_EQ(GetEndConditions(), EndTargetCities | EndFame);
    EXPECT_FALSE(TestProgressFlag(ProgressBackToTitle));
}

TEST_F(SystemMenu, AFailedLoadKeepsTheTurnGoing) {
    // No saved games at all: told, and the turn goes on.
    GetWorldHooks().chooseSaveSlot = [](const uint8_t*, int, bool) { return 0xFFFF; };
    EXPECT_EQ(RunCommandCode(SystemCode(SystemLoad)), 0);
    EXPECT_FALSE(TestSystemFlag(SystemResumedGame));
}

TEST_F(SystemMenu, TheEndGameMenuOffersLeavingAloneOnlyToTwoPersons) {
    DrawMapView();
    SetPlayerControl(2);
    // The first Down lights the first row.
    Script("wait 50\nkey Down\nshot end_game_menu.png\nkey Down\nkey Down\nkey Down\nkey Enter\nwait 50\n");
    EXPECT_EQ(RunCommandCode(SystemCode(SystemEndGame)), 1);
    EXPECT_TRUE(ScriptDone());
    ExpectShot("end_game_menu.png");
    EXPECT_FALSE(IsPlayerRuler(1));
    EXPECT_TRUE(IsPlayerRuler(2));
    // With one person left the fourth row is not there: four downs stop
    // at "watch", which hands every ruler to the computer.
    CurrentRuler = 2;
    SetEndConditions(EndFame);
    Script("wait 50\nkey Down\nkey Down\nkey Down\nkey Down\nkey Enter\nwait 50\n");
    EXPECT_EQ(RunEndGameMenu(), 1);
    for (int r = 1; r <= 3; ++r) EXPECT_FALSE(IsPlayerRuler(r)) << r;
    EXPECT_EQ(GetEndConditions(), 0);
    EXPECT_FALSE(TestProgressFlag(ProgressBackToTitle));
}

TEST_F(SystemMenu, StartingOverGoesBackToTheTitle) {
    SetProgressFlag(ProgressUnified);
    Script("wait 50\nkey Down\nkey Down\nkey Enter\nwait 50\n");
    EXPECT_EQ(RunCommandCode(SystemCode(SystemEndGame)), 1);
    EXPECT_TRUE(TestProgressFlag(ProgressBackToTitle));
    EXPECT_FALSE(TestProgressFlag(ProgressUnified));
    Log().clear();
    // The title hands over to a game the computer plays, so that the month
    // after it asks nothing of the test.
    GetMonthSteps().runTitleScreen = [] {
        Note("title");
        ClearProgressFlag(ProgressBackToTitle);
        ClearAllPlayerControl();
    };
    CurrentRuler = 255;
    RunGameLoopPass();
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log().front(), "title");
}

struct QuitCase {
    const char* script;
    int result;
    int quits;
};

TEST_F(SystemMenu, QuittingIsAskedFirstAndACancelDoesNothing) {
    const QuitCase cases[] = {
        {"key Down\nkey Enter\nwait 50\nkey Escape\n", 0, 0},                      // the question declined
        {"key Down\nkey Enter\nwait 50\nkey Enter\nwait 50\nkey Enter\n", 0, 11},  // yes, thanks, quit with 1
        {"click 5 5 right\n", 0, 0},                                  // the menu cancelled
    };
    for (const QuitCase& c : cases) {
        SCOPED_TRACE(c.script);
        Quits() = 0;
        Script(std::string("wait 50\n") + c.script);
        EXPECT_EQ(RunCommandCode(SystemCode(SystemEndGame)), c.result);
        EXPECT_TRUE(ScriptDone());
        EXPECT_EQ(Quits(), c.quits);
        EXPECT_TRUE(IsPlayerRuler(1));
    }
}

TEST_F(SystemMenu, DecliningToQuitKeepsTheCommandPanelOpenAndStartingOverClosesIt) {
    std::vector<uint8_t> mainwin;
    ASSERT_TRUE(ReadSourceFile(std::filesystem::path(OSK_DATA_DIR) / "MAINWIN.Q7", mainwin));
    ASSERT_EQ(MainWinMem.Allocate(MainWinMemSize, 1), 1);
    MainWinMem.Write(0, mainwin.data(), MainWinMemSize);
    DrawMapView();
    ResidentCommandPanel.Build();
    ResidentCommandPanel.Open();
    ASSERT_TRUE(GamePanelManager.IsOpen(&ResidentCommandPanel));
    Script("wait 50\nkey Down\nkey Enter\nwait 50\nkey Escape\n");
    EXPECT_EQ(RunCommandCode(SystemCode(SystemEndGame)), 0);
    EXPECT_TRUE(GamePanelManager.IsOpen(&ResidentCommandPanel));
    Script("wait 50\nkey Down\nkey Down\nkey Enter\n");
    EXPECT_EQ(RunCommandCode(SystemCode(SystemEndGame)), 1);
    EXPECT_FALSE(GamePanelManager.IsOpen(&ResidentCommandPanel));
    ResidentCommandPanel.DestroyButtons();
    SetCommandPanel(nullptr);
    MainWinMem.Free();
}

TEST_F(SystemMenu, TheDataEditorIsANoticeAndTheSettingsKeepTheTurn) {
    const int help = CurrentHelpContext();
    Script("wait 50\nkey Enter\n");
    EXPECT_EQ(RunCommandCode(SystemCode(SystemDataEditor)), 0);
    EXPECT_TRUE(ScriptDone());
    EXPECT_EQ(CurrentHelpContext(), help);
    static int settings;
    settings = 0;
    SystemMenuServices services;
    services.runGameSettings = [] { ++settings; };
    SetSystemMenuServices(services);
    EXPECT_EQ(RunCommandCode(SystemCode(SystemSettings)), 0);
    EXPECT_EQ(settings, 1);
    SetSystemMenuServices(SystemMenuServices{});
}

}  // namespace
