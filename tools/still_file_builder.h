// The event still archive ESTL: a compressed archive whose entry n is still
// n, a 240 x 160 three-plane picture of 14,400 bytes. The source lists every
// still in order: "still N SCENE SEED". The game asks for stills 0..33, so
// there must be at least 34.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/data_kinds.h"

constexpr int MinimumStillCount = 34;

bool BuildStillFile(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
