/*
 * Makes a small world for a year's play and takes it through a real scenario file. MakeYearWorld
 * fills the live tables, WriteYearScenario captures them into a record and writes it out, and
 * LoadYearScenario runs both, resets the tables and loads scenario 1 back. The live tables are
 * shared global state, so making or loading a world replaces the one before.
 */
#include "year_world.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/route_tables.h"
#include "data/scenario_file.h"
#include "data/world_image.h"
#include "game/startup.h"
#include "tools/city_profile_writer.h"
#include "tools/scenario_file_writer.h"
#include "tools/world_source.h"
#include "world_fixture.h"

bool MakeYearWorld(const std::string& assetsFolder, std::string& error) {
    std::ifstream in(assetsFolder + "/world/cities.txt", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    World cities;
    // Parsed before the reset, so a table that does not parse leaves the live world as it was.
    if (!ParseWorldCities(text, cities, error)) return false;
    ResetWorld();
    // Cities count from 1 and the table from 0: city 47 is entry 46.
    for (int c = 1; c <= kCityCount; ++c) CityProfileTable[c - 1] = MakeCityProfile(cities.City(c));
    InvalidateAnyRouteTable();
    MakeRuler(1, 1, 1);
    MakeRuler(2, 2, 2);
    MakeRuler(3, 3, 3);
    for (int r = 1; r <= 3; ++r) Calendar.colours[r - 1] = static_cast<uint8_t>(r);
    for (int c : {4, 5, 6}) ChangeCityRuler(c, 1);
    MakeServing(10, 1, 4);
    MakeServing(11, 2, 2);
    SetYear(189);
    SetMonth(12);
    SetSeason(3);
    Calendar.scenarioOfficerCount = 11;
    return true;
}

bool WriteYearScenario(const std::string& path, std::string& error) {
    auto world = std::make_unique<WorldImage>();
    CaptureWorld(*world);
    std::vector<uint8_t> record, file;
    if (!BuildScenarioRecord(*world, record, error) || !BuildScenarioFile({record}, file, error)) return false;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    if (!out) error = "cannot write " + path;
    return static_cast<bool>(out);
}

bool LoadYearScenario(const std::string& assetsFolder, std::string& error) {
    if (!MakeYearWorld(assetsFolder, error) || !WriteYearScenario("SNDATA.Q7", error)) return false;
    // Reset so that the world seen afterwards comes from the file, not from the tables it was
    // written from.
    ResetWorld();
    if (LoadScenario(1) != 1) {
        error = "the year's scenario does not load";
        return false;
    }
    SetPlayerControl(1);
    ReloadMainMapGraphics();
    return true;
}
