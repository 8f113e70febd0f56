// The scenarios' readable source (assets/cast/scenarios.txt) and the
// assembly of each scenario into the tables a new game loads: the realms
// with their cities and officers, the free and undiscovered officers, the
// items' holders, and the officers of later years, made from the cast and
// the world.
//
// Declared here:
//   ScenarioSource, ParseScenarioSources, ScenarioBuild, AssembleScenario,
//   kTaikiRecordSize
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/world_image.h"
#include "tools/cast_source.h"
#include "tools/world_source.h"

struct ScenarioPlacement {
    int person = 0;
    int city = 0;
    int realm = -1;  // index of the realm for serving officers
    int status = 2;  // 2 serving (0 or 1 decided at assembly), 4 free, 5 undiscovered
};

struct ScenarioRealm {
    int leader = 0;
    int colour = 0;
    std::vector<int> cities;  // the first holds the leader
};

struct ScenarioSource {
    int number = 0;
    int year = 0, month = 0;
    uint32_t seed = 0;
    int copyFrom = 0;                           // another scenario's realms and officers
    std::vector<ScenarioRealm> realms;
    std::vector<ScenarioPlacement> placements;  // in officer-number order
    std::vector<std::pair<int, int>> items;     // item, person
    std::vector<std::pair<int, int>> numbers;   // officer number, person
    int fillTo = 0;                             // free officers added up to this count
};

// Parses the scenario table; false with the line and the reason in error.
bool ParseScenarioSources(std::string_view text, std::vector<ScenarioSource>& sources, std::string& error);

constexpr int kTaikiRecordSize = 69;

struct ScenarioBuild {
    std::unique_ptr<WorldImage> world;
    std::vector<int> persons;            // person of officer k + 1
    std::vector<uint8_t> taiki;          // the records of later years
    std::vector<int> taikiPersons;
    std::vector<int> taikiYears;
};

// Builds scenario source s (1-based, copies resolved against all sources);
// false, with the reason, when the source names something impossible.
bool AssembleScenario(const std::vector<ScenarioSource>& sources, int s, const Cast& cast, const World& world,
                      ScenarioBuild& build, std::string& error);
