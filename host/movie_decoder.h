// Inside host/: reading a movie file, frame by frame, with its sound.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host::detail {

// The sound of a movie comes out at this rate, 16-bit, two channels: the
// mixer's own, so that it mixes in as it is.
constexpr int MovieSoundRate = 44100;
constexpr int MovieSoundChannels = 2;
// Sound outside these rates or with more channels than this is not a movie's
// sound: the movie plays silent (a resampler for a rate of a few hertz would
// take seconds to build).
constexpr int MinMovieSoundSourceRate = 4000;
constexpr int MaxMovieSoundSourceRate = 192000;
constexpr int MaxMovieSoundSourceChannels = 8;
// Frames larger than this are refused.
constexpr int MaxMovieWidth = 1600;
constexpr int MaxMovieHeight = 1200;

// Whether the libraries can decode the picture codecs of our movies.
bool MovieDecodersPresent();

class MovieDecoder {
public:
    MovieDecoder();
    ~MovieDecoder();
    MovieDecoder(const MovieDecoder&) = delete;
    MovieDecoder& operator=(const MovieDecoder&) = delete;

    // Opens an AVI file from the local disk; false when it is missing, is no
    // movie this decoder reads, or has no picture.
    bool Open(const std::string& path);
    int Width() const;
    int Height() const;
    // How long one frame stands, from the movie's frame rate.
    uint64_t FrameMilliseconds() const;

    // The next frame as 0xAARRGGBB words, Width() x Height(), top row first,
    // and when it is due from the start. False at the end of the movie.
    bool NextFrame(std::vector<uint32_t>& pixels, uint64_t& dueMilliseconds);
    // True when the movie ended because its file broke off or could not be
    // decoded rather than at its end.
    bool Failed() const;
    // The sound read so far (interleaved samples); the caller takes it.
    std::vector<int16_t>& Sound();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace host::detail
