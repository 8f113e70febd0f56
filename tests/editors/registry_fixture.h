// The officer registry as the title's start menu opens it: the game flow's
// fixture with the faces, the user-made officer file, the tournament
// records and the scenario file of the built data set in the folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "baselib/platform_help.h"
#include "editors/officer_registry.h"
#include "editors/registry_state.h"
#include "end_game_fixture.h"
#include "game/title_screen.h"
#include "host/host.h"
#include "media/palette_ops.h"
#include "screens/map_files.h"
#include "ui/face_cache.h"
#include "tests/support/data_copy.h"

// The way out of the start menu for a test: the tournament's entry.
struct LeftTheTitle {};

class RegistryTest : public EndGameTest {
protected:
    void SetUp() override {
        EndGameTest::SetUp();
        namespace fs = std::filesystem;
        for (const char* name : {"KAODATA.Q7", "KAODATAP.Q7", "NBDATA.Q7", "IMDATA.Q7", "SNDATA.Q7"})
            CopyDataFile(fs::path(OSK_DATA_DIR) / name, name);
        ASSERT_TRUE(OpenFaceFiles());
        Registry() = RegistryState{};
        NameEntry() = NameEntryBuffer{};
        FormValues() = RegistrationValues{};
        Kin() = KinLists{};
        StartMenuTools tools;
        tools.runOfficerRegistry = RunOfficerRegistry;
        tools.runTournamentMode = [] { throw LeftTheTitle{}; };
        SetStartMenuTools(tools);
        SetSeasonPaletteHook(FadeToSeasonPalette);
    }
    void TearDown() override {
        host::SetReplaceFaultHook(nullptr);
        SetStartMenuTools(StartMenuTools{});
        SetSeasonPaletteHook(nullptr);
        CloseFaceFiles();
        ResetHelpContexts();
        EndGameTest::TearDown();
    }
    // Runs the title until the script leaves it by the tournament's entry.
    static bool RunTitleUntilLeft() {
        try {
            RunTitleScreen();
        } catch (const LeftTheTitle&) {
            return true;
        }
        return false;
    }

public:
    static std::vector<uint8_t> ReadAll(const char* path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
};
