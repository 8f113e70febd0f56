// The screens of the month's events headless: the button, face and picture
// files they need and the officers' names (ScreenFilesTest); and the year's
// small world of three rulers on the strategic map with the ruler officers
// named (YearScreenTest): ruler 1 the person's in cities 1, 4, 5 and 6,
// ruler 2 in city 2, ruler 3 in city 3, a ruler officer's death running the
// succession.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "baselib/named_blocks.h"
#include "data/officer_table.h"
#include "data/world_hooks.h"
#include "end_game_fixture.h"
#include "events/ruler_succession.h"
#include "game/end_conditions.h"
#include "game/resident_files.h"
#include "screens/strategic_map.h"
#include "ui/face_cache.h"
#include "year_world.h"
#include "tests/support/data_copy.h"

// The files and faces a shown event needs, and the officers' names.
class ScreenFilesTest : public EndGameTest {
protected:
    void SetUp() override {
        EndGameTest::SetUp();
        namespace fs = std::filesystem;
        for (const char* name : {"BTNGRP.Q7", "GRAPH.Q7", "MAINWIN.Q7", "KAODATA.Q7", "KAODATAP.Q7"})
            CopyDataFile(fs::path(OSK_DATA_DIR) / name, name);
        MainWinMem.Free();
        ASSERT_EQ(MainWinMem.Allocate(MainWinMemSize, 1), 1);
        LoadButtonGraphics();
        ASSERT_TRUE(OpenFaceFiles());
    }
    void TearDown() override {
        CloseFaceFiles();
        MainWinMem.Free();
        EndGameTest::TearDown();
    }

    static void Name(int officer, const char* name, int person) {
        OfficerProfile& profile = GetOfficerProfileRecord(officer);
        std::memset(profile.name, 0, sizeof profile.name);
        std::memcpy(profile.name, name, std::strlen(name));
        profile.person = static_cast<uint16_t>(person);
    }
};

class YearScreenTest : public ScreenFilesTest {
protected:
    void SetUp() override {
        ScreenFilesTest::SetUp();
        InstallRulerSuccession();
        GetSuccessionHooks().officerBecameRuler = [](int officer) { ReplaceTargetOfficer(officer, 1); };
        std::string error;
        ASSERT_TRUE(LoadYearScenario(OSK_ASSETS, error)) << error;
        Name(1, "\x97\x9B\x93\x54", 12);
        Name(2, "\x90\x85\x8B\x9B", 13);
        Name(3, "\x8C\xDE\x9B\x74", 14);
        ResetMapView();
        DrawMapView();
    }
    void TearDown() override {
        GetWorldHooks().rulerOfficerDied = nullptr;
        GetSuccessionHooks() = SuccessionHooks{};
        ScreenFilesTest::TearDown();
    }
};
