// What the dialog tests share: the window test's screen, store and modal
// loop, with GraphMem, the faces and the number pad's pictures taken from
// the data folder the build wrote (as the start-up loads them), a window
// store large enough for every dialog, one officer to speak, and a plain
// screen behind the dialogs.
#pragma once

#include <filesystem>
#include <string>

#include "baselib/named_blocks.h"
#include "data/officer_table.h"
#include "data/game_state.h"
#include "host/headless.h"
#include "tools/data_file_output.h"
#include "ui/face_cache.h"
#include "window_fixture.h"

class DialogTest : public WindowTest {
protected:
    static constexpr int kSpeaker = 7;

    void SetUp() override {
        WindowTest::SetUp();
        UseWindowMem(2 * 640 * 480);
        for (const char* name : {"KAODATA.Q7", "KAODATAP.Q7", "CALC.Q7"})
            std::filesystem::copy_file(std::filesystem::path(OSK_DATA_DIR) / name, name);
        std::vector<uint8_t> graphics;
        ASSERT_TRUE(ReadSourceFile(std::filesystem::path(OSK_DATA_DIR) / "BTNGRP.Q7", graphics));
        GraphMem.Write(GraphMemButtonsOffset, graphics.data(), static_cast<int>(graphics.size()));
        ASSERT_TRUE(ReadSourceFile(std::filesystem::path(OSK_DATA_DIR) / "GRAPH.Q7", graphics));
        GraphMem.Write(GraphMemGraphicsOffset, graphics.data(), static_cast<int>(graphics.size()));
        if (!FaceCacheMem.IsAllocated()) {
            ASSERT_EQ(FaceCacheMem.Allocate(FaceCacheMemSize, 1), 1);
        }
        ASSERT_TRUE(OpenFaceFiles());
        ResetFaceCache();
        SetSeason(0);
        OfficerProfile& speaker = GetOfficerProfileRecord(kSpeaker);
        speaker = OfficerProfile{};
        const std::string name = host::Utf8ToSjis("荀彧");
        std::copy(name.begin(), name.end(), speaker.name);
        speaker.person = 12;
        host::headless::SetShotFolder(folder_.string());
        Canvas screen;
        screen.Init();
        screen.Clear(1);
    }
    void TearDown() override {
        CloseFaceFiles();
        WindowTest::TearDown();
    }
    // Runs the script while the dialog's loop waits for it.
    static void Script(const std::string& text) { RunScript(text); }
    // A shot the script wrote, compared with the committed frame.
    void ExpectShot(const std::string& name) {
        host::headless::FrameShot shot;
        ASSERT_TRUE(host::headless::ReadPng((folder_ / name).string(), shot)) << name;
        ExpectShotMatchesPng(shot, std::string(OSK_TEST_DATA) + "/" + name);
    }
    static std::string Sjis(const char* utf8) { return host::Utf8ToSjis(utf8); }
};
