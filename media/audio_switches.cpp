/*
 * Answers whether music and effects are on by asking the registered reader afresh at each query;
 * no answer is kept here.
 */
#include "media/audio_switches.h"

namespace {
AudioSwitchSource switchSource = nullptr;

int Switches() { return switchSource ? switchSource() : kAudioSwitchEffects | kAudioSwitchMusic; }
}  // namespace

void SetAudioSwitchSource(AudioSwitchSource source) { switchSource = source; }

bool IsMusicSwitchedOn() { return (Switches() & kAudioSwitchMusic) != 0; }
bool AreEffectsSwitchedOn() { return (Switches() & kAudioSwitchEffects) != 0; }
