// The lists the commands of a person's turn build on the tables before
// their pick lists open.
//
// Declared here:
//   CommandCityList, CommandOfficerList, ListRulerCitiesWhere
#pragma once

#include <array>
#include <cstdint>

using CommandCityList = std::array<uint32_t, 48>;
using CommandOfficerList = std::array<uint32_t, 401>;

// The ruler's cities that pass the test, in number order, 255-ended; their
// count.
int ListRulerCitiesWhere(int ruler, bool (*test)(int city), CommandCityList& cities);
