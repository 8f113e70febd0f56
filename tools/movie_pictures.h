// The pictures of the movies, painted from nothing but their formulas:
// mountains in ink wash, the map of the land with its rivers and cities (the
// strategic map's own ground), a
// city wall under banners, and a dark ground for a title. Each paints one
// frame of its scene at 't' seconds in, 'progress' running from 0 to 1.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/world_source.h"

struct MoviePicture {
    int width = 0, height = 0;
    std::vector<uint32_t>* pixels = nullptr;  // 0x00RRGGBB, top row first

    uint32_t& At(int x, int y) { return (*pixels)[static_cast<size_t>(y) * width + x]; }
    // Lays colour (r, g, b) over pixel (x, y) with the weight alpha (0..1);
    // a pixel outside the picture is left alone.
    void Blend(int x, int y, double r, double g, double b, double alpha);
    void Fill(double r, double g, double b, double alpha = 1);
};

// The land of the map scene: the strategic map's ground (coast, rivers,
// lakes, mountains, steppe and the wall, painted from the world's
// geography) in its spring colours, cut down to the picture, and the
// cities' places on it in city order.
struct MovieLand {
    int width = 0, height = 0;
    std::vector<uint32_t> ground;  // 0x00RRGGBB
    std::vector<std::pair<double, double>> cities;
};
MovieLand MakeMovieLand(const World& world, const Geography& geography, int width, int height);

// Whether a picture of that name exists.
bool IsMoviePictureName(const std::string& name);
// Paints the named picture (one of IsMoviePictureName's); the map needs the
// land.
void PaintMoviePicture(const std::string& name, MoviePicture& picture, double t, double progress,
                       const MovieLand* land);
// Paints Shift-JIS text in the Mincho font at 'scale' pixels a glyph pixel,
// its top-left corner at (x, y); returns its width in pixels. With a null
// picture only the width is measured.
int PaintMovieText(MoviePicture* picture, const std::string& sjis, int x, int y, int scale, double r, double g,
                   double b, double alpha);
