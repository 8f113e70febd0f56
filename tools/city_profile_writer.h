// The cities' fixed descriptions as the scenarios and saved games store
// them: 47 CityProfile records of 32 bytes, city 1 first, made from the
// world's city table.
//
// Declared here:
//   MakeCityProfile, WriteCityProfiles
#pragma once

#include <cstdint>
#include <vector>

#include "data/city_table.h"
#include "tools/world_source.h"

CityProfile MakeCityProfile(const WorldCity& city);
// 47 x 32 bytes.
std::vector<uint8_t> WriteCityProfiles(const World& world);
