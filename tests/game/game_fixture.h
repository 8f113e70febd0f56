// The game flow on a fresh headless screen: the strategic map's files and
// blocks (as the map's own tests have them), a small world of three rulers
// with every city's profile from the shipped city table, and the month
// steps replaced by recorders, so that a test sees which ran, in what order
// and in which month.
#pragma once

#include <string>
#include <vector>

#include "data/city_table.h"
#include "data/current_ruler.h"
#include "data/game_state.h"
#include "data/route_tables.h"
#include "data/world_hooks.h"
#include "game/month_steps.h"
#include "baselib/named_blocks.h"
#include "tests/screens/map_fixture.h"
#include "ui/window_image_store.h"
#include "tools/city_profile_writer.h"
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
        steps.showInfoPanel = [](int part) { Note("info" + std::to_string(part)); };
        steps.runMonthStartUpdates = [] { Note("updates"); };
        steps.runRulerMonthlyEvents = [] { Note("ruler-events"); };
        steps.runSeasonEvents = [] { Note("season-events"); };
        steps.runNewYear = [] { Note("new-year"); };
        steps.runYearlyGoals = [] { Note("yearly-goals"); };
        steps.runHistoricalEvents = [] { Note("history"); };
        steps.announceRemainingTime = [] { Note("remaining-time"); };
        steps.runEndConditionAids = [] { Note("aids"); };
        steps.checkEndConditions = [] { Note("month-end"); };
        steps.giveEndConditionHint = [](int ruler) { Note("hint" + std::to_string(ruler)); };
        CurrentRuler = 255;
        CurrentRulerOfficer = 0xFFFF;
    }
    void TearDown() override {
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

    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    static void Note(const std::string& what) { Log().push_back(what); }
};
