// Ogg Vorbis in memory, through libsndfile. Encoding gives every file the same
// stream serial number, so that the same sound always makes the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Encodes interleaved samples of the given channel count and rate.
bool EncodeOggVorbis(const std::vector<float>& pcm, int channels, int rate, std::vector<uint8_t>& file, std::string& error);

// Decodes a whole file into interleaved samples.
bool DecodeOggVorbis(const std::vector<uint8_t>& file, std::vector<float>& pcm, int& channels, int& rate, std::string& error);

// The length in frames and the rate, from the file's header and last page.
bool ReadOggVorbisLength(const std::vector<uint8_t>& file, int64_t& frames, int& rate, std::string& error);

// Sets the stream serial number of every Ogg page and mends its checksum;
// false when the bytes are not a run of whole Ogg pages.
bool SetOggSerial(std::vector<uint8_t>& file, uint32_t serial);
