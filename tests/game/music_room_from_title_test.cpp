// The music room reached from the title's start menu as a player reaches
// it: the sound-mode entry clicked, two pieces played on the virtual CD
// (the headless backend records the plays), the exit button, and the start
// menu again over the title's background with the title's music. The frames
// are committed beside this test (OSK_REGENERATE=1 writes them anew).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "baselib/platform_help.h"
#include "end_game_fixture.h"
#include "game/title_screen.h"
#include "media/cd_audio.h"
#include "media/music.h"
#include "media/palette_ops.h"
#include "screens/map_files.h"
#include "tests/screens/music_disc.h"

namespace {

namespace fs = std::filesystem;
using host::headless::AudioRecord;

// The way out of the start menu for the test: the tournament's entry.
struct LeftTheTitle {};

class MusicRoomFromTitle : public EndGameTest {
protected:
    void SetUp() override {
        EndGameTest::SetUp();
        host::SetWindowProc(WindowProcWithMusic);
        fs::copy_file(fs::path(OSK_DATA_DIR) / "SOUNDGRP.Q7", "SOUNDGRP.Q7");
        MakeMusicDisc(2.0);
        TheCdAudio = CdAudioState{};
        TheMusicPlayer = MusicPlayer{};
        ASSERT_EQ(OpenCdAudio(), 1);
        StartMenuTools tools;
        tools.runTournamentMode = [] { throw LeftTheTitle{}; };
        SetStartMenuTools(tools);
        // The title fades to the season's colours as the game's map has it.
        SetSeasonPaletteHook(FadeToSeasonPalette);
    }
    void TearDown() override {
        SetStartMenuTools(StartMenuTools{});
        SetSeasonPaletteHook(nullptr);
        CloseCdAudio();
        TheCdAudio = CdAudioState{};
        TheMusicPlayer = MusicPlayer{};
        ResetHelpContexts();
        EndGameTest::TearDown();
    }
};

TEST_F(MusicRoomFromTitle, TheSoundModePlaysTwoPiecesAndComesBackToTheMenu) {
    // The start menu's rows are 20 pixels high from y 186: the sound mode is
    // the fourth, the tournament the fifth. In the room (its frame at y 40):
    // play at (304, 264), next at (264, 224), exit at (304, 168).
    Script("wait 1500\nshot title-menu-sound-mode.png\nclick 320 246\nwait 1500\n"
           "click 304 264\nwait 500\nclick 264 224\nwait 200\nclick 304 264\nwait 500\n"
           "shot title-music-room.png\nclick 304 168\nwait 2000\nshot title-menu-after-room.png\n"
           "click 320 266\n");
    host::headless::ClearAudioRecords();
    bool left = false;
    try {
        RunTitleScreen();
    } catch (const LeftTheTitle&) {
        left = true;
    }
    ASSERT_TRUE(left) << "the menu did not come back after the room";
    EXPECT_TRUE(ScriptDone());
    std::vector<int> played;
    for (const AudioRecord& r : host::headless::AudioRecords())
        if (r.kind == AudioRecord::Kind::CdPlay) played.push_back(r.track);
    // The title's music, the first and second pieces, the title's again.
    EXPECT_EQ(played, (std::vector<int>{21, 2, 3, 21}));
    EXPECT_EQ(TheMusicPlayer.currentScene, 14);
    ExpectShot("title-menu-sound-mode.png");
    ExpectShot("title-music-room.png");
    ExpectShot("title-menu-after-room.png");
}

}  // namespace
