// Writes a movie file: AVI with MPEG-4 Visual pictures and 16-bit mono PCM
// sound, byte for byte the same for the same frames and sound.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct MovieFormat {
    int width = 320;
    int height = 240;
    int framesPerSecond = 15;
    int soundRate = 22050;
};

// Paints frame n (0-based) as 0x00RRGGBB words, width x height, top row first.
using MovieFramePainter = std::function<void(int frame, std::vector<uint32_t>& pixels)>;

// Encodes 'frames' frames and the sound (mono samples at the format's rate,
// as long as the frames or shorter) into the bytes of an AVI file. False,
// with the reason in error, when the libraries cannot encode it.
bool WriteMovie(const MovieFormat& format, int frames, const MovieFramePainter& paint,
                const std::vector<int16_t>& sound, std::vector<uint8_t>& file, std::string& error);

// Writes one frame (0x00RRGGBB words) as a true-colour PNG, a still for
// people to look at.
bool WriteMovieStill(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels);
