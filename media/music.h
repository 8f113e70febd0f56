// Background music, chosen by a music scene number.
//
// Declared here:
//   MusicPlayer, TheMusicPlayer, PlaySceneMusic, StopMusic, kMusicSceneCount
//
// The least form, until the audio devices are in place: it keeps the
// current scene and plays nothing.
#pragma once

#include <cstdint>

constexpr int kMusicSceneCount = 22;

struct MusicPlayer {
    uint16_t currentScene = 0xFFFF;  // 0xFFFF none

    // Hooks of the settings screen and the information panel; no effect.
    static void SetOption(int bit);
    static void Refresh();
};

extern MusicPlayer TheMusicPlayer;

// Scenes 0..3 are the music of the four seasons; 22 and above play nothing.
void PlaySceneMusic(int scene);
// Stops the music; the current scene becomes none.
void StopMusic();
