// Drawing on a Picture for the picture generators: shapes given by integer
// tests, filled and outlined in ink, with the dithered shades of 16-colour
// pictures. All integer arithmetic, so the output is the same everywhere.
#pragma once

#include <functional>

#include "tools/pixel_art.h"
#include "tools/seeded_random.h"

using Shape = std::function<bool(int x, int y)>;

// Inside the ellipse of centre (cx, cy) and radii rx, ry.
Shape Ellipse(int cx, int cy, int rx, int ry);
Shape Box(int x, int y, int w, int h);
// Inside the convex or concave polygon (even-odd rule); points as x, y pairs.
Shape Polygon(std::vector<int> points);
Shape Union(Shape a, Shape b);
Shape Minus(Shape a, Shape b);

class Brush {
public:
    explicit Brush(Picture& picture) : picture_(picture) {}

    // Fills the shape; with ink >= 0, the shape's edge pixels (a neighbour
    // outside the shape) take the ink colour.
    void Fill(const Shape& shape, int colour, int ink = -1);
    // Fills the shape with a checkerboard of two colours.
    void Dither(const Shape& shape, int a, int b);
    // A sparse texture of one colour over the shape: on every other row, one
    // pixel in 'step' along a slant.
    void Speckle(const Shape& shape, int colour, int step);
    void Line(int x0, int y0, int x1, int y1, int colour, int thickness = 1);
    void Dot(int x, int y, int colour) { picture_.Set(x, y, static_cast<uint8_t>(colour)); }

private:
    Picture& picture_;
};
