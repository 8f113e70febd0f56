// Drawing the direction cursors: two nested chevrons ("^^" for up) pointing
// towards an edge or a corner of the cursor, the tip being the hot spot.
#include "host/cursor_shapes.h"

#include <algorithm>
#include <cstdlib>

#include "host/host.h"

namespace host::detail {
namespace {

struct Direction {
    int id, dx, dy;
};
constexpr Direction directions[] = {
    {CursorUp, 0, -1},      {CursorDown, 0, 1},       {CursorLeft, -1, 0},     {CursorRight, 1, 0},
    {CursorUpLeft, -1, -1}, {CursorUpRight, 1, -1},   {CursorDownRight, 1, 1}, {CursorDownLeft, -1, 1},
};

const Direction* Find(int resourceId) {
    for (const Direction& d : directions)
        if (d.id == resourceId) return &d;
    return nullptr;
}

}  // namespace

bool IsDirectionCursor(int resourceId) { return Find(resourceId) != nullptr; }

CursorShape MakeDirectionCursor(int resourceId) {
    CursorShape shape;
    const Direction* d = Find(resourceId);
    if (!d) return shape;
    const int n = CursorSize, half = CursorSize / 2;
    bool diagonal = d->dx != 0 && d->dy != 0;
    // The shape pointing up (straight) or to the top-left corner (diagonal),
    // in coordinates (a, b) with a across the direction and b along it from
    // the tip; then mirrored or transposed into the direction.
    auto inShape = [&](int a, int b) {
        for (int k : {0, 8}) {
            if (diagonal) {
                int nearEdge = std::min(a, b), farEdge = std::max(a, b);
                if (nearEdge >= k && nearEdge < k + 4 && farEdge < k + 16) return true;
            } else {
                int side = std::abs(a - half);
                int along = b - side;
                if (along >= k && along < k + 4 && side <= 11) return true;
            }
        }
        return false;
    };
    auto mask = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= n || y >= n) return false;
        int a, b;
        if (diagonal) {
            a = d->dx < 0 ? x : n - 1 - x;
            b = d->dy < 0 ? y : n - 1 - y;
        } else if (d->dy != 0) {
            a = x;
            b = d->dy < 0 ? y : n - 1 - y;
        } else {
            a = y;
            b = d->dx < 0 ? x : n - 1 - x;
        }
        return inShape(a, b);
    };
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (!mask(x, y)) continue;
            bool edge = !mask(x - 1, y) || !mask(x + 1, y) || !mask(x, y - 1) || !mask(x, y + 1);
            shape.pixels[static_cast<size_t>(y) * n + x] = edge ? 1 : 2;
        }
    }
    shape.hotX = d->dx > 0 ? n - 1 : (d->dx < 0 ? 0 : half);
    shape.hotY = d->dy > 0 ? n - 1 : (d->dy < 0 ? 0 : half);
    return shape;
}

}  // namespace host::detail
