// The tournament mode as the title's start menu opens it: the game flow's
// fixture with the faces, the registered officers, the tournament records,
// the scenario file, the tournament and duel pictures of the built data
// set copied into the folder, and the start menu's tournament entry.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "baselib/platform_help.h"
#include "duel/duel_services.h"
#include "duel/tournament_bouts.h"
#include "duel/tournament_mode.h"
#include "registry_fixture.h"
#include "game/title_screen.h"
#include "host/host.h"
#include "media/palette_ops.h"
#include "screens/map_files.h"
#include "screens/officer_face.h"
#include "ui/face_cache.h"
#include "tests/support/data_copy.h"

// The registry's fixture, whose way out of the start menu is here the
// registry's entry.
class TournamentModeTest : public RegistryTest {
protected:
    void SetUp() override {
        RegistryTest::SetUp();
        namespace fs = std::filesystem;
        for (const char* name : {"IMODE.Q7", "BUDOUKAI.Q7", "IKKI1.Q7", "IKKI2.Q7", "IKKIHAI.Q7", "HANIME.Q7", "ITEM.Q7", "NIDATA.Q7"})
            CopyDataFile(fs::path(OSK_DATA_DIR) / name, name);
        SetOfficerFaceDrawer([](Canvas& canvas, int x, int y, int officer) { DrawOfficerFace(canvas, x, y, officer, 1); });
        StartMenuTools tools;
        tools.runOfficerRegistry = [] { throw LeftTheTitle{}; };
        tools.runTournamentMode = RunTournamentMode;
        SetStartMenuTools(tools);
    }
    void TearDown() override {
        GetBoutScreens() = BoutScreens{};
        GetDuelServices() = DuelServices{};
        SetOfficerFaceDrawer(nullptr);
        RegistryTest::TearDown();
    }
};
