// Drawing the direction cursors: two nested chevrons ("^^" for up) pointing
// from the centre towards an edge or a corner, the tip being the hot spot.
#include "host/cursor_shapes.h"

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
    // Work in a frame where the cursor points up: u runs along the direction
    // (0 at the tip, growing backwards), v across it.
    const int half = CursorSize / 2;
    bool diagonal = d->dx != 0 && d->dy != 0;
    for (int y = 0; y < CursorSize; ++y) {
        for (int x = 0; x < CursorSize; ++x) {
            // Position relative to the tip, measured backwards from it.
            int tipX = d->dx > 0 ? CursorSize - 1 : (d->dx < 0 ? 0 : half);
            int tipY = d->dy > 0 ? CursorSize - 1 : (d->dy < 0 ? 0 : half);
            int rx = x - tipX, ry = y - tipY;
            int u, v;
            if (diagonal) {
                // Chevron along the diagonal: distance back from the tip.
                u = -(rx * d->dx + ry * d->dy);  // grows away from the tip, along both axes
                v = std::abs(rx * d->dx - ry * d->dy);
                u = u * 7 / 10;  // the diagonal is longer; keep both kinds of the same size
            } else {
                u = -(rx * d->dx + ry * d->dy);
                v = std::abs(d->dx != 0 ? ry : rx);
            }
            if (u < 0 || v > 12) continue;
            // Two chevrons: the band between the lines u = v + k and u = v + k + 4.
            for (int k : {0, 8}) {
                int along = u - v - k;
                if (diagonal) along = u - v / 2 - k;
                if (along >= 0 && along <= 4 && u <= 24) {
                    uint8_t value = (along == 0 || along == 4) ? 1 : 2;
                    uint8_t& pixel = shape.pixels[static_cast<size_t>(y) * CursorSize + x];
                    if (pixel != 2) pixel = value;
                }
            }
        }
    }
    shape.hotX = d->dx > 0 ? CursorSize - 1 : (d->dx < 0 ? 0 : half);
    shape.hotY = d->dy > 0 ? CursorSize - 1 : (d->dy < 0 ? 0 : half);
    return shape;
}

}  // namespace host::detail
