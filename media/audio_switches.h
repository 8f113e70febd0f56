// The player's switches of music and sound effects, which the players here
// read before they play anything.
//
// Declared here:
//   AudioSwitchSource, SetAudioSwitchSource, IsMusicSwitchedOn, AreEffectsSwitchedOn
//
// The switches are bits of the game's option word (0x01 effects, 0x02
// music), which the data layer above keeps; it hands its reader in here.
// With no reader both are on.
#pragma once

constexpr int kAudioSwitchEffects = 0x01;
constexpr int kAudioSwitchMusic = 0x02;

using AudioSwitchSource = int (*)();
void SetAudioSwitchSource(AudioSwitchSource source);

bool IsMusicSwitchedOn();
bool AreEffectsSwitchedOn();
