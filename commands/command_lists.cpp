/*
 * Gathers the ids of a ruler's cities, or of a ruler's or a city's officers, that pass a caller's
 * test into a fixed-size list, closes the list with its end mark and returns the count without
 * that mark.
 */
#include "commands/command_lists.h"

#include "data/city_table.h"

int ListRulerCitiesWhere(int ruler, bool (*test)(int city), CommandCityList& cities) {
    int n = 0;
    for (int city = 1; city <= kCityCount; ++city)
        if (GetCityRuler(city) == ruler && test(city)) cities[n++] = static_cast<uint32_t>(city);
    cities[n] = 255;
    return n;
}

namespace {

int KeepPassing(const CommandOfficerList& all, int count, bool (*test)(int), CommandOfficerList& officers) {
    int n = 0;
    for (int i = 0; i < count; ++i)
        if (test == nullptr || test(static_cast<int>(all[i]))) officers[n++] = all[i];
    officers[n] = 0xFFFF;
    return n;
}

}  // namespace

int ListRulerOfficersWhere(int ruler, OfficerFilter set, bool (*test)(int), CommandOfficerList& officers) {
    // The unfiltered ids go into a local list first, so the caller's list receives only those who
    // pass.
    CommandOfficerList all{};
    return KeepPassing(all, ListRulerOfficers(set, ruler, all.data()), test, officers);
}

int ListCityOfficersWhere(int city, OfficerFilter set, bool (*test)(int), CommandOfficerList& officers) {
    CommandOfficerList all{};
    return KeepPassing(all, ListCityOfficers(set, city, all.data()), test, officers);
}
