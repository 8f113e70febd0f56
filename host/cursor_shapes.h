// Inside host/: the images of the eight direction cursors, double chevrons
// pointing in their direction with the hot spot at the tip.
#pragma once

#include <array>
#include <cstdint>

namespace host::detail {

constexpr int CursorSize = 32;

struct CursorShape {
    // One byte a pixel, top row first: 0 transparent, 1 black outline, 2 white.
    std::array<uint8_t, CursorSize * CursorSize> pixels{};
    int hotX = 0;
    int hotY = 0;
};

bool IsDirectionCursor(int resourceId);
// The shape of a direction cursor (an empty shape for other ids).
CursorShape MakeDirectionCursor(int resourceId);

}  // namespace host::detail
