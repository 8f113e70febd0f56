// The builders of the battle's data files, one file each:
//   hexmap  HEXMAP.Q7, the 47 battle maps: a compressed archive of 141
//           entries, for city c (n = c - 1) entry n the three tile layers,
//           n + 47 the deployment zones, n + 94 the terrain; from the maps'
//           descriptions (battle/maps.txt) and the world's two sources
//   hexgrp  HEXGRP.Q7, the map's three tile sets in one compressed entry
//   hunit   HUNIT.Q7, the unit pictures and the side flags
//   henv    HENV.Q7, the weather and wind icons, the status bar, the wide
//           screen's fillers, the reinforcement icons, the direction buttons
//   hanime  HANIME.Q7, the battle's animation frames and sprites
#pragma once

#include <string>
#include <vector>

#include "baselib/named_blocks.h"
#include "tools/battle_map_generator.h"
#include "tools/data_kinds.h"

constexpr int kHexMapEntries = 141;
constexpr int kHexGrpFeatureBase = 17664;  // layer-1 tiles
constexpr int kHexGrpCastleBase = 41344;   // layer-2 tiles
constexpr int kHexGrpBytes = kHexGrpCastleBase + 128 * 48;
constexpr int kHUnitBytes = 32384;
constexpr int kHEnvBytes = 30720;
constexpr int kHAnimeBytes = 124288;
constexpr int kHAnimeResidentBytes = 27136;  // kept in memory for the whole battle

// Where the battle's set-up reads them into MGMem: none may run into the next,
// nor the tile sets past the block's end on either display.
static_assert(0 + kHEnvBytes <= 30720);
static_assert(30720 + kHAnimeResidentBytes <= 65536);
static_assert(65536 + kHUnitBytes <= 131072);
static_assert(131072 + kHexGrpBytes <= MGMemSize(true));
static_assert(kHexGrpBytes <= kHexGrpCastleBase + 128 * 255, "layer-2 tiles stop at 254");

bool BuildHexMap(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
bool BuildHexGrp(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
bool BuildHUnit(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
bool BuildHEnv(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
bool BuildHAnime(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);

// The 47 maps from the sources of the hexmap kind's manifest line (the
// descriptions, the city table, the geography), generated and checked;
// false with every broken rule, one a line, in error.
bool LoadBattleMaps(const DataKindInput& input, std::vector<BattleMap>& maps, std::string& error);
