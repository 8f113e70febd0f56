// The writer of 16-colour compressed pictures, the form DecodeRuns16 reads
// (baselib/codec.h): groups of 4 pixels, each a literal (two bytes of the
// four bit planes) or a copy of 1..32 groups from 1..4 groups back on the
// line or from 1..4 lines up; a flag byte before every 8 tokens says which.
// No token runs past the end of its line, a copy back on the line never
// reaches before the line's start and a copy up never above the first line.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/pixel_art.h"

std::vector<uint8_t> EncodeRuns16(const Picture& picture);
