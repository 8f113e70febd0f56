// The company logo file LOGO: a 16-entry palette (48 bytes, blue, red, green
// at 4 bits, as the palette calls take them), then two compressed 16-colour
// pictures, each behind a 48-byte header: the emblem (208 x 112) at 48 and
// the name (272 x 104) at 5,110; the file is 8,090 bytes. The source gives
// the palette and the texts; the emblem and the name are drawn from them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/data_kinds.h"

constexpr int LogoFileSize = 8090;
constexpr int LogoSecondPicture = 5110;
constexpr int LogoHeaderSize = 48;

bool BuildLogoFile(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
