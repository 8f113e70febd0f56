// Inside host/: the window's icon, the game's own: a vermilion seal in a
// gold frame bearing the character 王 (king), drawn as text pixel art.
#pragma once

#include <array>
#include <cstdint>

namespace host::detail {

constexpr int WindowIconSize = 32;

// 0xAARRGGBB, top row first; the corners outside the seal are transparent.
std::array<uint32_t, WindowIconSize * WindowIconSize> MakeWindowIcon();

}  // namespace host::detail
