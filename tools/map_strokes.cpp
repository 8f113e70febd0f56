/*
 * Paints trees, waters, shores, peaks, walls, roads and cities into a raster of palette entries,
 * each stroke overwriting what lies there. Scattered strokes stand on coarse grids shaken by
 * seeded noise, so the same input gives the same map. Some strokes read the raster back: rivers
 * stop at sea shades, lake banks spare water, ripples take their tone from the sea and roads break
 * at water. The sea must therefore be painted before the rivers, and the waters before the roads.
 * Fields are read without a bounds check and must have the raster's size.
 */
#include "tools/map_strokes.h"

#include <algorithm>
#include <cmath>

#include "tools/map_palette.h"

using namespace MapColour;

namespace {

// Covers the sea shades 32..43, the clear waters 44..47 and the silt pair 150 and 151. Any further
// water shade must be added here too, or roads will run across it.
bool IsWater(int entry) {
    return (entry >= kSea && entry < kSea + kSeaCount) || (entry >= kWater && entry < kWater + 4) || entry == kSilt ||
           entry == kSilt + 1;
}

// Stroke of a round brush along a polyline, the points subdivided and
// shaken a little so that a river meanders.
void Brush(Raster& map, const std::vector<GeoPoint>& line, float width0, float width1, int entry, int edge, int seed) {
    // Holds about one point per pixel of length, so the discs painted below overlap into an
    // unbroken stroke. The noise moves a point sideways by at most 3 pixels.
    std::vector<std::pair<float, float>> path;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const float dx = static_cast<float>(line[i + 1].x - line[i].x), dy = static_cast<float>(line[i + 1].y - line[i].y);
        const float len = std::sqrt(dx * dx + dy * dy);
        const int steps = std::max(1, static_cast<int>(len));
        for (int s = 0; s < steps; ++s) {
            const float t = static_cast<float>(s) / steps;
            const float x = line[i].x + dx * t, y = line[i].y + dy * t;
            const float n = (FractalNoise(x / 11.0f, y / 11.0f, seed) - 0.5f) * 6.0f;
            const float nx = len > 0 ? -dy / len : 0, ny = len > 0 ? dx / len : 0;
            path.push_back({x + nx * n, y + ny * n});
        }
    }
    // The last point goes in unshaken, so the stroke ends exactly where the line does. The line
    // must not be empty, since back() is read.
    path.push_back({static_cast<float>(line.back().x), static_cast<float>(line.back().y)});
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < path.size(); ++i) {
            const float t = static_cast<float>(i) / path.size();
            // The radius runs from half of width0 to nearly half of width1: widths 1.75 and 4 give
            // 0.875 growing towards 2. The first pass adds 0.8 for the bank, which the second pass
            // leaves showing as a rim.
            const float r = (width0 + (width1 - width0) * t) / 2 + (pass == 0 ? 0.8f : 0.0f);
            const int ri = static_cast<int>(std::ceil(r));
            for (int dy = -ri; dy <= ri; ++dy) {
                for (int dx = -ri; dx <= ri; ++dx) {
                    const float fx = path[i].first + dx, fy = path[i].second + dy;
                    const int x = static_cast<int>(std::floor(fx)), y = static_cast<int>(std::floor(fy));
                    if ((x + 0.5f - path[i].first) * (x + 0.5f - path[i].first) +
                            (y + 0.5f - path[i].second) * (y + 0.5f - path[i].second) > r * r)
                        continue;
                    if (!map.Inside(x, y)) continue;
                    const int here = map.Get(x, y);
                    if (here >= kSea && here < kSea + kSeaCount) continue;  // rivers end at the sea
                    if (pass == 0) {
                        // Pixels that already hold this entry belong to water painted earlier.
                        // Keeping them avoids a bank across the place where two rivers of the same
                        // colour meet.
                        if (here != entry) map.Set(x, y, edge);
                    } else {
                        map.Set(x, y, entry);
                    }
                }
            }
        }
    }
}

}  // namespace

void PaintForests(Raster& map, const Field& land, const Field& heights, const Field& steppe) {
    // Trees stand where it is wet and not too high: thick in the south,
    // thin on the northern plains.
    for (int gy = 0; gy < map.height; gy += 5) {
        for (int gx = 0; gx < map.width; gx += 5) {
            const int x = gx + static_cast<int>(HashNoise(gx, gy, 31) * 4);
            const int y = gy + static_cast<int>(HashNoise(gx, gy, 37) * 4);
            // The far corner (x + 2, y + 3) stands for the whole 3 x 4 tree. As x and y are never
            // negative, this test also keeps the field reads in bounds and so has to come first.
            if (!map.Inside(x + 2, y + 3) || land.At(x, y) < 0.5f || steppe.At(x, y) > 0.3f) continue;
            const float h = heights.At(x, y);
            // The value is 0.15 down to row 200 and rises to 0.75 at row 500. At row 350 it is
            // 0.45, so the noise must reach about 0.51 for a tree to stand; above row 240 it is
            // below 0.23, and noise under 1 cannot reach the limit.
            const float wet = std::clamp((y - 200.0f) / 300.0f, 0.0f, 1.0f) * 0.6f + 0.15f;
            const float n = FractalNoise(x / 40.0f, y / 40.0f, 41);
            if (h > 0.8f || n * wet < 0.23f) continue;
            const int light = h > 0.45f ? 1 : 3;
            // A crown of three rows and a dark base, like a dab of the brush.
            static constexpr const char* kTree[4] = {".o.", "ooO", "oOO", ".d."};
            for (int ty = 0; ty < 4; ++ty) {
                for (int tx = 0; tx < 3; ++tx) {
                    const char c = kTree[ty][tx];
                    if (c == '.') continue;
                    // With light 1 the crown uses shades 2 and 0 of the forest family, with light
                    // 3 shades 4 and 2, so both stay within its six.
                    const int entry = c == 'o' ? kForest + light + 1 : c == 'O' ? kForest + light - 1 : kInk + 2;
                    map.Set(x + tx, y + ty, entry);
                }
            }
        }
    }
}

void PaintWaters(Raster& map, const Geography& geography, const Field& land) {
    (void)land;
    // Each river takes the next seed, so inserting one into the list changes the meanders of all
    // the rivers after it.
    int seed = 51;
    for (const GeoLine& g : geography.lines) {
        if (g.kind != "river") continue;
        // A river grows from a thread at its source to its full width.
        // The Yellow River runs thick with the loess it carries.
        const bool silt = g.name == "黄河" || g.name == "渭水" || g.name == "汾水";
        // A river of width 5 grows from 1.75 to 4. The lower limit of 1 keeps the source of a
        // narrow river from fading to nothing.
        Brush(map, g.points, std::max(1.0f, g.width * 0.35f), g.width * 0.8f, silt ? kSilt + 1 : kWater + 1,
              silt ? kSilt : kWater, seed++);
    }
    // Lakes come after the rivers so that they cover the river ends that run into them.
    for (const GeoLake& l : geography.lakes) {
        for (int y = l.centre.y - l.radiusY - 3; y <= l.centre.y + l.radiusY + 3; ++y) {
            for (int x = l.centre.x - l.radiusX - 3; x <= l.centre.x + l.radiusX + 3; ++x) {
                const float dx = static_cast<float>(x - l.centre.x) / l.radiusX, dy = static_cast<float>(y - l.centre.y) / l.radiusY;
                // Without noise r is 1 on the ellipse; the noise shifts it by up to 0.25 for an
                // uneven shore. With a radius of 10, a pixel 9 to the side starts at 0.9: noise of
                // 0.6 makes it 0.95, the shallows, and noise of 0.2 makes it 0.75, the open lake.
                const float r = std::sqrt(dx * dx + dy * dy) + (FractalNoise(x / 5.0f, y / 5.0f, 61) - 0.5f) * 0.5f;
                if (r < 0.8f) map.Set(x, y, kWater + 2);
                else if (r < 1.0f) map.Set(x, y, kWater + 3);
                else if (r < 1.15f && !IsWater(map.Get(x, y))) map.Set(x, y, kWater);
            }
        }
    }
}

void PaintCoast(Raster& map, const Field& land) {
    const int w = map.width, h = map.height;
    std::vector<uint8_t> out = map.pixels;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The choice rests on the land field, not on the raster, so ink and foam replace
            // whatever was painted on the shore pixels before, river mouths included.
            const bool isLand = land.At(x, y) > 0.5f;
            int seaNear = 0, landNear = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    // Neighbours off the map count as neither land nor sea, so no shoreline is
                    // drawn along the map's border.
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    (land.At(nx, ny) > 0.5f ? landNear : seaNear) += 1;
                }
            }
            if (isLand && seaNear > 0) out[y * w + x] = kInk + 1;               // the inked shore
            else if (!isLand && landNear > 0) out[y * w + x] = kShore + 1;      // foam
        }
    }
    map.pixels = out;
    // Ripples: short strokes on the sea, thinning out far from the shore.
    for (int gy = 2; gy < h; gy += 9) {
        // Every second grid row starts 6 pixels further right, which keeps the ripples from
        // standing in columns.
        for (int gx = (gy / 9 % 2) * 6; gx < w; gx += 13) {
            const int x = gx + static_cast<int>(HashNoise(gx, gy, 71) * 6), y = gy + static_cast<int>(HashNoise(gx, gy, 73) * 4);
            // A ripple is 6 pixels wide and 2 high, so its far corner stands for all of it; both
            // ends of its upper row must be sea.
            if (!map.Inside(x + 5, y + 1) || land.At(x, y) > 0.5f || land.At(x + 5, y) > 0.5f) continue;
            if (HashNoise(gx, gy, 79) < 0.35f) continue;
            const int shade = map.Get(x, y);
            // Sea shades run from deep to shallow, so entries from 38 up get the pale wave and
            // deeper ones the plain wave.
            const int entry = shade >= kSea + 6 ? kShore + 3 : kShore + 2;
            map.Set(x, y + 1, entry), map.Set(x + 1, y, entry), map.Set(x + 2, y, entry), map.Set(x + 3, y + 1, entry);
            map.Set(x + 4, y + 1, entry), map.Set(x + 5, y, entry);
        }
    }
}

void PaintMountains(Raster& map, const Field& heights, const Field& land) {
    // Peaks on a shaken grid, painted from the back (north) forwards so that
    // the nearer ones overlap the farther: a lit western face, a shaded
    // eastern one, an inked crest.
    for (int gy = 0; gy < map.height + 8; gy += 8) {
        for (int gx = 0; gx < map.width; gx += 11) {
            const int x = gx + static_cast<int>(HashNoise(gx, gy, 81) * 6);
            // The shift of 0..4 rows is smaller than the grid step of 8, so a later grid row
            // always lies further south and the overlap stays in order.
            const int y = gy + static_cast<int>(HashNoise(gx, gy, 83) * 5);
            if (!map.Inside(x, y) || land.At(x, y) < 0.5f) continue;
            const float h = heights.At(x, y);
            // Noise spreads the lower limit between 0.36 and 0.52, so a range frays out at its
            // foot and does not stop along one line of equal height.
            if (h < 0.36f + HashNoise(gx, gy, 87) * 0.16f) continue;
            // For h = 0.5 and noise of 0.5, half is 7 (from 7.5) and tall is 7 (from 7.35): a
            // triangle of 8 rows, 15 pixels wide at its foot. Since tall is at least 3, the
            // division for span below cannot be by zero.
            const int half = std::clamp(static_cast<int>(3 + h * 6 + HashNoise(gx, gy, 89) * 3), 3, 10);
            const int tall = std::clamp(static_cast<int>(half * (0.8f + h * 0.5f)), 3, 12);
            const bool snowy = h > 0.95f;
            for (int row = 0; row <= tall; ++row) {
                const int py = y - tall + row;
                const int span = row * half / tall;
                for (int dx = -span; dx <= span; ++dx) {
                    const int px = x + dx;
                    if (!map.Inside(px, py)) continue;
                    // The cap of 9 keeps the faces inside the ten land heights, because an index
                    // of 10 would give 108 and up, the forest shades. For h = 0.5 the western face
                    // is 48 + 4 * 6 + 5 = 77 and the eastern 48 + 5 * 6 + 1 = 79.
                    int entry;
                    if (dx == -span || dx == span) entry = kInk + (dx < 0 ? 1 : 0);
                    else if (snowy && row < tall / 2) entry = kSnow + (dx < 0 ? 5 : 2);
                    else if (dx < 0) entry = kLand + std::min(9, static_cast<int>(h * 8)) * kLights + 5;
                    else entry = kLand + std::min(9, static_cast<int>(h * 8 + 1)) * kLights + 1;
                    // Placed after the choice of shade, so the hatching also breaks the eastern
                    // outline where row + dx is a multiple of 3.
                    if (dx > 0 && (row + dx) % 3 == 0) entry = kInk + 4;  // hatching on the shaded face
                    map.Set(px, py, entry);
                }
            }
        }
    }
}

void PaintWall(Raster& map, const Geography& geography) {
    for (const GeoLine& g : geography.lines) {
        if (g.kind != "wall") continue;
        for (size_t i = 0; i + 1 < g.points.size(); ++i) {
            const GeoPoint a = g.points[i], b = g.points[i + 1];
            // The longer axis sets the number of steps, so the wall has no gaps: from (0, 0) to
            // (6, 3) there are 6, and step 3 lands on (3, 1). Two equal points give 0 steps, hence
            // the divisor of at least 1.
            const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
            for (int s = 0; s <= steps; ++s) {
                const int x = a.x + (b.x - a.x) * s / std::max(1, steps), y = a.y + (b.y - a.y) * s / std::max(1, steps);
                map.Set(x, y, kCity + 1);
                map.Set(x, y + 1, kInk);
                // The spacing follows the map coordinates, not the step, so it does not start
                // afresh at each segment.
                if (((x + y) & 3) == 0) map.Set(x, y - 1, kCity + 2);  // the battlements
            }
        }
    }
}

void PaintRoads(Raster& map, const World& world) {
    for (const WorldCity& a : world.cities) {
        for (int n : a.neighbours) {
            // A road is drawn from its lower-numbered city only, so that it appears once. A
            // neighbour listed only by the higher-numbered city gets no road.
            if (n < a.number) continue;
            const WorldCity& b = world.City(n);
            const float x0 = a.mapX + 16.0f, y0 = a.mapY + 22.0f, x1 = b.mapX + 16.0f, y1 = b.mapY + 22.0f;
            const float len = std::hypot(x1 - x0, y1 - y0);
            // A gentle bend, the same every build.
            const float bend = (HashNoise(a.number, n, 91) - 0.5f) * 0.25f * len;
            // The control point of the curve lies off the middle of the straight line, at right
            // angles to it, by at most an eighth of len. The curve itself moves half as far: for
            // len = 80, up to 10 for the control point and 5 for the road.
            const float cx = (x0 + x1) / 2 - (y1 - y0) / len * bend, cy = (y0 + y1) / 2 + (x1 - x0) / len * bend;
            // The factor 1.2 makes up for the curve being longer than the straight line and keeps
            // neighbouring points less than about a pixel apart.
            const int steps = static_cast<int>(len * 1.2f);
            for (int s = 0; s <= steps; ++s) {
                const float t = static_cast<float>(s) / steps;
                const float x = (1 - t) * (1 - t) * x0 + 2 * (1 - t) * t * cx + t * t * x1;
                const float y = (1 - t) * (1 - t) * y0 + 2 * (1 - t) * t * cy + t * t * y1;
                const int px = static_cast<int>(x), py = static_cast<int>(y);
                const int here = map.Get(px, py);
                // Only the drawing is skipped over water; t runs on, so the dashes keep their
                // rhythm on the far bank.
                if (IsWater(here)) continue;
                // Dashes of four with a gap of two, as a road is drawn on old maps.
                if (static_cast<int>(t * len) % 6 < 4) {
                    map.Set(px, py, kRoad + 1);
                    map.Set(px + 1, py + 1, kRoad);
                }
            }
        }
    }
}

void PaintCity(Raster& map, int x, int y) {
    // A square wall with corner towers round a courtyard, a gate tower on the
    // south side; the flag stands over the upper half.
    static constexpr const char* kCityArt[] = {
        "..............................",
        "..TT....................TT....",
        "..TTwwwwwwwwwwwwwwwwwwwwTTs...",
        "..wwWWWWWWWWWWWWWWWWWWWWwws...",
        "..wWccccccccccccccccccccWws...",
        "..wWcccrrrrcccccccrrrrccWws...",
        "..wWccRRRRRRcccccRRRRRRcWws...",
        "..wWcccHHHHcccccccHHHHccWws...",
        "..wWccccccccrrrrrcccccccWws...",
        "..wWcccccccRRRRRRRccccccWws...",
        "..wWccccccccHHHHHcccccccWws...",
        "..wWccccccccccccccccccccWws...",
        "..TTwwwwwwwwrrrrrwwwwwwwTTs...",
        "..TTWWWWWWWRRRRRRRWWWWWWTTs...",
        "..ssssssssssHHgHHsssssssssss..",
        "............sssss.............",
    };
    // The art is 30 x 16 and fills columns x + 1 .. x + 30 and rows y + 13 .. y + 28, inside the
    // 32 x 32 square. The loops read 30 characters of each row, so a changed row must keep that
    // length.
    const int top = y + 13;
    for (int row = 0; row < 16; ++row) {
        for (int col = 0; col < 30; ++col) {
            int entry = -1;
            switch (kCityArt[row][col]) {
                case 'T': entry = kCity + 2; break;
                case 'w': entry = kCity + 4; break;
                case 'W': entry = kCity + 3; break;
                case 'c': entry = kCity + 6; break;
                case 'r': entry = kCity + 1; break;
                case 'R': entry = kCity + 2; break;
                case 'H': entry = kCity + 5; break;
                case 'g': entry = kRoad + 3; break;
                case 's': entry = kInk + 3; break;
                default: break;
            }
            // A dot in the art leaves entry at -1, and the land painted there before shows
            // through.
            if (entry >= 0) map.Set(x + 1 + col, top + row, entry);
        }
    }
}
