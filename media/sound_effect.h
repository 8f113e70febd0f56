// Sound effects: the game's 46 wave files, chosen by number.
//
// Declared here:
//   SoundEffectPlayer, TheSoundEffectPlayer, kSoundEffectCount,
//   kNoSoundEffect, SoundEffectFiles, PlaySoundEffect, PlayEffect,
//   StopSoundEffect, IsSoundEffectPlaying, ShutdownSoundEffects
//
// Effects play only while the player's effects switch is on
// (media/audio_switches.h); one plays at a time.
#pragma once

#include <cstdint>

constexpr int kSoundEffectCount = 46;
constexpr uint16_t kNoSoundEffect = 0xFFFF;

struct SoundEffectPlayer {
    uint16_t currentEffect = kNoSoundEffect;  // above 45: none
};

extern SoundEffectPlayer TheSoundEffectPlayer;

// The wave file of each effect, in the current folder.
extern const char* const SoundEffectFiles[kSoundEffectCount];

// Plays the effect, stopping one that plays first (the same effect starts
// again); with loop it starts again at its end. 1 when it plays.
int PlaySoundEffect(int effect, int loop = 0);
void PlayEffect(int effect);
void StopSoundEffect();
int IsSoundEffectPlaying();
// Stops whatever plays, when the game ends.
void ShutdownSoundEffects();
