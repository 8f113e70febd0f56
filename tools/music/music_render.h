// Plays a parsed score through a General MIDI SoundFont and returns the
// sound, ready to be encoded: stereo, interleaved, at the score's sample rate,
// brought to the score's loudness with headroom under full scale.
#pragma once

#include <string>
#include <vector>

#include "tools/music/music_score.h"

constexpr int MusicSampleRate = 44100;
constexpr int MusicChannels = 2;
// Every track rises from silence over its first 700 frames (16 ms).
constexpr int MusicFadeInFrames = 700;

// A looping piece is exactly its written length, with the ring of its last
// notes laid over its first moments, so that the end runs on into the start
// without a break; a piece played once keeps its ring and fades at the end.
bool RenderMusicScore(const MusicScore& score, const std::string& soundFont, std::vector<float>& pcm, std::string& error);
// Lets a rendered track rise from silence over its first MusicFadeInFrames,
// so that starting it does not click; its end is left as it is.
void FadeInMusic(std::vector<float>& pcm);
