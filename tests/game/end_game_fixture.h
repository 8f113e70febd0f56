// The game flow's fixture with the dialogs working as a player sees them:
// the window store and swap area, the button pictures, the number pad, the
// event stills and the message file of the built data set, the screen
// geometry of a 640 x 480 display, and the month-end check, the target
// replacement and an evaluation recorder installed. Scripts answer the
// boxes; shots taken during a wait are compared with committed frames.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "baselib/keyqueue.h"
#include "baselib/mouse.h"
#include "baselib/named_blocks.h"
#include "baselib/panel_manager.h"
#include "baselib/platform_help.h"
#include "game/end_conditions.h"
#include "game/screen_geometry.h"
#include "game_fixture.h"
#include "host/headless.h"
#include "media/swap_memory.h"
#include "tools/data_file_output.h"
#include "ui/dialog_result.h"
#include "ui/face_cache.h"
#include "ui/message_engine.h"
#include "ui/window_image_store.h"
#include "tests/support/data_copy.h"

class EndGameTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        namespace fs = std::filesystem;
        ASSERT_EQ(SwapMemMgr.Open(SwapFileSize), 1);
        ASSERT_EQ(WinExMem.Allocate(WinExMemSize), 1);
        WindowMem.Free();
        ASSERT_EQ(WindowMem.Allocate(2 * 640 * 480, 1), 1);
        WindowImageStore = WindowImageStoreState{};
        DialogResult = DialogResultState{};
        GamePanelManager = PanelManager{};
        GameMouse = Mouse{};
        ClearKeyQueue();
        ResetHelpContexts();
        for (const char* name : {"CALC.Q7", "ESTL.Q7", "MESSAGE.Q7"}) fs::copy_file(fs::path(OSK_DATA_DIR) / name, name);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(ReadSourceFile(fs::path(OSK_DATA_DIR) / "BTNGRP.Q7", bytes));
        GraphMem.Write(GraphMemButtonsOffset, bytes.data(), static_cast<int>(bytes.size()));
        ASSERT_TRUE(ReadSourceFile(fs::path(OSK_DATA_DIR) / "GRAPH.Q7", bytes));
        GraphMem.Write(GraphMemGraphicsOffset, bytes.data(), static_cast<int>(bytes.size()));
        if (!PackMem.IsAllocated()) {
            ASSERT_EQ(PackMem.Allocate(PackMemSize, 1), 1);
        }
        if (!MessageMem.IsAllocated()) {
            ASSERT_EQ(MessageMem.Allocate(MessageMemSize, 1), 1);
        }
        ASSERT_EQ(MessageArchive.Open("A:MESSAGE.Q7", CachedReadImage | FileOpenRead), 1);
        ResetMessageEngine();
        ScreenRect = Rect(0, 0, 640, 480);
        PlayArea = Rect(0, 40, 640, 400);
        host::headless::SetShotFolder(fs::current_path().string());
        InstallEndConditionSteps();
        Evaluated().clear();
        SetEvaluationScreen([](int ruler, int mode) { Evaluated().push_back(ruler * 10 + mode); });
    }
    void TearDown() override {
        SetEvaluationScreen(nullptr);
        while (GamePanelManager.top != nullptr) GamePanelManager.top->Close();
        GamePanelManager = PanelManager{};
        DialogResult = DialogResultState{};
        GameMouse = Mouse{};
        ClearKeyQueue();
        MessageArchive.Destroy();
        PackMem.Free();
        MessageMem.Free();
        WindowMem.Free();
        SwapMemMgr.Close();
        SwapMemMgr.file.ReleaseImage();
        WinExMem = SwapRegion();
        GameTest::TearDown();
    }

    // The cast's faces of the built data set, for the speech windows; the
    // test closes them with CloseFaceFiles.
    static void OpenCastFaces() {
        namespace fs = std::filesystem;
        for (const char* name : {"KAODATA.Q7", "KAODATAP.Q7"})
            CopyDataFile(fs::path(OSK_DATA_DIR) / name, name);
        ASSERT_TRUE(OpenFaceFiles());
    }

    static void Script(const std::string& text) {
        std::string error;
        ASSERT_TRUE(host::headless::LoadScript(text, error)) << error;
    }
    static bool ScriptDone() { return host::headless::ScriptFinished(); }

    // Rulers 1 to 3 each evaluated as ruler x 10 + mode.
    static std::vector<int>& Evaluated() {
        static std::vector<int> list;
        return list;
    }

    // A shot the script took, compared with tests/game/data/<name>;
    // OSK_REGENERATE=1 writes it there instead.
    static void ExpectShot(const std::string& name) {
        host::headless::FrameShot shot;
        const std::string taken = (std::filesystem::current_path() / name).string();
        ASSERT_TRUE(host::headless::ReadPng(taken, shot)) << taken;
        ExpectShotMatchesPng(shot, std::string(OSK_TEST_DATA) + "/" + name);
    }
};
