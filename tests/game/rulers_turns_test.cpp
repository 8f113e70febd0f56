// The rulers' turns: every living ruler with a city in the month's order, a
// person's opening on the strategic screen and resting, a computer ruler's
// ending at once; a ruler without cities or ruler officer skipped; a loaded
// game resuming at its turn; the turns stopping when the realm is one.
#include <gtest/gtest.h>

#include "baselib/panel_manager.h"
#include "baselib/primitives.h"
#include "game/battle_services.h"
#include "game/command_services.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/officer_lists.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "game/game_loop.h"
#include "game/rulers_turns.h"
#include "media/input_waits.h"
#include "screens/corner_panel.h"
#include "screens/strategic_map.h"
#include "screens/info_panel.h"
#include "game_fixture.h"

namespace {

class RulersTurns : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Whose turn runs is seen by the ruler part of the info panel.
        GetMonthSteps().showInfoPanel = [](int part) {
            if (part == 2) Note("turn" + std::to_string(CurrentRuler));
            GreetIfNewYear(part);
        };
    }
};

TEST_F(RulersTurns, EveryLivingRulerTakesOneTurnInTheMonthsOrder) {
    MakeThreeRulers();
    // Ruler 4 has a ruler officer but no city; ruler 5 neither.
    SetRulerOfficer(4, 4);
    SetTurnOrder({3, 4, 1, 5, 2});
    SetMonth(5);
    RunMonthTurns();
    const std::vector<std::string> expected = {"turn3", "turn1", "hint1", "turn2", "month-end"};
    EXPECT_EQ(Log(), expected);
    EXPECT_EQ(CurrentRuler, 255);
    EXPECT_EQ(CurrentRulerOfficer, 0xFFFF);
}

TEST_F(RulersTurns, ALoadedGameResumesAtItsTurnAndEndsTheMonth) {
    MakeThreeRulers();
    SetTurnOrder({2, 3, 1});
    SetTurnIndex(2);
    SetSystemFlag(SystemResumedGame);
    // The resumed turn gives no hint; the ruler rests once the map has
    // moved to his seat.
    Play(RestScript(3000));
    RunMonthTurns();
    // The resumed person's turn opens without its greeting, rumour and hint.
    const std::vector<std::string> expected = {"turn1", "month-end"};
    EXPECT_EQ(Log(), expected);
    EXPECT_FALSE(TestSystemFlag(SystemResumedGame));
    Log().clear();
    RunMonthTurns();
    const std::vector<std::string> next = {"turn2", "turn3", "turn1", "hint1", "month-end"};
    EXPECT_EQ(Log(), next);
}

TEST_F(RulersTurns, APersonsTurnOpensOnHisSeatAndThePanelNamesHisFirstCity) {
    MakeThreeRulers();
    // The ruler of the person holds three cities; his seat (city 40, where
    // he stands) lies far from the others and is not the first of them.
    for (int city : {30, 40}) ChangeCityRuler(city, 1);
    RemoveCityOfficer(1, 1);
    AddCityOfficer(40, 1);
    const int first = GetRulerFirstCity(1);
    ASSERT_EQ(GetRulerSeat(1), 40);
    ASSERT_NE(first, 40);
    for (int city = 1; city <= kCityCount; ++city) {
        CityProfileOf(city).mapX = 40;
        CityProfileOf(city).mapY = 40;
    }
    CityProfileOf(40).mapX = 1100;
    CityProfileOf(40).mapY = 500;
    ResetMapView();
    ASSERT_EQ(CenterMapOnCity(40, 1), 1);
    const MapScrollState seat = MapScroll;
    ResetMapView();
    GetMonthSteps().showInfoPanelCity = [](int city) { Note("city" + std::to_string(city)); };
    SetTurnOrder({2, 1});
    SetMonth(5);
    for (bool resumed : {false, true}) {
        Log().clear();
        ResetMapView();
        if (resumed) {
            SetTurnIndex(1);
            SetSystemFlag(SystemResumedGame);
        }
        Play(RestScript(3000));
        RunMonthTurns();
        EXPECT_EQ(MapScroll.stripX, seat.stripX) << resumed;
        EXPECT_EQ(MapScroll.y, seat.y) << resumed;
        EXPECT_NE(std::find(Log().begin(), Log().end(), "city" + std::to_string(first)), Log().end()) << resumed;
        // The computer's ruler before him, in the fresh month only.
        EXPECT_EQ(std::find(Log().begin(), Log().end(), "city2") != Log().end(), !resumed);
    }
}

TEST_F(RulersTurns, TheTurnsStopWhenOneRulerHoldsEveryCity) {
    MakeThreeRulers();
    for (int c = 1; c <= kCityCount; ++c) {
        if (GetCityRuler(c) != 1) ChangeCityRuler(c, 1);
    }
    SetTurnOrder({2, 1, 3});
    RunMonthTurns();
    // Rulers 2 and 3 lost their cities: only ruler 1 plays, and the
    // unification is marked after its turn.
    const std::vector<std::string> expected = {"turn1", "hint1", "month-end"};
    EXPECT_EQ(Log(), expected);
    EXPECT_TRUE(TestProgressFlag(ProgressUnified));
}

TEST_F(RulersTurns, ALoadOrBackToTitleDuringATurnEndsTheTurnsAndSkipsTheMonthEnd) {
    MakeThreeRulers();
    for (int flag : {0, 1}) {
        ClearSystemFlag(SystemResumedGame);
        ClearProgressFlag(ProgressBackToTitle);
        Log().clear();
        SetTurnOrder({2, 1, 3});
        static int which;
        which = flag;
        GetMonthSteps().giveEndConditionHint = [](int) {
            if (which == 0) SetSystemFlag(SystemResumedGame);
            else SetProgressFlag(ProgressBackToTitle);
            Play(RestScript());
        };
        RunMonthTurns();
        const std::vector<std::string> expected = {"turn2", "turn1"};
        EXPECT_EQ(Log(), expected) << (flag == 0 ? "load" : "back to title");
    }
}

// The person's waits, seen at the start of each: which of the command panel
// and the corner panel is open.
std::vector<std::string>& Waits() {
    static std::vector<std::string> waits;
    return waits;
}

TEST_F(RulersTurns, ADeclinedRestKeepsTheTurnAndTheMinimisedPanelComesBack) {
    MakeThreeRulers();
    SetTurnOrder({1});
    SetMonth(5);
    Waits().clear();
    // Each wait notes what stands on the map: the command panel, the
    // corner panel, and the info panel's strip when its pixels are shown
    // (drawn on the bare map while the panel is folded, gone once it is back).
    InfoPanelShown = false;
    GetMonthSteps().showInfoPanel = [](int part) {
        if (part != 3) return;
        Waits().push_back(std::string(GamePanelManager.IsOpen(&ResidentCommandPanel)  ? "panel"
                                      : GamePanelManager.IsOpen(&ResidentCornerPanel) ? "corner"
                                                                                      : "none") +
                          (InfoPanelShown ? " strip" : ""));
        ShowInfoPanel(part);
    };
    const Point panel = ResidentCommandPanel.position;
    const std::string rest = std::to_string(panel.x + 244) + " " + std::to_string(panel.y + 132);
    // The rest declined with Esc; the minimise button; the corner button at
    // the panel's top-right corner; then the rest taken.
    GetMonthSteps().giveEndConditionHint = [](int) {};
    Play("wait 100\nclick " + rest + "\nwait 300\nkey Escape\nwait 500\nclick " + std::to_string(panel.x + 254) +
         " " + std::to_string(panel.y + 18) + "\nwait 1500\nclick " + std::to_string(panel.x + 256) + " " +
         std::to_string(panel.y + 16) + "\nwait 500\n" + RestScript().substr(std::string("wait 100\n").size()));
    RunMonthTurns();
    EXPECT_TRUE(host::headless::ScriptFinished());
    const std::vector<std::string> expected = {"panel", "panel", "corner", "panel"};
    EXPECT_EQ(Waits(), expected);
    EXPECT_FALSE(InfoPanelShown);
    EXPECT_FALSE(GamePanelManager.IsOpen(&ResidentCommandPanel)) << "the panel closes as the turn ends";
}

TEST_F(RulersTurns, TheWatchingPlayerTakesOverTheRulersHeMarks) {
    MakeThreeRulers();
    ClearAllPlayerControl();
    CurrentRuler = 3;
    CurrentRulerOfficer = GetRulerOfficer(3);
    // Without both buttons held the menu does not open.
    OfferDemoPlayMenu();
    EXPECT_FALSE(IsPlayerRuler(1));
    // Both buttons held; then the first entry of the menu, and rulers 1 and
    // 2 marked in the ruler picker.
    host::headless::ButtonDown(200, 200);
    host::headless::ButtonDown(200, 200, true);
    for (int pumped = 0; pumped < 10 && !AreBothButtonsDown(); ++pumped) {
    }
    Play("wait 100\nup 200 200\nup 200 200 right\nwait 300\nkey Down\nkey Enter\nwait 500\nkey Down\n"
         "char 32\nkey Down\nchar 32\nkey Enter\n");
    OfferDemoPlayMenu();
    EXPECT_TRUE(host::headless::ScriptFinished());
    EXPECT_TRUE(IsPlayerRuler(1));
    EXPECT_TRUE(IsPlayerRuler(2));
    EXPECT_FALSE(IsPlayerRuler(3));
    EXPECT_EQ(CurrentRuler, 3) << "the turn's ruler comes back";
    EXPECT_EQ(CurrentRulerOfficer, GetRulerOfficer(3));
}

TEST_F(RulersTurns, BattlesWithAPersonsRulerOrWatchedAreShown) {
    MakeThreeRulers();
    EXPECT_FALSE(IsBattleShown());
    SetSystemFlag(SystemWatchBattles);
    EXPECT_TRUE(IsBattleShown());
}

TEST_F(RulersTurns, TheMapComesBackAfterABattleShownInAComputersTurn) {
    // Ruler 3 invades the person's city in its turn; the battle, shown
    // because the person defends, leaves the screen black.
    MakeThreeRulers();
    CurrentRuler = 3;
    CurrentRulerOfficer = GetRulerOfficer(3);
    DrawMapView();
    const int before = At(320, 300);
    ComputerTurnSteps steps;
    steps.runAiRulerRound = [] { SetProgressFlag(ProgressBattlePending); };
    SetComputerTurnSteps(steps);
    BattleServices battle;
    battle.getSideRuler = [](int side) { return side == 1 ? 1 : 3; };
    battle.getWinner = [] { return static_cast<int>(kNoBattleWinner); };
    battle.runFieldBattle = [] {
        static const std::vector<uint8_t> black(640 * 480, 0);
        PutPackedImage(0, 0, 640, 480, black.data());
    };
    battle.aftermath = [] {};
    SetBattleServices(battle);
    ASSERT_NE(before, 0);
    RunComputerTurn();
    SetComputerTurnSteps(ComputerTurnSteps{});
    SetBattleServices(BattleServices{});
    EXPECT_FALSE(TestProgressFlag(ProgressBattlePending));
    EXPECT_EQ(At(320, 300), before);
}

}  // namespace
