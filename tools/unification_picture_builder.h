// The unification picture PRE_END: 640 x 400 pixels of one byte each, entries
// of the ramp of the fixed 255-colour palette (media/unification_palette.h),
// top row first; the game reads it in four strips of 100 rows (64,000 bytes each).
// Drawn by a deterministic generator: the sun going down behind three ranges
// of hills, a wall with its towers and banners along the nearest, and the
// river below mirroring the sky.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/data_kinds.h"

constexpr int UnificationPictureWidth = 640;
constexpr int UnificationPictureHeight = 400;
constexpr int UnificationPictureBytes = UnificationPictureWidth * UnificationPictureHeight;

bool BuildUnificationPicture(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
