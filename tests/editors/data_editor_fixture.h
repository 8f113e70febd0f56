// The data editor as the system menu opens it: the game flow's fixture
// with three rulers, the faces of the built data set, and clicks placed
// on an editor window where it opens.
#pragma once

#include <filesystem>
#include <string>

#include "baselib/platform_help.h"
#include "battle/formation.h"
#include "data/ruler_table.h"
#include "editors/data_editor.h"
#include "end_game_fixture.h"
#include "game/system_menu.h"
#include "screens/battle_texts.h"
#include "ui/face_cache.h"
#include "tests/support/data_copy.h"

class DataEditorTest : public EndGameTest {
protected:
    void SetUp() override {
        EndGameTest::SetUp();
        namespace fs = std::filesystem;
        for (const char* name : {"KAODATA.Q7", "KAODATAP.Q7"})
            CopyDataFile(fs::path(OSK_DATA_DIR) / name, name);
        ASSERT_TRUE(OpenFaceFiles());
        MakeThreeRulers();
        CurrentRuler = 1;
        CurrentRulerOfficer = GetRulerOfficer(1);
        SystemMenuServices services;
        services.runDataEditor = RunDataEditor;
        SetSystemMenuServices(services);
        GetBattleTexts().formationName = FormationName;
    }
    void TearDown() override {
        SetSystemMenuServices(SystemMenuServices{});
        GetBattleTexts().formationName = nullptr;
        CloseFaceFiles();
        ResetHelpContexts();
        EndGameTest::TearDown();
    }
    static int RunFromSystemMenu() { return RunSystemMenu(SystemDataEditor); }
    // A click at (x, y) of a window w x h opened where it was last left.
    static std::string ClickIn(int w, int h, int x, int y, const char* button = "") {
        const Point at = PlaceEditorWindow(EditorPlace{}, w, h);
        return "wait 50\nclick " + std::to_string(at.x + x) + " " + std::to_string(at.y + y) + button + "\n";
    }
    // Dragged shots go to tests/editors/data/<name>.
    static void ExpectEditorShot(const std::string& name) {
        host::headless::FrameShot shot;
        const std::string taken = (std::filesystem::current_path() / name).string();
        ASSERT_TRUE(host::headless::ReadPng(taken, shot)) << taken;
        ExpectShotMatchesPng(shot, std::string(OSK_TEST_DATA) + "/" + name);
    }
};
