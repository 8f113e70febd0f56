// The painter's canvas and its tools: a field of floats, a picture of
// palette entries, seeded noise, the ordered dither, and the geometry of
// outlines and lines (fills, distances, roughened edges).
//
// Declared here:
//   Field, Raster, HashNoise, FractalNoise, OrderedDither, ForEachNear,
//   FillPolygons, RoughenOutline, DistanceToEdge, Blur, DistanceToLine,
//   InsidePolygon
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/world_source.h"

struct Field {
    int width = 0, height = 0;
    std::vector<float> data;
    Field(int w, int h) : width(w), height(h), data(static_cast<size_t>(w) * h, 0.0f) {}
    float& At(int x, int y) { return data[static_cast<size_t>(y) * width + x]; }
    float At(int x, int y) const { return data[static_cast<size_t>(y) * width + x]; }
};

struct Raster {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    Raster(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0) {}
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    void Set(int x, int y, int entry) {
        if (Inside(x, y)) pixels[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(entry);
    }
    int Get(int x, int y) const { return Inside(x, y) ? pixels[static_cast<size_t>(y) * width + x] : 0; }
};

// A number 0..1 from integer coordinates and a seed.
float HashNoise(int x, int y, int seed);
// Smooth noise 0..1 of four octaves.
float FractalNoise(float x, float y, int seed);
// The 4 x 4 ordered dither threshold of a pixel, 0..1.
float OrderedDither(int x, int y);
// The distance of a point to the nearest point of the polyline.
float DistanceToLine(float x, float y, const std::vector<GeoPoint>& line);
// True inside the closed outline (even-odd).
bool InsidePolygon(float x, float y, const std::vector<GeoPoint>& polygon);
// Calls visit(x, y, distance) for every pixel within reach of the polyline.
void ForEachNear(const std::vector<GeoPoint>& line, float reach, int width, int height,
                 const std::function<void(int, int, float)>& visit);
// 1 inside any of the polygons (even-odd per polygon), else 0.
Field FillPolygons(const std::vector<std::vector<GeoPoint>>& polygons, int width, int height);
// The outline with every edge cut into short steps and shaken sideways, so
// that a coast drawn from a few points reads as a shore.
std::vector<GeoPoint> RoughenOutline(const std::vector<GeoPoint>& outline, float amount, int seed);
// For every pixel the distance to the nearest pixel on the other side of
// the mask's edge (chamfer distance).
Field DistanceToEdge(const Field& mask);
Field Blur(const Field& field, int radius);
