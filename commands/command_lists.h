// The lists the commands of a person's turn build on the tables before
// their pick lists open.
//
// Declared here:
//   CommandCityList, CommandOfficerList, ListRulerCitiesWhere,
//   ListRulerOfficersWhere, ListCityOfficersWhere
#pragma once

#include <array>
#include <cstdint>

#include "data/entity_queries.h"

using CommandCityList = std::array<uint32_t, 48>;
using CommandOfficerList = std::array<uint32_t, 401>;

// The ruler's cities that pass the test, in number order, 255-ended; their
// count.
int ListRulerCitiesWhere(int ruler, bool (*test)(int city), CommandCityList& cities);
// The ruler's (or the city's) officers of the set who pass the test (every
// one for none), 0xFFFF-ended; their count.
int ListRulerOfficersWhere(int ruler, OfficerFilter set, bool (*test)(int officer), CommandOfficerList& officers);
int ListCityOfficersWhere(int city, OfficerFilter set, bool (*test)(int officer), CommandOfficerList& officers);
