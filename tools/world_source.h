// The world's readable sources (assets/world/cities.txt and geography.txt):
// the 47 cities with their places, roads and fixed descriptions, and the
// land the map is painted from. Parsing checks every rule the game relies
// on: names and readings that fit their fields, places that keep every
// flag, click box and animation inside the maps, roads that go both ways
// and join every city, and the program's fixed terrain, region and river
// tables.
//
// Declared here:
//   WorldCity, World, ParseWorldCities, CheckWorldCities,
//   GeoLine, GeoLake, Geography, ParseGeography
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct WorldCity {
    int number = 0;
    std::string name;      // Shift-JIS
    std::string reading;   // Shift-JIS half-width kana
    int terrain = 0;       // 0 flat, 1 mountain, 2 water
    int river = 0;         // 0..9
    int mapX = 0, mapY = 0;
    int overviewX = 0, overviewY = 0;
    int maxDevelopment = 0, maxCommerce = 0;
    uint16_t traits = 0;   // CityTraits bits
    std::vector<int> neighbours;
};

struct World {
    std::vector<WorldCity> cities;  // city n at n - 1
    const WorldCity& City(int n) const { return cities[n - 1]; }
};

// Parses the city table; false with the line and the reason in error. The
// result is checked with CheckWorldCities before it is returned.
bool ParseWorldCities(std::string_view text, World& world, std::string& error);
// Every rule the table breaks, in words; empty when it keeps them all.
std::vector<std::string> CheckWorldCities(const World& world);

struct GeoPoint {
    int x = 0, y = 0;
};
// A line of the geography: the coast, an island's outline, a river (width
// in pixels), a mountain range (height 1..9 and half-width), a steppe's
// outline or the wall.
struct GeoLine {
    std::string kind;
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<GeoPoint> points;
};
struct GeoLake {
    std::string name;
    GeoPoint centre;
    int radiusX = 0, radiusY = 0;
};
struct Geography {
    std::vector<GeoLine> lines;
    std::vector<GeoLake> lakes;
};

bool ParseGeography(std::string_view text, Geography& geography, std::string& error);
