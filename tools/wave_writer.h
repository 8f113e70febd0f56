// Writing 16-bit PCM wave files: the game's sound effects, and short tracks
// for the tests of the audio devices.
#pragma once

#include <cstdint>
#include <vector>

// The whole file: the RIFF header, the format and the samples (interleaved
// when there are two channels), little-endian.
std::vector<uint8_t> EncodeWave(const std::vector<int16_t>& samples, int sampleRate, int channels = 1);

// A plain tone of the given length, for fixtures.
std::vector<uint8_t> ToneWave(double frequency, double seconds, int sampleRate = 22050);
