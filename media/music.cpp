#include "media/music.h"

#include "media/audio_switches.h"
#include "media/cd_audio.h"

MusicPlayer TheMusicPlayer;

const uint8_t SceneTrackTable[kMusicSceneCount] = {
    3, 8, 9, 4, 6, 5, 10, 13, 20, 12, 19,  // scenes 0..10
    18, 14, 7, 21, 17, 20, 2, 15, 16, 2, 11,  // scenes 11..21
};

void MusicPlayer::SetOption(int) {}
void MusicPlayer::Refresh() {}

void PlaySceneMusic(int scene) {
    if (!IsMusicSwitchedOn() || scene < 0 || scene >= kMusicSceneCount) return;
    int track = SceneTrackTable[scene];
    // A scene whose track still plays keeps it playing; once the track has
    // ended (played once, without repeat) the scene can be played again.
    uint16_t current = TheMusicPlayer.currentScene;
    if (current < kMusicSceneCount && SceneTrackTable[current] == track && IsCdPlaying()) return;
    if (PlayCdTrack(track, 0, 0, 0)) TheMusicPlayer.currentScene = static_cast<uint16_t>(scene);
}

void StopMusic() {
    StopCd();
    TheMusicPlayer.currentScene = kNoMusicScene;
}

void SetMusicRepeat(int on) {
    if (TheMusicPlayer.currentScene != kNoMusicScene) TheCdAudio.repeat = static_cast<uint8_t>(on & 0xFF);
}

int IsMusicPlaying() {
    return IsMusicSwitchedOn() && TheMusicPlayer.currentScene != kNoMusicScene && IsCdPlaying() ? 1 : 0;
}

int OpenCdAudioOrQuit() { return OpenCdAudio(); }

void PrepareAudio() {}
