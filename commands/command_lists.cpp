#include "commands/command_lists.h"

#include "data/city_table.h"

int ListRulerCitiesWhere(int ruler, bool (*test)(int city), CommandCityList& cities) {
    int n = 0;
    for (int city = 1; city <= kCityCount; ++city)
        if (GetCityRuler(city) == ruler && test(city)) cities[n++] = static_cast<uint32_t>(city);
    cities[n] = 255;
    return n;
}
