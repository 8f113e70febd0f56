// The game flow on a fresh headless screen: the strategic map's files and
// blocks (as the map's own tests have them), a small world of three rulers
// with every city's profile from the shipped city table, and the month
// steps replaced by recorders, so that a test sees which ran, in what order
// and in which month.
#pragma once

#include <string>
#include <vector>

#include "baselib/named_blocks.h"
#include "commands/main_command_table.h"
#include "data/city_table.h"
#include "data/current_ruler.h"
#include "data/game_state.h"
#include "data/route_tables.h"
#include "data/ruler_table.h"
#include "data/world_hooks.h"
#include "game/command_services.h"
#include "game/month_steps.h"
#include "game/resident_panels.h"
#include "game/system_menu.h"
#include "host/headless.h"
#include "screens/command_panel.h"
#include "tests/screens/map_fixture.h"
#include "tools/city_profile_writer.h"
#include "ui/window_image_store.h"
#include "world_fixture.h"

class GameTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // The windows of a turn save the map under them, as in the game.
        WindowMem.Free();
        ASSERT_TRUE(WindowMem.Allocate(WindowMemSize(false), 1));
        WindowImageStore = WindowImageStoreState{};
        ResetWorld();
        for (int c = 1; c <= kCityCount; ++c) CityProfileTable[c - 1] = MakeCityProfile(World().City(c));
        InvalidateAnyRouteTable();
        GetWorldHooks() = WorldHooks{};
        Log().clear();
        MonthSteps& steps = GetMonthSteps();
        steps = MonthSteps{};
        steps.showInfoPanel = [](int part) {
            Note("info" + std::to_string(part));
            GreetIfNewYear(part);
        };
        steps.runMonthStartUpdates = [] { Note("updates"); };
        steps.runRulerMonthlyEvents = [] { Note("ruler-events"); };
        steps.runSeasonEvents = [] { Note("season-events"); };
        steps.runNewYear = [] { Note("new-year"); };
        steps.runYearlyGoals = [] { Note("yearly-goals"); };
        steps.runHistoricalEvents = [] { Note("history"); };
        steps.announceRemainingTime = [] { Note("remaining-time"); };
        steps.runEndConditionAids = [] { Note("aids"); };
        steps.checkEndConditions = [] { Note("month-end"); };
        // A person's turn opens with the hint, then waits for a command: the
        // ruler rests.
        steps.giveEndConditionHint = [](int ruler) {
            Note("hint" + std::to_string(ruler));
            Play(RestScript());
        };
        CurrentRuler = 255;
        CurrentRulerOfficer = 0xFFFF;
        // The strategic screen's panels, on which a person gives commands;
        // building them fades to black, so the colours come back after.
        host::Rgb colours[256];
        host::GetPaletteEntries(0, 256, colours);
        CreateResidentPanels();
        host::SetPaletteEntries(0, 256, colours);
        // The command panel's codes reach the commands' table, as the shell
        // hands it in.
        MainCommandTable[CommandSystem] = RunSystemMenu;
        SetMainCommandRunner(RunMainCommand);
    }
    void TearDown() override {
        SetMainCommandRunner(nullptr);
        DestroyResidentPanels();
        GetMonthSteps() = MonthSteps{};
        GetWorldHooks() = WorldHooks{};
        WindowMem.Free();
        MapTest::TearDown();
    }

    // Rulers 1 (a person's, at Luoyang's neighbourhood), 2 and 3 (the
    // computer's), each with one city and a ruler officer.
    static void MakeThreeRulers() {
        MakeRuler(1, 1, 1);
        MakeRuler(2, 2, 2);
        MakeRuler(3, 3, 3);
        for (int r = 1; r <= 3; ++r) Calendar.colours[r - 1] = static_cast<uint8_t>(r);
        SetPlayerControl(1);
    }
    static void SetTurnOrder(std::initializer_list<int> rulers) {
        int i = 0;
        for (int r : rulers) GameState.turnOrder[i++] = static_cast<uint8_t>(r);
        while (i < 22) GameState.turnOrder[i++] = 255;
    }

    // The player's hands for the next waits: the steps of a headless script
    // (waits in virtual milliseconds).
    static void Play(const std::string& script) {
        std::string error;
        ASSERT_TRUE(host::headless::LoadScript(script, error)) << error;
    }
    // The rest button of the command panel clicked, and the question that
    // follows answered yes (Enter takes the first button).
    // 'after' milliseconds from now, once the turn waits.
    static std::string RestScript(int after = 100) {
        const int x = ResidentCommandPanel.position.x + 244, y = ResidentCommandPanel.position.y + 132;
        return "wait " + std::to_string(after) + "\nclick " + std::to_string(x) + " " + std::to_string(y) + "\nwait 300\nkey Enter\n";
    }
    // A person's turn in January opens with the ruler's words, put away
    // with a key; the ruler part of the info panel comes just before.
    static void GreetIfNewYear(int infoPanelPart) {
        if (infoPanelPart == 2 && GetMonth() == 1 && IsPlayerRuler(CurrentRuler)) Play("wait 100\nkey Enter\n");
    }

    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    static void Note(const std::string& what) { Log().push_back(what); }
};
