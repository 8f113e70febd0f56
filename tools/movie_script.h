// The script of a movie (assets/movies/*.txt): one scene a line, its length
// in seconds, its picture and its caption in UTF-8:
//
//     5 mountains 時は後漢の末
//
// '#' starts a comment. A scene fades in and out; its caption stands in a
// band at the foot of the picture, or in large letters on the title picture.
// tools/mkmovie turns a script into an AVI file of the data folder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tools/data_kinds.h"
#include "tools/movie_pictures.h"
#include "tools/movie_writer.h"

struct MovieScene {
    int seconds = 0;
    std::string picture;
    std::string caption;  // Shift-JIS
};

struct MovieScript {
    std::vector<MovieScene> scenes;
    MovieFormat format;
    std::shared_ptr<const MovieLand> land;  // for the map scene, from the world's sources

    int FrameCount() const;
};

// Longest movie a script may make, in seconds.
constexpr int MaxMovieSeconds = 60;

// Reads a script; false, with the reason and line in error, when a line is
// not a scene or a caption does not convert or fit the picture.
bool ParseMovieScript(const std::string& utf8, MovieScript& script, std::string& error);
// Paints frame n of the movie (0x00RRGGBB words, top row first).
void PaintMovieFrame(const MovieScript& script, int frame, std::vector<uint32_t>& pixels);
// The loudness of the movies' sound, the music's (LUFS), and the ceiling of
// its true peaks (dBTP).
constexpr double kMovieSoundLoudness = -15.0;
constexpr double kMovieSoundCeiling = -1.0;
// The movie's sound: a drone with a plucked note at each scene, at the
// music's loudness.
std::vector<int16_t> MakeMovieSound(const MovieScript& script);

// The movie of the script, its first source, and the world's city table and
// geography, the other two, which the map scene is drawn from (stills of
// its first, middle and last frames and of every scene four fifths in go to
// the preview folder's movies/).
bool BuildMovie(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
