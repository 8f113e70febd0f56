/*
 * Shapes are closures that answer whether a pixel lies inside, and a Brush scans its whole picture
 * asking them, so shapes may overlap, nest or reach past the borders. Each closure holds its own
 * copy of its numbers, points or operand shapes and so outlives the call that made it. Line needs
 * no shape and steps from pixel to pixel.
 */
#include "tools/brush.h"

#include <cstdlib>

Shape Ellipse(int cx, int cy, int rx, int ry) {
    if (rx < 1) rx = 1;
    if (ry < 1) ry = 1;
    // The ellipse equation multiplied through by rx² * ry², which avoids division. With radii 2
    // and 1 the limit is 4: offset (2, 0) gives 4 and is inside, (1, 1) gives 1 + 4 = 5 and is
    // outside.
    const long long r2 = static_cast<long long>(rx) * rx * ry * ry;
    return [=](int x, int y) {
        const long long dx = x - cx, dy = y - cy;
        return dx * dx * ry * ry + dy * dy * rx * rx <= r2;
    };
}

Shape Box(int x, int y, int w, int h) {
    return [=](int px, int py) { return px >= x && py >= y && px < x + w && py < y + h; };
}

Shape Polygon(std::vector<int> points) {
    return [points = std::move(points)](int x, int y) {
        bool inside = false;
        const size_t n = points.size() / 2;
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const int xi = points[2 * i], yi = points[2 * i + 1];
            const int xj = points[2 * j], yj = points[2 * j + 1];
            // Counting one end of an edge but not the other makes a vertex shared by two edges
            // count once. It also skips horizontal edges, so yj - yi is never zero below; when it
            // is negative, the multiplied comparison turns round.
            if ((yi > y) != (yj > y)) {
                // x < xi + (y - yi) * (xj - xi) / (yj - yi), in integers.
                const long long lhs = static_cast<long long>(x - xi) * (yj - yi);
                const long long rhs = static_cast<long long>(y - yi) * (xj - xi);
                if ((yj - yi > 0) ? lhs < rhs : lhs > rhs) inside = !inside;
            }
        }
        return inside;
    };
}

Shape Union(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](int x, int y) { return a(x, y) || b(x, y); };
}

Shape Minus(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](int x, int y) { return a(x, y) && !b(x, y); };
}

void Brush::Fill(const Shape& shape, int colour, int ink) {
    const int w = picture_.width, h = picture_.height;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!shape(x, y)) continue;
            bool edge = false;
            // Neighbours are asked of the shape, not the picture, so a shape running past the
            // border gets no ink along it.
            if (ink >= 0) edge = !shape(x - 1, y) || !shape(x + 1, y) || !shape(x, y - 1) || !shape(x, y + 1);
            picture_.Set(x, y, static_cast<uint8_t>(edge ? ink : colour));
        }
}

void Brush::Dither(const Shape& shape, int a, int b) {
    for (int y = 0; y < picture_.height; ++y)
        for (int x = 0; x < picture_.width; ++x)
            if (shape(x, y)) picture_.Set(x, y, static_cast<uint8_t>(((x + y) & 1) ? b : a));
}

void Brush::Speckle(const Shape& shape, int colour, int step) {
    for (int y = 0; y < picture_.height; ++y)
        for (int x = 0; x < picture_.width; ++x)
            if (shape(x, y) && ((x + 2 * y) % step) == 0 && (y % 2) == 0)
                picture_.Set(x, y, static_cast<uint8_t>(colour));
}

void Brush::Line(int x0, int y0, int x1, int y1, int colour, int thickness) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        for (int t = 0; t < thickness; ++t) {
            // Thickness grows downwards on flat lines and to the right on steep ones, so the given
            // ends lie on the upper or left side.
            if (dx >= -dy)
                picture_.Set(x0, y0 + t, static_cast<uint8_t>(colour));
            else
                picture_.Set(x0 + t, y0, static_cast<uint8_t>(colour));
        }
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}
