// The music and sound-effect players on the headless backend's audio
// devices: scenes to tracks, repeats through the message queue, the
// player's switches, effects stopping and restarting, a machine without music.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

using host::headless::AudioRecord;
using Kind = AudioRecord::Kind;

int switches = kAudioSwitchMusic | kAudioSwitchEffects;
int Switches() { return switches; }

constexpr double TrackSeconds = 2.0;

class MusicTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        host::headless::Reset();
        TheCdAudio = CdAudioState{};
        TheWaveAudio = WaveAudioState{};
        TheMusicPlayer = MusicPlayer{};
        TheSoundEffectPlayer = SoundEffectPlayer{};
        switches = kAudioSwitchMusic | kAudioSwitchEffects;
        SetAudioSwitchSource(Switches);
    }
    void TearDown() override {
        SetAudioSwitchSource(nullptr);
        host::headless::Reset();
        DataFolderTest::TearDown();
    }

    // A disc with the tracks 2..last, each TrackSeconds long.
    static void MakeDisc(int last = 21) {
        std::filesystem::create_directory("music");
        for (int track = 2; track <= last; ++track) {
            std::string name = "music/track" + std::string(track < 10 ? "0" : "") + std::to_string(track) + ".wav";
            Put(name.c_str(), ToneWave(100.0 + 10 * track, TrackSeconds));
        }
    }
    // The effect files, half a second each (the built ones are tested elsewhere).
    static void MakeEffects() {
        for (const char* name : SoundEffectFiles) Put(name, ToneWave(880, 0.5));
    }

    // Runs the queue as the main window does for the media notices.
    static void Pump() {
        host::Message m;
        while (host::PeekMessage(m)) {
            if (m.id == host::MessageId::MediaNotify) OnMciNotify(m.wParam, m.lParam);
        }
    }

    static std::vector<AudioRecord> Records(Kind kind) {
        std::vector<AudioRecord> out;
        for (const AudioRecord& r : host::headless::AudioRecords()) {
            if (r.kind == kind) out.push_back(r);
        }
        return out;
    }
};

TEST_F(MusicTest, EachSceneAsksForItsTrack) {
    MakeDisc();
    ASSERT_EQ(OpenCdAudioOrQuit(), 1);
    const int expected[kMusicSceneCount] = {3, 8, 9, 4, 6, 5, 10, 13, 20, 12, 19, 18, 14, 7, 21, 17, 20, 2, 15, 16, 2, 11};
    for (int scene = 0; scene < kMusicSceneCount; ++scene) {
        StopMusic();
        host::headless::ClearAudioRecords();
        PlaySceneMusic(scene);
        std::vector<AudioRecord> plays = Records(Kind::CdPlay);
        ASSERT_EQ(plays.size(), 1u) << "scene " << scene;
        EXPECT_EQ(plays[0].track, expected[scene]) << "scene " << scene;
        EXPECT_EQ(plays[0].from, 0u);
        EXPECT_EQ(plays[0].to, 2000u);  // the track's length, whole seconds
        EXPECT_EQ(TheMusicPlayer.currentScene, scene);
        EXPECT_EQ(IsMusicPlaying(), 1);
    }
    host::headless::ClearAudioRecords();
    PlaySceneMusic(kMusicSceneCount);
    PlaySceneMusic(-1);
    EXPECT_TRUE(host::headless::AudioRecords().empty());
    EXPECT_EQ(TheMusicPlayer.currentScene, 21);
}

TEST_F(MusicTest, AnotherSceneOfTheSameTrackLetsItPlayOn) {
    MakeDisc();
    OpenCdAudio();
    PlaySceneMusic(8);  // track 20
    host::headless::AdvanceClock(500);
    PlaySceneMusic(16);  // track 20 as well
    EXPECT_EQ(TheMusicPlayer.currentScene, 8);
    EXPECT_EQ(Records(Kind::CdPlay).size(), 1u);
    EXPECT_GE(GetCdPlaySeconds(), 0);
    PlaySceneMusic(0);  // another track: the first stops
    EXPECT_EQ(TheMusicPlayer.currentScene, 0);
    EXPECT_EQ(Records(Kind::CdStop).size(), 1u);
    EXPECT_EQ(Records(Kind::CdPlay).back().track, 3);
}

TEST_F(MusicTest, AFinishedTrackStartsAgainUnlessItsRepeatWasCleared) {
    MakeDisc();
    OpenCdAudio();
    PlaySceneMusic(14);  // track 21
    host::headless::AdvanceClock(1000);
    EXPECT_EQ(GetCdPlaySeconds(), 1);
    host::headless::AdvanceClock(1100);
    Pump();  // the end's notice starts the track again
    std::vector<AudioRecord> plays = Records(Kind::CdPlay);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].track, 21);
    EXPECT_EQ(IsMusicPlaying(), 1);

    SetMusicRepeat(0);  // a piece played once
    host::headless::AdvanceClock(2100);
    Pump();
    EXPECT_EQ(Records(Kind::CdPlay).size(), 2u);
    EXPECT_EQ(IsMusicPlaying(), 0);
    EXPECT_EQ(TheMusicPlayer.currentScene, 14);
    // The scene asked for again after its track ended plays again.
    PlaySceneMusic(14);
    EXPECT_EQ(Records(Kind::CdPlay).size(), 3u);
    EXPECT_EQ(IsMusicPlaying(), 1);

    // Without a current scene the repeat flag is left alone.
    StopMusic();
    TheCdAudio.repeat = 0;
    SetMusicRepeat(1);
    EXPECT_EQ(TheCdAudio.repeat, 0);
}

TEST_F(MusicTest, SwitchedOffMusicAndEffectsPlayNothing) {
    MakeDisc();
    MakeEffects();
    OpenCdAudio();
    switches = kAudioSwitchEffects;
    PlaySceneMusic(0);
    EXPECT_EQ(TheMusicPlayer.currentScene, kNoMusicScene);
    switches = kAudioSwitchMusic;
    EXPECT_EQ(PlaySoundEffect(6), 0);
    PlayEffect(7);
    EXPECT_EQ(TheSoundEffectPlayer.currentEffect, kNoSoundEffect);
    EXPECT_TRUE(host::headless::AudioRecords().empty());

    switches = kAudioSwitchMusic | kAudioSwitchEffects;
    PlaySceneMusic(0);
    switches = 0;
    EXPECT_EQ(IsMusicPlaying(), 0);  // music off: not playing, whatever the CD does
}

TEST_F(MusicTest, EffectsStopAtOnceAndOneTakesAnothersPlace) {
    MakeEffects();
    EXPECT_EQ(PlaySoundEffect(kSoundEffectCount), 0);
    EXPECT_EQ(PlaySoundEffect(-1), 0);
    ASSERT_EQ(PlaySoundEffect(6), 1);
    EXPECT_EQ(IsSoundEffectPlaying(), 1);
    StopSoundEffect();
    EXPECT_EQ(IsSoundEffectPlaying(), 0);
    EXPECT_EQ(TheWaveAudio.device, -1);  // stopping closes the device

    PlayEffect(18);
    PlayEffect(28);  // stops the lightning first
    PlayEffect(28);  // the same effect starts again
    std::vector<AudioRecord> all = host::headless::AudioRecords();
    ASSERT_EQ(all.size(), 7u);
    const Kind kinds[] = {Kind::WavePlay, Kind::WaveStop, Kind::WavePlay, Kind::WaveStop,
                          Kind::WavePlay, Kind::WaveStop, Kind::WavePlay};
    const char* files[] = {"SEIKOU.wav", "SEIKOU.wav", "RAKURAI.wav", "RAKURAI.wav",
                           "YUMIYA.wav", "YUMIYA.wav", "YUMIYA.wav"};
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].kind, kinds[i]) << i;
        EXPECT_EQ(all[i].file, files[i]) << i;
    }
    EXPECT_EQ(TheSoundEffectPlayer.currentEffect, 28);

    // An effect that ends by itself is no longer playing; a looped one goes on.
    host::headless::AdvanceClock(600);
    Pump();
    EXPECT_EQ(IsSoundEffectPlaying(), 0);
    ASSERT_EQ(PlaySoundEffect(3, 1), 1);
    host::headless::AdvanceClock(600);
    Pump();
    EXPECT_EQ(IsSoundEffectPlaying(), 1);
    EXPECT_EQ(Records(Kind::WavePlay).back().file, "STORM.wav");
    ShutdownSoundEffects();
    EXPECT_EQ(IsSoundEffectPlaying(), 0);
    EXPECT_EQ(TheWaveAudio.repeat, 0);

    // A missing file plays nothing.
    std::filesystem::remove("KIAI.wav");
    EXPECT_EQ(PlaySoundEffect(45), 0);
}

TEST_F(MusicTest, WithoutMusicTheGameGoesOnSilent) {
    // No music folder: the CD opens with no tracks.
    ASSERT_EQ(OpenCdAudioOrQuit(), 1);
    EXPECT_EQ(IsCdPresent(), 1);
    EXPECT_EQ(GetCdTrackCount(), 0);
    PlaySceneMusic(0);
    EXPECT_EQ(TheMusicPlayer.currentScene, kNoMusicScene);
    EXPECT_EQ(IsMusicPlaying(), 0);
    EXPECT_EQ(PlayCdTrack(3, 0, 0, 0), 0);
    CloseCdAudio();

    // No sound at all: the open fails, and nothing ends the game.
    host::headless::SetAudioOutputAvailable(false);
    EXPECT_EQ(OpenCdAudioOrQuit(), 0);
    EXPECT_TRUE(host::headless::Boxes().empty());
    PlaySceneMusic(0);
    EXPECT_EQ(TheMusicPlayer.currentScene, kNoMusicScene);
    int m = 9, s = 9, f = 9;
    EXPECT_EQ(GetCdTrackLength(2, m, s, f), 0);
    EXPECT_EQ(m + s + f, 0);
    EXPECT_EQ(GetCdMode(), 0);
    EXPECT_EQ(StopCd(), 0);
}

TEST_F(MusicTest, ATrackBeyondTheDiscLeavesTheCdStopped) {
    MakeDisc(5);
    OpenCdAudio();
    EXPECT_EQ(GetCdTrackCount(), 5);
    ASSERT_EQ(PlayCdTrack(4, 0, 0, 0), 1);
    EXPECT_EQ(PlayCdTrack(4, 0, 0, 0), 0);  // plays on
    EXPECT_EQ(PlayCdTrack(6, 0, 0, 0), 0);
    EXPECT_EQ(IsCdPlaying(), 0);
    EXPECT_EQ(GetCdMode(), CdModeStop);
    EXPECT_EQ(TheCdAudio.repeat, 0);
    EXPECT_EQ(PlayCdTrack(0, 0, 0, 0), 0);
    // A given end point inside the track.
    ASSERT_EQ(PlayCdTrack(2, 0, 1, 0), 1);
    EXPECT_EQ(Records(Kind::CdPlay).back().to, 1000u);
    int m = 0, s = 0, f = 0;
    EXPECT_EQ(GetCdTrackLength(6, m, s, f), 0);
    EXPECT_EQ(GetCdTrackLength(5, m, s, f), 1);
    EXPECT_EQ(s, 2);
}

}  // namespace
