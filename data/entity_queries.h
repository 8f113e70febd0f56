// Filtered lists of officers, cities and rulers, with the lowest and the
// highest scorer that each query leaves behind.
//
// Declared here:
//   OfficerFilter, CityFilter, RulerFilter, QueryPickWords, QueryPicks,
//   OfficerMatchesFilter, SelectCityOfficers,
//   ListCityOfficers, SelectRulerOfficers, ListRulerOfficers,
//   SelectOfficers, ListOfficers, IsDevotedToQueryRuler,
//   ListDevotedOfficers, CityMatchesFromCity, SelectCitiesFromCity,
//   ListCitiesFromCity, SelectCities, ListCities, CityMatchesForRuler,
//   SelectCitiesForRuler, ListCitiesForRuler, RulerMatchesFilter,
//   SelectRulersFromRuler, ListRulersFromRuler, SelectRulers, ListRulers
//
// Outputs are IdLists: 32-bit entries ended by 0xFFFF (officers) or 255
// (cities, rulers), room for 401, 48 or 22 entries; a null output only
// counts. A score function both filters (0 drops the candidate) and ranks;
// equal scores for a pick are settled by a coin flip at each tie.
//
// Officer filter: exclusions 0x20 has acted, 0x1000 ruler officer, 0x2000
// governor, bits 16-21 posts (one of them required); inclusions 0x10
// status 0, 0x08 governor, 0x02 status 1, 0x04 rank title, 0x01 status 2,
// 0x400 status 3, 0x40 status 4, 0x80 status 5; picks 0x100 lowest, 0x200
// highest. City filter: 0x08 adjacent, 0x100 own route, 0x200 attackable,
// 0x4000 merchant, ownership 0x01 same ruler, 0x02 other ruler, 0x04
// vacant (ignored with 0x20); picks 0x40 lowest, 0x80 highest. Ruler
// filter: 0x01 empty slots, 0x02 allied, 0x10 not allied, 0x100 adjacent;
// picks 0x40, 0x80.
#pragma once

#include <cstdint>

#include "data/id_list_sort.h"

// The masks of the three query families (bits above).
using OfficerFilter = uint32_t;
using CityFilter = uint32_t;
using RulerFilter = uint32_t;

struct QueryPickWords {
    uint32_t lowestOfficer = 0xFFFF;
    uint32_t highestOfficer = 0xFFFF;
    uint32_t lowestCity = 255;
    uint32_t highestCity = 255;
    uint32_t lowestRuler = 255;
    uint32_t highestRuler = 255;
};
extern QueryPickWords QueryPicks;

bool OfficerMatchesFilter(int officer, OfficerFilter mask);
int SelectCityOfficers(OfficerFilter mask, int city, OfficerScoreFn score, IdList output);
int ListCityOfficers(OfficerFilter mask, int city, IdList output);
int SelectRulerOfficers(OfficerFilter mask, int ruler, OfficerScoreFn score, IdList output);
int ListRulerOfficers(OfficerFilter mask, int ruler, IdList output);
int SelectOfficers(OfficerFilter mask, OfficerScoreFn score, IdList output);
int ListOfficers(OfficerFilter mask, IdList output);
// The score function of ListDevotedOfficers: 1 when the officer is devoted
// to the ruler it asks about (to anyone for 255).
uint32_t IsDevotedToQueryRuler(int officer);
int ListDevotedOfficers(int city, int ruler, IdList output);

bool CityMatchesFromCity(int reference, int city, CityFilter mask);
int SelectCitiesFromCity(CityFilter mask, int reference, CityScoreFn score, IdList output);
int ListCitiesFromCity(CityFilter mask, int reference, IdList output);
int SelectCities(CityFilter mask, CityScoreFn score, IdList output);
int ListCities(CityFilter mask, IdList output);
bool CityMatchesForRuler(int ruler, int city, CityFilter mask);
int SelectCitiesForRuler(CityFilter mask, int ruler, CityScoreFn score, IdList output);
int ListCitiesForRuler(CityFilter mask, int ruler, IdList output);

bool RulerMatchesFilter(RulerFilter mask, int reference, int ruler);
int SelectRulersFromRuler(RulerFilter mask, int reference, RulerScoreFn score,
                          IdList output);
int ListRulersFromRuler(RulerFilter mask, int reference, IdList output);
int SelectRulers(RulerFilter mask, RulerScoreFn score, IdList output);
int ListRulers(RulerFilter mask, IdList output);
