// The sound effects of the data set, synthesised from short descriptions
// (assets/sound/*.txt): tones, melodies and noise bursts with envelopes,
// glides, filters and repeats, layered into one 16-bit mono wave file.
//
// A description is one statement a line; '#' at the start of a line or
// after a blank starts a comment.
//   length SECONDS        the length it is written in (at most 4 seconds);
//                         required
// Every effect is brought to one loudness with its true peaks held under a
// ceiling, and its silent tail is cut.
//   tone  key=value ...   one voice of a wave form
//   noise key=value ...   one voice of noise
//   melody key=value ...  a tone voice for each of its notes
// The keys of a voice:
//   wave=sine|square|saw|triangle   (tone, melody)
//   kind=white|brown|crackle        (noise) hold=HZ draws a new value HZ
//                                   times a second; density=N crackles a second
//   freq=HZ|NOTE to=HZ|NOTE         pitch and the pitch it glides to (NOTE as A4, C#5, Bb3)
//   at=S dur=S vol=V                start, length and loudness
//   attack=S decay=S release=S      rise, exponential fall, closing fade
//   vibrato=RATE:DEPTH tremolo=RATE:DEPTH fm=RATIO:INDEX
//   lowpass=HZ[>HZ] highpass=HZ[>HZ] bandpass=HZ[>HZ] q=Q
//   repeat=N every=S spread=S vary=P fade=F   N copies, S apart, with random
//                                   time and pitch changes, each F as loud
//   seed=N                          voices of the same seed repeat in step
//   step=S notes=C5,E5,G5:2,-       (melody) one note a step, "-" a rest,
//                                   ":N" holds a note N steps
// Everything is checked; the output is the same byte for byte on every run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/data_kinds.h"

constexpr int kSoundEffectRate = 22050;
constexpr double kSoundEffectMaxSeconds = 4.0;
// The one loudness of the effects, LUFS, the range a built one may lie in,
// and the ceiling of their true peaks, dBTP.
constexpr double kSoundEffectLoudness = -16.0;
constexpr double kSoundEffectLoudnessRange = 2.0;
constexpr double kSoundEffectCeiling = -1.0;

// The samples of a description, or false with the reason (and line) in error.
bool SynthesiseSound(const std::string& description, std::vector<int16_t>& samples, std::string& error);

// False, with the reason, when a finished effect is off the one loudness,
// passes the true-peak ceiling or ends in more than 50 ms of silence.
bool CheckSoundEffect(const std::vector<int16_t>& samples, std::string& error);

// The data kind "sound": one description in, one wave file out.
bool BuildSoundEffect(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
