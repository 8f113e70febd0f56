// The small world of a year of play: the 47 cities of the shipped city
// table, three rulers in the north (ruler 1 with four cities, the one a
// person plays) and a few officers, at the last month of 189; and the
// scenario file that holds it as scenario 1.
#pragma once

#include <string>

// Builds the world in the live tables, from the city table in the assets
// folder. False, with the reason, when the table cannot be read.
bool MakeYearWorld(const std::string& assetsFolder, std::string& error);
// Writes the live tables as the scenario file's only scenario.
bool WriteYearScenario(const std::string& path, std::string& error);
// The year's world written as scenario 1 of SNDATA.Q7 and loaded from the
// file as a new game loads it, ruler 1 a person's, the map's pictures read.
bool LoadYearScenario(const std::string& assetsFolder, std::string& error);
