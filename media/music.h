// Background music: the CD's audio track of a music scene.
//
// Declared here:
//   MusicPlayer, TheMusicPlayer, kMusicSceneCount, kNoMusicScene,
//   SceneTrackTable, PlaySceneMusic, StopMusic, SetMusicRepeat,
//   IsMusicPlaying, OpenCdAudioOrQuit, PrepareAudio
//
// Music plays only while the player's music switch is on
// (media/audio_switches.h). A machine with no music tracks, or with no
// sound at all, plays nothing and the game goes on.
#pragma once

#include <cstdint>

constexpr int kMusicSceneCount = 22;
constexpr uint16_t kNoMusicScene = 0xFFFF;

struct MusicPlayer {
    uint16_t currentScene = kNoMusicScene;  // may be read and restored by callers

    // Hooks of the settings screen and the information panel; no effect.
    static void SetOption(int bit);
    static void Refresh();
};

extern MusicPlayer TheMusicPlayer;

// The CD track of each music scene. Scenes 0..3 are the seasons' music of
// the strategic screen; 11 duels, 12 a ruler's death, 14 the title screen,
// menus and envoys, 15 yearly goals, 16 a city given up, 18 victory, 19
// defeat; the others are chosen from the callers' own tables.
extern const uint8_t SceneTrackTable[kMusicSceneCount];

// Plays the scene's track from its start, over and over, unless music is
// off, the scene is 22 or above, or the current scene's track already plays.
void PlaySceneMusic(int scene);
void StopMusic();
// Whether the current scene's track starts again at its end; only while a
// scene is current. A piece played once clears it after PlaySceneMusic.
void SetMusicRepeat(int on);
// Music on, a scene current and its track playing.
int IsMusicPlaying();

// Opens the CD-audio device at start-up. A machine that cannot play sound
// goes on without music.
int OpenCdAudioOrQuit();
// A start-up step with nothing to do.
void PrepareAudio();
