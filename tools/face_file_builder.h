// The face files: KAODATA and KAODATAP (faces 0..782) and KAOEX (783..1164),
// 1920-byte three-plane records made by the face generator from a source
// that gives the seed and the role of every face number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/data_kinds.h"

bool BuildFaceFile(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
