// The pick lists over the strategic map of a loaded scenario: the map's
// files and blocks (as the map's tests have them), the interface pictures
// and the window store, scenario 1 of the built data set loaded as a new
// game loads it, the five list states as start-up fills them, and helpers
// that feed the lists scripted input.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "baselib/keyqueue.h"
#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "baselib/platform_help.h"
#include "data/current_ruler.h"
#include "data/entity_queries.h"
#include "data/item_table.h"
#include "data/officer_table.h"
#include "data/scenario_file.h"
#include "map_fixture.h"
#include "media/swap_memory.h"
#include "screens/battle_texts.h"
#include "screens/pick_list_states.h"
#include "screens/strategic_map.h"
#include "tests/data/no_officers_in_play.h"
#include "tools/data_file_output.h"
#include "ui/dialog_result.h"
#include "ui/game_text_device.h"
#include "ui/table_list.h"
#include "ui/window_image_store.h"
#include "tests/support/data_copy.h"

class PickListTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        namespace fs = std::filesystem;
        ASSERT_EQ(SwapMemMgr.Open(SwapFileSize), 1);
        ASSERT_EQ(WinExMem.Allocate(WinExMemSize), 1);
        WindowMem.Free();
        ASSERT_EQ(WindowMem.Allocate(WindowMemSize(false), 1), 1);
        WindowImageStore = WindowImageStoreState{};
        for (const auto& [name, offset] : {std::pair{"BTNGRP.Q7", GraphMemButtonsOffset},
                                           std::pair{"GRAPH.Q7", GraphMemGraphicsOffset}}) {
            std::vector<uint8_t> bytes;
            ASSERT_TRUE(ReadSourceFile(fs::path(OSK_DATA_DIR) / name, bytes)) << name;
            GraphMem.Write(offset, bytes.data(), static_cast<int>(bytes.size()));
        }
        CopyDataFile(fs::path(OSK_DATA_DIR) / "SNDATA.Q7", "SNDATA.Q7");
        PutNoOfficersInPlay();
        ASSERT_EQ(LoadScenario(1), 1);
        std::string error;
        ASSERT_TRUE(ReloadMapWithFlags(error)) << error;
        SetSeasonPalette(GetSeason());
        ResetHelpContexts();
        ClearKeyQueue();
        GamePanelManager = PanelManager{};
        GameMouse = Mouse{};
        DialogResult = DialogResultState{};
        ButtonState = 0;
        ResetPickListStates(640, 480);
        std::fill(std::begin(ListMarks), std::end(ListMarks), 0u);
        GetBattleTexts() = BattleTexts{};
        CurrentRuler = 1;
        CurrentRulerOfficer = GetRulerOfficer(1);
        DrawMapView();
    }
    void TearDown() override {
        while (GamePanelManager.top != nullptr)
            GamePanelManager.top->Close();
        GamePanelManager = PanelManager{};
        DialogResult = DialogResultState{};
        GameMouse = Mouse{};
        GetBattleTexts() = BattleTexts{};
        CurrentRuler = 255;
        CurrentRulerOfficer = 0xFFFF;
        GraphMem.Free();
        WindowMem.Free();
        SwapMemMgr.Close();
        SwapMemMgr.file.ReleaseImage();
        WinExMem = SwapRegion();
        MapTest::TearDown();
    }

    // Loads the script the next wait reads.
    static void Script(const std::string& text) {
        std::string error;
        ASSERT_TRUE(host::headless::LoadScript(text, error)) << error;
    }
    // Steps of a script.
    static std::string Key(const std::string& name) { return "wait 20\nkey " + name + "\n"; }
    static std::string Keys(const std::string& name, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += Key(name);
        return s;
    }
    static std::string Space() { return "wait 20\nchar 32\n"; }
    static std::string Click(const Point& p) {
        return "wait 20\nclick " + std::to_string(p.x) + " " + std::to_string(p.y) + "\nwait 20\n";
    }
    // Polls panel events until the script has run out and the buttons are
    // up, for windows opened by the test itself.
    static void Run(const std::string& text) {
        Script(text);
        PanelEvent event;
        for (int i = 0; i < 20000 && !(host::headless::ScriptFinished() && ButtonState == 0); ++i)
            PollEvent(event);
        for (int i = 0; i < 20; ++i)
            PollEvent(event);
    }
    // The officers serving ruler r, ended by 0xFFFF.
    static std::vector<uint32_t> RulerOfficers(int r) {
        std::vector<uint32_t> list(kOfficerCount + 1);
        ListRulerOfficers(0x13, r, list.data());
        return list;
    }
    // Cities 1..47, ended by 255.
    static std::vector<uint32_t> AllCities() {
        std::vector<uint32_t> cities;
        for (int c = 1; c <= kCityCount; ++c) cities.push_back(static_cast<uint32_t>(c));
        cities.push_back(255);
        return cities;
    }
    static int Count(const std::vector<uint32_t>& list, uint32_t end) {
        int n = 0;
        while (list[static_cast<size_t>(n)] != end) ++n;
        return n;
    }
};
