// The music room on the headless screen with the room's file the build
// made and a virtual disc of short tracks: its frames (committed beside this
// test; OSK_REGENERATE=1 writes them anew), the pieces played once on the
// disc, the buttons' press and release, the keys, leaving to the title's
// music, a track missing from the disc and a machine without sound.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "baselib/named_blocks.h"
#include "host/headless.h"
#include "media/cd_audio.h"
#include "media/music.h"
#include "media/music_room_palette.h"
#include "screens/music_room.h"
#include "tests/screens/map_fixture.h"
#include "tests/screens/music_disc.h"
#include "ui/window_image_store.h"

namespace {

namespace fs = std::filesystem;
using host::headless::AudioRecord;

constexpr double kTrackSeconds = 1.0;

class MusicRoomTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        host::SetWindowProc(WindowProcWithMusic);
        WindowMem.Free();
        ASSERT_TRUE(WindowMem.Allocate(WindowMemSize(false), 1));
        WindowImageStore = WindowImageStoreState{};
        fs::copy_file(fs::path(OSK_DATA_DIR) / "SOUNDGRP.Q7", "SOUNDGRP.Q7");
        TheCdAudio = CdAudioState{};
        TheMusicPlayer = MusicPlayer{};
        shots_ = fs::current_path() / "shots";
        fs::create_directory(shots_);
        host::headless::SetShotFolder(shots_.string());
    }
    void TearDown() override {
        CloseCdAudio();
        TheCdAudio = CdAudioState{};
        TheMusicPlayer = MusicPlayer{};
        host::headless::SetAudioOutputAvailable(true);
        host::headless::SetShotFolder("");
        WindowMem.Free();
        MapTest::TearDown();
    }

    // A disc with the tracks 2..21 but those left out, each a second long.
    static void MakeDisc(const std::vector<int>& missing = {}) { MakeMusicDisc(kTrackSeconds, missing); }

    // The room run from its start to its end by the script's steps.
    static void RunRoom(const std::string& script) {
        std::string error;
        // The room takes its input once its colours have come.
        ASSERT_TRUE(host::headless::LoadScript("wait 600\n" + script, error)) << error;
        RunMusicRoom();
        EXPECT_TRUE(host::headless::ScriptFinished()) << "the room ended before the script";
    }

    // A click on a button's middle, as the screen shows it.
    static std::string Click(int button) {
        const MusicRoomButton& b = MusicRoomButtons[button];
        const Point frame = MusicRoomFrameOrigin();
        return "click " + std::to_string(frame.x + b.x + b.width / 2) + " " + std::to_string(frame.y + b.y + b.height / 2) +
               "\nwait 100\n";
    }

    static std::vector<int> PlayedTracks() {
        std::vector<int> tracks;
        for (const AudioRecord& r : host::headless::AudioRecords())
            if (r.kind == AudioRecord::Kind::CdPlay) tracks.push_back(r.track);
        return tracks;
    }

    host::headless::FrameShot Shot(const std::string& name) const {
        host::headless::FrameShot shot;
        EXPECT_TRUE(host::headless::ReadPng((shots_ / (name + ".png")).string(), shot)) << name;
        return shot;
    }

private:
    fs::path shots_;
};

TEST_F(MusicRoomTest, TheRoomShowsItsPicturesInItsOwnColoursAndGoesBackToTheTitlesMusic) {
    MakeDisc();
    ASSERT_EQ(OpenCdAudio(), 1);
    RunRoom("wait 1000\nshot room.png\n" + Click(MusicRoomExit));
    const host::headless::FrameShot room = Shot("room");
    ExpectShotMatches(room, "music_room");
    // The background's bytes and the room's palette agree: the moon is the
    // ramp's last colour, moonlight.
    const std::array<uint8_t, kMusicRoomColours * 3> palette = MusicRoomPalette();
    const Point frame = MusicRoomFrameOrigin();
    const int moon = room.pixels[static_cast<size_t>(frame.y + 54) * 640 + frame.x + 560];
    ASSERT_GE(moon, kMusicRoomFirstRampPixel);
    const size_t entry = static_cast<size_t>(moon - 16);
    EXPECT_EQ(room.palette[static_cast<size_t>(moon)].red, palette[3 * entry + 1]);
    EXPECT_EQ(room.palette[static_cast<size_t>(moon)].green, palette[3 * entry + 2]);
    EXPECT_EQ(room.palette[static_cast<size_t>(moon)].blue, palette[3 * entry]);
    EXPECT_GT(room.palette[static_cast<size_t>(moon)].red, 200);
    // Entering stopped the title's music; leaving plays it again, over and over.
    ASSERT_FALSE(PlayedTracks().empty());
    EXPECT_EQ(PlayedTracks().back(), 21);
    EXPECT_EQ(TheMusicPlayer.currentScene, 14);
    EXPECT_EQ(TheCdAudio.repeat, 1);
}

TEST_F(MusicRoomTest, OnAWideScreenTheWholeBackgroundShows) {
    UseWideScreen();
    MakeDisc();
    ASSERT_EQ(OpenCdAudio(), 1);
    RunRoom("wait 1000\nshot wide.png\n" + Click(MusicRoomExit));
    ExpectShotMatches(Shot("wide"), "music_room_wide");
}

TEST_F(MusicRoomTest, PiecesPlayOnceEachAndLeavingRestartsTheTitlesMusicOverAPlayingPiece) {
    MakeDisc();
    ASSERT_EQ(OpenCdAudio(), 1);
    host::headless::ClearAudioRecords();
    // The first piece played to its end and past it, the next piece played
    // and left while it plays.
    RunRoom(Click(MusicRoomPlay) + "wait 2500\n" + Click(MusicRoomNext) + Click(MusicRoomPlay) + "wait 300\n" +
            Click(MusicRoomExit));
    EXPECT_EQ(PlayedTracks(), (std::vector<int>{2, 3, 21}));
    EXPECT_EQ(TheMusicPlayer.currentScene, 14);
    EXPECT_EQ(TheCdAudio.repeat, 1) << "the title's music repeats";
}

TEST_F(MusicRoomTest, TheNumberAndTitleWrapAroundAndTheKeysWorkTheButtons) {
    MakeDisc();
    ASSERT_EQ(OpenCdAudio(), 1);
    struct Case {
        std::string steps;
        int track;  // the track played at the end
    };
    const Case cases[] = {
        // Previous on the first piece is the twentieth; next on it the first.
        {Click(MusicRoomPrevious) + "shot twenty.png\n" + Click(MusicRoomPlay), 21},
        {Click(MusicRoomPrevious) + Click(MusicRoomNext) + Click(MusicRoomPlay), 2},
        {"key Left\nwait 100\nkey Left\nwait 100\nkey Enter\nwait 100\n", 20},
        {"key Right\nwait 100\nkey Down\nwait 100\nkey Up\nwait 100\nkey Enter\nwait 100\n", 3},
    };
    for (const Case& c : cases) {
        host::headless::ClearAudioRecords();
        RunRoom(c.steps + "key Escape\nwait 100\n");
        const std::vector<int> played = PlayedTracks();
        ASSERT_EQ(played.size(), 2u) << c.steps;
        EXPECT_EQ(played[0], c.track) << c.steps;
    }
    ExpectShotMatches(Shot("twenty"), "music_room_piece20");
}

TEST_F(MusicRoomTest, APressReleasedBesideTheButtonDoesNothing) {
    MakeDisc();
    ASSERT_EQ(OpenCdAudio(), 1);
    host::headless::ClearAudioRecords();
    const MusicRoomButton& play = MusicRoomButtons[MusicRoomPlay];
    const Point frame = MusicRoomFrameOrigin();
    const std::string x = std::to_string(frame.x + play.x + 8), y = std::to_string(frame.y + play.y + 8);
    RunRoom("wait 500\nshot before.png\nmove " + x + " " + y + "\ndown " + x + " " + y + "\nwait 100\nshot held.png\nmove 600 20\nwait 100\nup 600 20\nwait 100\n" +
            "shot after.png\n" + Click(MusicRoomExit));
    EXPECT_NE(Shot("held").pixels, Shot("before").pixels) << "the held button shows pressed";
    EXPECT_EQ(Shot("after").pixels, Shot("before").pixels) << "released beside it, the button is drawn as before";
    EXPECT_EQ(PlayedTracks(), (std::vector<int>{21})) << "only the title's music on leaving";
}

TEST_F(MusicRoomTest, AMissingTrackIsShownButSaysSoInsteadOfPlaying) {
    MakeDisc({3});
    ASSERT_EQ(OpenCdAudio(), 1);
    host::headless::ClearAudioRecords();
    RunRoom(Click(MusicRoomNext) + "wait 200\nshot shown.png\n" + Click(MusicRoomPlay) + "shot missing.png\nwait 3000\n" +
            Click(MusicRoomNext) + Click(MusicRoomPlay) + Click(MusicRoomExit));
    ExpectShotMatches(Shot("missing"), "music_room_missing");
    EXPECT_EQ(PlayedTracks(), (std::vector<int>{4, 21})) << "the third piece plays after the notice";
}

TEST_F(MusicRoomTest, WithoutSoundTheRoomOpensAndSaysSoOnce) {
    MakeDisc();
    host::headless::SetAudioOutputAvailable(false);
    host::headless::ClearAudioRecords();
    RunRoom("wait 1000\nshot silent.png\nkey Enter\nwait 300\nshot room.png\n" + Click(MusicRoomPlay) + Click(MusicRoomNext) +
            Click(MusicRoomPrevious) + Click(MusicRoomPlay) + "shot again.png\n" + Click(MusicRoomExit));
    ExpectShotMatches(Shot("silent"), "music_room_silent");
    EXPECT_EQ(Shot("again").pixels, Shot("room").pixels) << "no second notice";
    EXPECT_TRUE(PlayedTracks().empty());
}

}  // namespace
