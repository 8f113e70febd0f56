#include "media/music.h"

MusicPlayer TheMusicPlayer;

void MusicPlayer::SetOption(int) {}
void MusicPlayer::Refresh() {}

void PlaySceneMusic(int scene) {
    if (scene < 0 || scene >= kMusicSceneCount) return;
    TheMusicPlayer.currentScene = static_cast<uint16_t>(scene);
}

void StopMusic() { TheMusicPlayer.currentScene = 0xFFFF; }
