// The build-time checks of an assembled scenario: every field rule of the
// state, calendar, city, ruler, officer and item records, the lists and
// chains, the officers of later years, the tournament roster and the
// persons and cities the historical events expect at the scenario's date.
//
// Declared here:
//   CheckScenarioBuild
#pragma once

#include <string>
#include <vector>

#include "tools/cast_source.h"
#include "tools/scenario_source.h"

// Every rule the scenario breaks, each naming the scenario, the record and
// the rule; empty when it keeps them all.
std::vector<std::string> CheckScenarioBuild(const ScenarioBuild& build, int s, const Cast& cast);
