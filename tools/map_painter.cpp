/*
 * Paints the strategic map from the parsed cities and geography and keeps the result for later
 * callers. The outlines become a land mask, from which the distance to the shore and the terrain
 * heights follow; these fields then decide the palette entry of each pixel. Forests, waters,
 * coast, mountains, wall, roads and cities are laid over that in a fixed order, later layers
 * covering earlier ones. PaintMap is the way in and paints only when its cache has no map for the
 * same sources.
 */
#include "tools/map_painter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "tools/map_palette.h"
#include "tools/map_raster.h"
#include "tools/map_strokes.h"

namespace {

using namespace MapColour;

constexpr int W = kMapPictureWidth, H = kMapPictureHeight;

// The land's height: mountain ranges as ridges with broken crests, the
// high west, and a gentle roll of the plains.
Field Heights(const Geography& geography, const Field& land) {
    Field e(W, H);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // The west rises in a straight line from x = 230 to the picture's edge, where it adds
            // 0.30, or 0.18 from row 470 down.
            const float west = std::max(0.0f, (230.0f - x) / 230.0f) * (y < 470 ? 0.30f : 0.18f);
            e.At(x, y) = 0.04f + west + 0.10f * FractalNoise(x / 60.0f, y / 60.0f, 11);
        }
    }
    for (const GeoLine& g : geography.lines) {
        if (g.kind != "range") continue;
        const float peak = g.height / 9.0f;
        // At 2.5 widths the bell curve has fallen to exp(-6.25), about 0.002, so cutting it off
        // there leaves no visible step. Ranges that meet add their heights.
        ForEachNear(g.points, g.width * 2.5f, W, H, [&](int x, int y, float d) {
            const float crest = 0.65f + 0.7f * FractalNoise(x / 14.0f, y / 14.0f, 23);
            const float t = d / g.width;
            e.At(x, y) += peak * crest * std::exp(-t * t);
        });
    }
    // The clamp comes last because overlapping ranges can pile up beyond 1.2. Sea is set to
    // exactly 0, whatever a nearby range has added to it.
    for (int i = 0; i < W * H; ++i) e.data[i] = land.data[i] > 0.5f ? std::clamp(e.data[i], 0.0f, 1.2f) : 0.0f;
    return e;
}

int Light(const Field& e, int x, int y) {
    // At the picture's border the missing neighbour is replaced by the pixel itself, so the slope
    // there spans one pixel and not two.
    const float gx = e.At(std::min(x + 1, W - 1), y) - e.At(std::max(x - 1, 0), y);
    const float gy = e.At(x, std::min(y + 1, H - 1)) - e.At(x, std::max(y - 1, 0));
    // The light comes from the north-west; the paper's grain shows through.
    const float grain = (FractalNoise(x / 2.5f, y / 2.5f, 5) - 0.5f) * 1.4f;
    // Flat ground starts at 3.4 on the scale of lights, and a height difference of 0.025 moves it
    // by one whole light.
    const float l = 3.4f - (gx + gy) * 40.0f + grain;
    return std::clamp(static_cast<int>(std::lround(l + OrderedDither(x, y) - 0.5f)), 0, kLights - 1);
}

void PaintLand(Raster& map, const Field& land, const Field& e, const Field& coastDistance,
               const Field& steppe) {
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            if (land.At(x, y) < 0.5f) {
                // The sea: washes that deepen away from the shore.
                const float d = coastDistance.At(x, y);
                // Sea entries run from dark to light, so the shore gets the last one and each 7
                // units of distance take off one step until the darkest is reached.
                const float shade = (kSeaCount - 1) - std::min(d / 7.0f, static_cast<float>(kSeaCount - 1));
                const int s = std::clamp(static_cast<int>(shade + OrderedDither(x, y)), 0, kSeaCount - 1);
                map.Set(x, y, kSea + s);
                continue;
            }
            const float h = e.At(x, y);
            const int light = Light(e, x, y);
            // Snow is tested first, so high ground inside the steppe still turns white. The dither
            // shifts the steppe's limit by up to an eighth either way, which frays its blurred
            // edge.
            if (h > 1.02f) {
                map.Set(x, y, kSnow + light);
            } else if (steppe.At(x, y) + 0.25f * (OrderedDither(x, y) - 0.5f) > 0.5f && h < 0.6f) {
                map.Set(x, y, kSteppe + light);
            } else {
                // With ten bands, a height of 0.45 gives 4.95, which the dither spreads over bands
                // 4 and 5. The clamp is needed because heights from about 0.91 up to the snow line
                // would pass the last band.
                const float band = std::clamp(h * 1.1f * kLandHeights + OrderedDither(x, y) - 0.5f, 0.0f,
                                              static_cast<float>(kLandHeights - 1));
                map.Set(x, y, kLand + static_cast<int>(band) * kLights + light);
            }
        }
    }
}

std::vector<std::vector<GeoPoint>> Polygons(const Geography& geography, const char* kind) {
    std::vector<std::vector<GeoPoint>> out;
    for (const GeoLine& g : geography.lines) {
        if (g.kind == kind) out.push_back(g.points);
    }
    return out;
}

std::unique_ptr<PaintedMap> Paint(const World& world, const Geography& geography) {
    // The land: west of the coast, closed round the map's west, and the islands.
    std::vector<std::vector<GeoPoint>> landShapes = Polygons(geography, "island");
    // The mainland is roughened here and once more with the islands in the loop below.
    landShapes.push_back(RoughenOutline(ClosedShore(geography), 3.0f, 5));
    for (auto& s : landShapes) s = RoughenOutline(s, 2.0f, 7);
    const Field land = FillPolygons(landShapes, W, H);
    const Field coastDistance = DistanceToEdge(land);
    const Field e = Heights(geography, land);
    const Field steppe = Blur(FillPolygons(Polygons(geography, "steppe"), W, H), 6);

    auto painted = std::make_unique<PaintedMap>();
    Raster map(W, H);
    PaintLand(map, land, e, coastDistance, steppe);
    PaintForests(map, land, e, steppe);
    PaintWaters(map, geography, land);
    PaintCoast(map, land);
    PaintMountains(map, e, land);
    PaintWall(map, geography);
    // The copy has to be taken here, before roads and cities cover the ground for good.
    painted->ground = map.pixels;
    // Roads come before the cities, so that each city covers the road ends that reach it.
    PaintRoads(map, world);
    for (const WorldCity& c : world.cities) PaintCity(map, c.mapX, c.mapY);
    painted->pixels = std::move(map.pixels);
    return painted;
}

}  // namespace

// Takes the first coast line, so the geography must hold at least one. The line has to run from
// its eastern end to its southern end: the added corners go on from its last point below the
// picture, round the west and north, and back to its first point from the east. They lie outside
// the picture, so the closing edges do not show.
std::vector<GeoPoint> ClosedShore(const Geography& geography) {
    std::vector<GeoPoint> shore = Polygons(geography, "coast").front();
    shore.push_back({shore.back().x, H + 40});
    shore.push_back({-40, H + 40});
    shore.push_back({-40, -40});
    shore.push_back({W + 60, -40});
    shore.push_back({W + 60, shore.front().y});
    return shore;
}

// The returned reference stays valid when other worlds are added later, since each map is held by
// its own pointer in the static cache. Anything new that Paint reads from the sources must also go
// into the key, or a changed world would get an old map.
const PaintedMap& PaintMap(const World& world, const Geography& geography) {
    // Keyed by the sources' content, so that tests painting another world
    // do not get this one.
    static std::map<std::string, std::unique_ptr<PaintedMap>> cache;
    std::string key;
    for (const WorldCity& c : world.cities) {
        key += std::to_string(c.mapX) + "," + std::to_string(c.mapY) + ";";
        for (int n : c.neighbours) key += std::to_string(n) + ",";
    }
    for (const GeoLine& g : geography.lines) {
        key += g.kind + g.name + std::to_string(g.width) + std::to_string(g.height);
        for (const GeoPoint& p : g.points) key += std::to_string(p.x) + "," + std::to_string(p.y) + ";";
    }
    for (const GeoLake& l : geography.lakes)
        key += l.name + std::to_string(l.centre.x) + std::to_string(l.centre.y) + std::to_string(l.radiusX) +
               std::to_string(l.radiusY);
    auto& slot = cache[key];
    if (!slot) slot = Paint(world, geography);
    return *slot;
}

bool LoadWorldSources(const DataKindInput& input, World& world, Geography& geography, std::string& error) {
    if (input.sources.size() != 2) {
        error = "a map file takes the city table and the geography";
        return false;
    }
    // Views the source's bytes in place, without a copy, so input must stay alive while they are
    // parsed.
    auto text = [&](int i) { return std::string_view(reinterpret_cast<const char*>(input.sources[i].data()), input.sources[i].size()); };
    std::string why;
    if (!ParseWorldCities(text(0), world, why)) {
        error = input.sourcePaths[0].string() + ": " + why;
        return false;
    }
    // If this second parse fails, world has already been filled, so callers must go by the return
    // value.
    if (!ParseGeography(text(1), geography, why)) {
        error = input.sourcePaths[1].string() + ": " + why;
        return false;
    }
    return true;
}
