#include "data/ruler_rules.h"

#include "data/city_table.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"

int GetRulerSeat(int ruler) {
    int officer = GetRulerOfficer(ruler);
    if (IsNoOfficer(officer)) return kNoCity;
    int city = GetOfficerCity(officer);
    if (city < 1 || city > kCityCount || GetCityRuler(city) != ruler) return kNoCity;
    return city;
}
