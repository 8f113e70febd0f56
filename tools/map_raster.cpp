/*
 * Turns outlines and polylines into per-pixel values, and supplies the noise and the thresholds
 * that break up flat paint. An integer hash feeds the smooth noise, four layers of that make the
 * fractal noise, and the roughening of outlines samples the result. The polygon fill and the walk
 * along a line both test pixel centres, half a pixel in, while outline points are whole numbers.
 * The functions share no state and depend on their arguments alone, so equal seeds repeat the same
 * picture.
 */
#include "tools/map_raster.h"

#include <algorithm>
#include <cmath>

// Unsigned arithmetic wraps, so negative coordinates and seeds are allowed. The 24 bits kept fit a
// float exactly and the result stays below 1, so a result times 4, cast to int, gives 0..3 and not
// 4.
float HashNoise(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

namespace {

float SmoothNoise(float x, float y, int seed) {
    // Floor, not a plain cast, finds the cell for negative values: -0.3 lies in cell -1 with a
    // fraction of 0.7.
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = HashNoise(x0, y0, seed), b = HashNoise(x0 + 1, y0, seed);
    const float c = HashNoise(x0, y0 + 1, seed), d = HashNoise(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

float SegmentDistance(float px, float py, GeoPoint a, GeoPoint b) {
    const float dx = static_cast<float>(b.x - a.x), dy = static_cast<float>(b.y - a.y);
    const float len = dx * dx + dy * dy;
    // Two equal points have no length; t is then 0 and the distance is taken to a.
    float t = len > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / len : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    const float qx = a.x + t * dx - px, qy = a.y + t * dy - py;
    return std::sqrt(qx * qx + qy * qy);
}

}  // namespace

float FractalNoise(float x, float y, int seed) {
    float sum = 0, weight = 0, amp = 1;
    for (int o = 0; o < 4; ++o) {
        sum += amp * SmoothNoise(x, y, seed + o * 101);
        weight += amp;
        // With a factor of exactly 2, a whole-numbered point would be a lattice point in all four
        // octaves; 2.03 spreads the lattices apart.
        x *= 2.03f, y *= 2.03f, amp *= 0.5f;
    }
    return sum / weight;
}

float OrderedDither(int x, int y) {
    static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (kBayer[y & 3][x & 3] + 0.5f) / 16.0f;
}

float DistanceToLine(float x, float y, const std::vector<GeoPoint>& line) {
    // A line of fewer than two points has no segment and returns this huge value, so ForEachNear
    // visits nothing for it at any ordinary reach.
    float d = 1e9f;
    for (size_t i = 0; i + 1 < line.size(); ++i) d = std::min(d, SegmentDistance(x, y, line[i], line[i + 1]));
    return d;
}

bool InsidePolygon(float x, float y, const std::vector<GeoPoint>& polygon) {
    bool inside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const GeoPoint a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // The half-open test counts a corner once where the outline passes on through it, and
        // skips level edges, so b.y - a.y is not zero in the division.
        if ((a.y <= y) != (b.y <= y) && x < a.x + (y - a.y) * (b.x - a.x) / static_cast<float>(b.y - a.y)) inside = !inside;
    }
    return inside;
}

void ForEachNear(const std::vector<GeoPoint>& line, float reach, int width, int height,
                 const std::function<void(int, int, float)>& visit) {
    int x0 = width, y0 = height, x1 = 0, y1 = 0;
    for (const GeoPoint& p : line) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    const int r = static_cast<int>(std::ceil(reach));
    x0 = std::max(0, x0 - r), y0 = std::max(0, y0 - r), x1 = std::min(width - 1, x1 + r), y1 = std::min(height - 1, y1 + r);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float d = DistanceToLine(x + 0.5f, y + 0.5f, line);
            if (d <= reach) visit(x, y, d);
        }
    }
}

Field FillPolygons(const std::vector<std::vector<GeoPoint>>& polygons, int width, int height) {
    Field f(width, height);
    for (const auto& poly : polygons) {
        for (int y = 0; y < height; ++y) {
            const float py = y + 0.5f;
            std::vector<float> xs;
            for (size_t i = 0; i < poly.size(); ++i) {
                const GeoPoint a = poly[i], b = poly[(i + 1) % poly.size()];
                // Corners lie on whole rows and py on a half, so no crossing falls on a corner and
                // a closed outline gives an even number of them.
                if ((a.y <= py) != (b.y <= py)) xs.push_back(a.x + (py - a.y) * (b.x - a.x) / static_cast<float>(b.y - a.y));
            }
            std::sort(xs.begin(), xs.end());
            for (size_t i = 0; i + 1 < xs.size(); i += 2) {
                // A pixel is filled when its centre lies between two crossings: for 2.3 and 5.6,
                // from is ceil(1.8) = 2 and to is floor(5.1) = 5.
                const int from = std::max(0, static_cast<int>(std::ceil(xs[i] - 0.5f)));
                const int to = std::min(width - 1, static_cast<int>(std::floor(xs[i + 1] - 0.5f)));
                for (int x = from; x <= to; ++x) f.At(x, y) = 1.0f;
            }
        }
    }
    return f;
}

std::vector<GeoPoint> RoughenOutline(const std::vector<GeoPoint>& outline, float amount, int seed) {
    std::vector<GeoPoint> out;
    for (size_t i = 0; i < outline.size(); ++i) {
        const GeoPoint a = outline[i], b = outline[(i + 1) % outline.size()];
        const float dx = static_cast<float>(b.x - a.x), dy = static_cast<float>(b.y - a.y);
        const float len = std::sqrt(dx * dx + dy * dy);
        // An edge of length 42 is cut into 10 steps. Step 0 is the original corner and is not
        // shaken, so the edges still meet; the end point b is left to the next edge.
        const int steps = std::max(1, static_cast<int>(len / 4));
        for (int s = 0; s < steps; ++s) {
            const float t = static_cast<float>(s) / steps;
            const float x = a.x + dx * t, y = a.y + dy * t;
            // Shaken along the normal by smooth noise, so the shore wanders.
            const float n = (FractalNoise(x / 9.0f, y / 9.0f, seed) - 0.5f) * 2 * amount * (s == 0 ? 0 : 1);
            const float nx = len > 0 ? -dy / len : 0, ny = len > 0 ? dx / len : 0;
            out.push_back({static_cast<int>(std::lround(x + nx * n)), static_cast<int>(std::lround(y + ny * n))});
        }
    }
    return out;
}

Field DistanceToEdge(const Field& mask) {
    const int w = mask.width, h = mask.height;
    Field d(w, h);
    const float kBig = 1e6f;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool in = mask.At(x, y) > 0.5f;
            bool edge = false;
            // Pixels on both sides of the edge start at 0, and neighbours off the field do not
            // count. A mask without an edge keeps kBig everywhere.
            for (int k = 0; k < 4 && !edge; ++k) {
                const int nx = x + (k == 0) - (k == 1), ny = y + (k == 2) - (k == 3);
                if (nx >= 0 && ny >= 0 && nx < w && ny < h) edge = (mask.At(nx, ny) > 0.5f) != in;
            }
            d.At(x, y) = edge ? 0 : kBig;
        }
    }
    auto relax = [&](int x, int y, int dx, int dy, float cost) {
        const int nx = x + dx, ny = y + dy;
        if (nx >= 0 && ny >= 0 && nx < w && ny < h) d.At(x, y) = std::min(d.At(x, y), d.At(nx, ny) + cost);
    };
    // This sweep carries distances downwards, the next one back up. Each relies on neighbours
    // already updated in its own pass, so loop direction and offsets belong together.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) relax(x, y, -1, 0, 1), relax(x, y, 0, -1, 1), relax(x, y, -1, -1, 1.414f), relax(x, y, 1, -1, 1.414f);
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) relax(x, y, 1, 0, 1), relax(x, y, 0, 1, 1), relax(x, y, 1, 1, 1.414f), relax(x, y, -1, 1, 1.414f);
    return d;
}

Field Blur(const Field& field, int radius) {
    const int w = field.width, h = field.height;
    Field a(w, h), b(w, h);
    for (int y = 0; y < h; ++y) {
        float sum = 0;
        int count = 0;
        for (int x = -radius; x < w + radius; ++x) {
            // A running sum over x - radius .. x + radius. Only pixels inside the field are
            // counted, so borders do not darken: with radius 2, x = 0 averages 3 pixels and an
            // inner x averages 5.
            if (x + radius < w) sum += field.At(x + radius, y), ++count;
            if (x - radius - 1 >= 0) sum -= field.At(x - radius - 1, y), --count;
            if (x >= 0 && x < w) a.At(x, y) = sum / std::max(1, count);
        }
    }
    for (int x = 0; x < w; ++x) {
        float sum = 0;
        int count = 0;
        for (int y = -radius; y < h + radius; ++y) {
            if (y + radius < h) sum += a.At(x, y + radius), ++count;
            if (y - radius - 1 >= 0) sum -= a.At(x, y - radius - 1), --count;
            if (y >= 0 && y < h) b.At(x, y) = sum / std::max(1, count);
        }
    }
    return b;
}
