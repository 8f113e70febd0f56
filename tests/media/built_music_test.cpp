// The game's own music as the virtual CD finds it in the data folder the
// build wrote: twenty music tracks, 2 to 21, each as long as its file, and
// the title music playing through the real mixer under SDL's dummy drivers
// (the test's environment sets SDL_AUDIODRIVER and SDL_VIDEODRIVER).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "host/backend.h"
#include "host/headless.h"
#include "host/host.h"
#include "media/cd_audio.h"
#include "media/music.h"
#include "media_test_support.h"
#include "tools/music/music_checks.h"
#include "tools/music/music_ogg.h"

namespace {

namespace fs = std::filesystem;

constexpr int TitleScene = 14;
constexpr int TitleTrack = 21;

class BuiltMusicTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        TheCdAudio = CdAudioState{};
        TheMusicPlayer = MusicPlayer{};
        fs::create_directory_symlink(fs::path(OSK_DATA_DIR) / "music", "music");
    }
    void TearDown() override {
        StopMusic();
        CloseCdAudio();
        host::headless::Start();  // back to the headless backend
        DataFolderTest::TearDown();
    }
};

TEST_F(BuiltMusicTest, TheVirtualCdHasTwentyMusicTracksWithTheirLengths) {
    ASSERT_EQ(OpenCdAudioOrQuit(), 1);
    // Track 1 is the disc's data track: no file, no length.
    EXPECT_EQ(GetCdTrackCount(), 21);
    int m = 0, s = 0, f = 0;
    EXPECT_EQ(GetCdTrackLength(1, m, s, f), 0);
    for (int track = 2; track <= 21; ++track) {
        char name[32];
        std::snprintf(name, sizeof name, "music/track%02d.ogg", track);
        int64_t frames = 0;
        int rate = 0;
        std::string error;
        ASSERT_TRUE(ReadOggVorbisLength(Get(name), frames, rate, error)) << name << ": " << error;
        const double seconds = double(frames) / rate;
        ASSERT_EQ(GetCdTrackLength(track, m, s, f), 1) << name;
        EXPECT_NEAR(m * 60 + s + f / 75.0, seconds, 1.0 / 75 + 0.002) << name;
        // Victory and defeat are short pieces played once; the others repeat.
        const bool once = track == 15 || track == 16;
        const LengthRange range = TrackLengthRange(!once);
        EXPECT_GE(seconds, range.minSeconds) << name;
        EXPECT_LE(seconds, range.maxSeconds) << name;
    }
}

TEST_F(BuiltMusicTest, TheTitleMusicPlaysUnderTheDummyAudioDriver) {
    auto sdl = host::detail::MakeSdlBackend(1, false);
    ASSERT_NE(sdl, nullptr);
    host::detail::SetBackend(std::move(sdl));
    ASSERT_EQ(OpenCdAudioOrQuit(), 1) << "the mixer did not open on the dummy audio driver";

    PlaySceneMusic(TitleScene);
    EXPECT_EQ(TheMusicPlayer.currentScene, TitleScene);
    EXPECT_EQ(TheCdAudio.currentTrack, TitleTrack);
    EXPECT_EQ(IsMusicPlaying(), 1);

    // The mixer moves on through the track while the game pumps its messages.
    const uint64_t end = host::Milliseconds() + 3000;
    int track = 0;
    host::CdTime at;
    host::Message message;
    while (host::Milliseconds() < end) {
        host::PeekMessage(message);
        if (host::GetCdAudioPosition(track, at) && (at.seconds > 0 || at.frames >= 15)) break;
    }
    EXPECT_EQ(track, TitleTrack);
    EXPECT_TRUE(at.seconds > 0 || at.frames >= 15) << "the title music did not advance";
    EXPECT_EQ(IsMusicPlaying(), 1);
}

}  // namespace
