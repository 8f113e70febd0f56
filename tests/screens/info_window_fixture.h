// The information windows on a loaded scenario: the strategic map's files
// and blocks (as the map's own tests have them), the interface pictures,
// faces, item pictures, messages and scenarios of the built data set, the
// window store, and a scenario of the built scenario file loaded into the
// tables as a new game loads it.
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
#include "battle/formation.h"
#include "data/current_ruler.h"
#include "data/custom_files.h"
#include "data/item_table.h"
#include "data/officer_table.h"
#include "data/scenario_file.h"
#include "map_fixture.h"
#include "media/swap_memory.h"
#include "screens/battle_texts.h"
#include "screens/info_window.h"
#include "screens/officer_face.h"
#include "tests/data/no_officers_in_play.h"
#include "tools/data_file_output.h"
#include "ui/dialog_result.h"
#include "ui/face_cache.h"
#include "ui/message_engine.h"
#include "ui/window_image_store.h"

class InfoWindowTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        namespace fs = std::filesystem;
        for (const char* name : {"SNDATA.Q7", "NIDATA.Q7", "MESSAGE.Q7", "ITEM.Q7", "KAODATA.Q7", "KAODATAP.Q7"})
            fs::create_symlink(fs::path(OSK_DATA_DIR) / name, name);
        ASSERT_EQ(SwapMemMgr.Open(SwapFileSize), 1);
        ASSERT_EQ(WinExMem.Allocate(WinExMemSize), 1);
        WindowMem.Free();
        ASSERT_EQ(WindowMem.Allocate(WindowMemSize(false), 1), 1);
        WindowImageStore = WindowImageStoreState{};
        for (auto [block, size] : {std::pair{&PackMem, PackMemSize}, std::pair{&MessageMem, MessageMemSize},
                                   std::pair{&FaceCacheMem, FaceCacheMemSize}}) {
            if (!block->IsAllocated()) {
                ASSERT_EQ(block->Allocate(size, 1), 1);
            }
        }
        for (const char* name : {"BTNGRP.Q7", "GRAPH.Q7"}) {
            std::vector<uint8_t> bytes;
            ASSERT_TRUE(ReadSourceFile(fs::path(OSK_DATA_DIR) / name, bytes)) << name;
            GraphMem.Write(std::string(name) == "GRAPH.Q7" ? GraphMemGraphicsOffset : GraphMemButtonsOffset,
                           bytes.data(), static_cast<int>(bytes.size()));
        }
        ASSERT_EQ(MessageArchive.Open("A:MESSAGE.Q7", CachedReadImage), 1);
        ResetMessageEngine();
        ASSERT_TRUE(OpenFaceFiles());
        ResetFaceCache();
        SetOfficerFaceDrawer([](Canvas& canvas, int x, int y, int officer) { DrawOfficerFace(canvas, x, y, officer, 1); });
        GetInfoWindowServices() = InfoWindowServices{};
        GetBattleTexts().formationName = FormationName;
        ResetInfoWindowPositions();
        ResetHelpContexts();
        ClearKeyQueue();
        DialogResult = DialogResultState{};
    }
    void TearDown() override {
        while (GamePanelManager.top != nullptr) GamePanelManager.top->Close();
        GetInfoWindowServices() = InfoWindowServices{};
        GetBattleTexts() = BattleTexts{};
        SetOfficerFaceDrawer(nullptr);
        CloseFaceFiles();
        MessageArchive.Destroy();
        GamePanelManager = PanelManager{};
        DialogResult = DialogResultState{};
        GameMouse = Mouse{};
        PackMem.Free();
        WindowMem.Free();
        SwapMemMgr.Close();
        SwapMemMgr.file.ReleaseImage();
        WinExMem = SwapRegion();
        MapTest::TearDown();
    }

    // Scenario s of the built scenario file, with the user-made items, as a
    // new game starts it.
    static void Load(int s) {
        PutNoOfficersInPlay();
        ResetItemDefs();
        ASSERT_EQ(LoadScenario(s), 1);
        LoadCustomItems();
        for (int r = 1; r <= kRulerCount; ++r) Calendar.colours[r - 1] = static_cast<uint8_t>(r);
    }

    // Scenario s loaded, its flags on the map and the map on the screen.
    static void LoadOnTheMap(int s) {
        Load(s);
        std::string error;
        ASSERT_TRUE(ReloadMapWithFlags(error)) << error;
        DrawMapView();
    }

    // The officer of person p.
    static int Person(int p) {
        for (int o = 1; o <= kOfficerCount; ++o)
            if (GetOfficerStatus(o) != OfficerDead && GetOfficerPerson(o) == p) return o;
        ADD_FAILURE() << "no officer of person " << p;
        return 0xFFFF;
    }

    // Runs a script of input through the event loop until it is done.
    static void Run(const std::string& script) {
        std::string error;
        ASSERT_TRUE(host::headless::LoadScript(script, error)) << error;
        PanelEvent event;
        for (int i = 0; i < 20000 && !(host::headless::ScriptFinished() && ButtonState == 0); ++i) PollEvent(event);
        for (int i = 0; i < 20; ++i) PollEvent(event);
    }
    // Loads a script whose steps a modal loop run afterwards takes.
    static void Script(const std::string& script) {
        std::string error;
        ASSERT_TRUE(host::headless::LoadScript(script, error)) << error;
    }
    // A shot a script took ("shot NAME.png", into the test's folder)
    // compared with tests/screens/data/NAME.png.
    static void ExpectShot(const std::string& name) {
        host::headless::FrameShot shot;
        ASSERT_TRUE(host::headless::ReadPng(name + ".png", shot)) << "the script took no shot " << name;
        ExpectShotMatches(shot, name);
    }
    static std::string Click(int x, int y) {
        return "wait 20\nclick " + std::to_string(x) + " " + std::to_string(y) + "\nwait 20\n";
    }
    static std::string RightClick(int x, int y) {
        return "wait 20\nclick " + std::to_string(x) + " " + std::to_string(y) + " right\nwait 20\n";
    }
};
