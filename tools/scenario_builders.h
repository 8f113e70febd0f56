// The builders of the new game's data files, one file each:
//   scenarios  SNDATA.Q7, the twelve scenario records
//   taiki      TAIKI.Q7, the officers of later years of each scenario
//   registry   NBDATA.Q7, the 100 empty slots of the officer registry
//   useritems  NIDATA.Q7, the empty user-made items 32..99
//   imdata     IMDATA.Q7, 4,000 zero bytes
// scenarios and taiki take the cast, the scenario table and the world's city
// table as their sources (in that order); the other three take none.
#pragma once

#include <vector>

#include "tools/cast_source.h"
#include "tools/data_kinds.h"
#include "tools/scenario_source.h"
#include "tools/world_source.h"

constexpr int kScenarioCount = 12;
constexpr int kImDataBytes = 4000;

// The parsed sources and the twelve assembled scenarios.
struct ScenarioSet {
    Cast cast;
    World world;
    std::vector<ScenarioBuild> scenarios;  // scenario s at s - 1
};

// Parses the sources and assembles and checks every scenario; false with
// every problem, each naming its scenario, record and rule, in error.
bool BuildScenarioSet(const std::vector<std::vector<uint8_t>>& sources, ScenarioSet& set, std::string& error);

bool BuildScenarioData(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
bool BuildTaikiData(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
bool BuildRegistryData(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
bool BuildUserItemData(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
bool BuildImData(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
