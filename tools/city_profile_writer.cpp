/*
 * Turns each city of the world into a fixed-size record and lays the encoded records end to end in
 * the order of the city table.
 */
#include "tools/city_profile_writer.h"

#include <algorithm>
#include <cstring>

CityProfile MakeCityProfile(const WorldCity& city) {
    CityProfile p{};
    // Longer texts are cut to the field; shorter ones keep the zeros from p{} behind them.
    std::memcpy(p.name, city.name.data(), std::min<size_t>(city.name.size(), 4));
    std::memcpy(p.reading, city.reading.data(), std::min<size_t>(city.reading.size(), 6));
    // 255 marks an unused place, so it must be filled in before the loop: neighbours 3 and 7 leave
    // 255 from the third place on.
    std::memset(p.neighbours, 255, sizeof p.neighbours);
    for (size_t i = 0; i < city.neighbours.size() && i < 6; ++i) p.neighbours[i] = static_cast<uint8_t>(city.neighbours[i]);
    p.maxDevelopment = static_cast<uint16_t>(city.maxDevelopment);
    p.overviewX = static_cast<uint16_t>(city.overviewX);
    p.overviewY = static_cast<uint16_t>(city.overviewY);
    p.mapX = static_cast<uint16_t>(city.mapX);
    p.mapY = static_cast<uint16_t>(city.mapY);
    p.maxCommerce = static_cast<uint16_t>(city.maxCommerce);
    p.traits = city.traits;
    return p;
}

std::vector<uint8_t> WriteCityProfiles(const World& world) {
    std::vector<uint8_t> out(world.cities.size() * kCityProfileSize);
    for (size_t i = 0; i < world.cities.size(); ++i) EncodeCityProfile(MakeCityProfile(world.cities[i]), &out[i * kCityProfileSize]);
    return out;
}
