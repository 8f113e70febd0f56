// The real sound path: the SDL backend's mixer under SDL's dummy drivers
// (the test's environment sets SDL_AUDIODRIVER and SDL_VIDEODRIVER), a
// built sound effect from the data folder and a short generated track.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/backend.h"
#include "host/headless.h"
#include "host/host.h"
#include "media/audio_switches.h"
#include "media/cd_audio.h"
#include "media/mci_notify.h"
#include "media/music.h"
#include "media/sound_effect.h"
#include "media/wave_audio.h"
#include "media_test_support.h"
#include "tools/wave_writer.h"

namespace {

namespace fs = std::filesystem;

class SdlAudioTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        TheCdAudio = CdAudioState{};
        TheWaveAudio = WaveAudioState{};
        TheMusicPlayer = MusicPlayer{};
        TheSoundEffectPlayer = SoundEffectPlayer{};
        auto sdl = host::detail::MakeSdlBackend(1, false);
        ASSERT_NE(sdl, nullptr);
        host::detail::SetBackend(std::move(sdl));
    }
    void TearDown() override {
        host::headless::Start();  // back to the headless backend; the mixer closes
        DataFolderTest::TearDown();
    }

    // Pumps, handing the media notices on as the main window does, until a
    // play reports its end; false when none did within the real time given.
    static bool PumpUntilPlayEnds(uint64_t milliseconds) {
        const uint64_t end = host::Milliseconds() + milliseconds;
        host::Message m;
        while (host::Milliseconds() < end) {
            if (!host::PeekMessage(m) || m.id != host::MessageId::MediaNotify) continue;
            OnMciNotify(m.wParam, m.lParam);
            if (m.wParam == host::NotifySuccessful) return true;
        }
        return false;
    }
};

TEST_F(SdlAudioTest, ABuiltEffectAndAShortTrackPlayThroughTheMixer) {
    fs::copy_file(fs::path(OSK_DATA_DIR) / "SEIKOU.wav", "SEIKOU.wav");
    fs::create_directory("music");
    Put("music/track02.wav", ToneWave(330, 1.2, 44100));

    ASSERT_EQ(OpenCdAudioOrQuit(), 1) << "the mixer did not open on the dummy audio driver";
    EXPECT_EQ(GetCdTrackCount(), 2);
    int m = 0, s = 0, f = 0;
    ASSERT_EQ(GetCdTrackLength(2, m, s, f), 1);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(f, 15);  // 1.2 s

    // The success jingle plays and stops at once.
    ASSERT_EQ(PlaySoundEffect(6), 1);
    EXPECT_EQ(IsSoundEffectPlaying(), 1);
    StopSoundEffect();
    EXPECT_EQ(IsSoundEffectPlaying(), 0);

    // The track plays to its end, which the mixer reports on its own thread
    // and the queue brings to the game, which starts it again.
    ASSERT_EQ(PlayCdTrack(2, 0, 5, 0), 1);  // to its end
    EXPECT_EQ(IsCdPlaying(), 1);
    ASSERT_TRUE(PumpUntilPlayEnds(5000));
    EXPECT_EQ(IsCdPlaying(), 1);  // repeated from the notice
    EXPECT_EQ(TheCdAudio.currentTrack, 2);
    StopCd();
    EXPECT_EQ(IsCdPlaying(), 0);

    // A wave file that plays to its end while the game waits in its pump.
    Put("FON.wav", ToneWave(600, 0.2, 22050));
    ASSERT_EQ(PlaySoundEffect(37), 1);
    ASSERT_TRUE(PumpUntilPlayEnds(5000));
    EXPECT_EQ(IsSoundEffectPlaying(), 0);
    ShutdownSoundEffects();
    CloseCdAudio();
}

}  // namespace
