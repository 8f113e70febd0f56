#include "data/city_yields.h"

#include <algorithm>
#include <cstdint>

#include "baselib/integer.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"

namespace {

// Gold income is divided by the season it is paid in.
constexpr int kSeasonGoldDivisor[4] = {1, 4, 3, 6};

int Isqrt(int n) { return static_cast<int>(IntegerSqrt(static_cast<uint32_t>(n))); }

bool Yields(int city) { return !IsCityVacant(city) && GetCityGovernor(city) != 0xFFFF; }

int RulerCityCount(int city) {
    int n = CountRulerCities(GetCityRuler(city));
    return n > 0 ? n : 1;
}

// The soldiers divisor and the cost of a titled officer (strategists and
// rank holders, the adviser counted four times over) and of a plain one.
// Counted in 64 bits and held to an int, so a huge reserve cannot wrap.
int Upkeep(int city, int divisor, int titledCost, int plainCost) {
    if (IsCityVacant(city)) return 0;
    int64_t troops = int64_t{GetCityTroops(city)} + GetCityReserve(city);
    int titled = ListCityOfficers(0x1006, city, nullptr);
    int adviser = GetRulerAdviser(GetCityRuler(city));
    if (adviser != 0xFFFF && GetOfficerCity(adviser) == city) titled += 4;
    int plain = ListCityOfficers(0x01, city, nullptr);
    if (IsPlayerCity(city)) divisor -= 35 * GetDifficulty();
    int64_t upkeep = troops / divisor + int64_t{titledCost} * titled + int64_t{plainCost} * plain;
    return static_cast<int>(std::clamp<int64_t>(upkeep, 0, INT32_MAX));
}

}  // namespace

int GetCityGoldIncome(int city) {
    if (!Yields(city)) return 0;
    int c = GetCityCommerce(city);
    int p = Isqrt(GetCityPopulation(city));
    int loyalty = GetCityLoyalty(city);
    int n = RulerCityCount(city);
    int f = (c / 2) * p / 15;
    int g = PercentOf((f + 2 * c) * 4, loyalty + 10);
    int x = (g / n) * Isqrt(100 * n) / 10;
    return x / kSeasonGoldDivisor[GetSeason() & 3];
}

int GetCityFoodHarvest(int city) {
    if (!Yields(city)) return 0;
    int d = GetCityDevelopment(city);
    int p = Isqrt(GetCityPopulation(city));
    int w = GetCityFloodControl(city);
    int loyalty = GetCityLoyalty(city);
    int n = RulerCityCount(city);
    int g = (d / 2) * (p + w) / 15;
    int h = PercentOf(12 * d + 3 * g, loyalty + 10) / n;
    int x = h * Isqrt(100 * n) / 10;
    if (HasCityGoodHarvest(city)) {
        x = x * 3 / 2;
    } else if (HasCityBadHarvest(city)) {
        x = x / 2;
    }
    if (HasCityLocusts(city)) x = PercentOf(x, 85);
    if (HasCityFlood(city)) x = PercentOf(x, 85);
    if (HasCityTyphoon(city)) x = PercentOf(x, 85);
    return 2 * x;
}

int GetCityGoldUpkeep(int city) { return Upkeep(city, 150, 75, 50); }

int GetCityFoodUpkeep(int city) { return Upkeep(city, 125, 150, 75); }
