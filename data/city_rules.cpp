/*
 * Keeps two records of ownership in step: the ruler stored on a city and the chain of cities
 * hanging from that ruler. ChangeCityRuler is where they meet: it unlinks the city from the old
 * chain, then links it to the new one or empties it, stores the owner and rebuilds the distance
 * tables. The link and unlink calls alone touch only the chain, and VacateCity touches only the
 * city's side. The sorts at the end pass their work to the shared id-list routines.
 */
#include "data/city_rules.h"

#include <algorithm>

#include "baselib/random.h"
#include "data/city_table.h"
#include "data/id_list_sort.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/route_tables.h"
#include "data/ruler_table.h"

namespace {


// Battlefield terrain class of cities 1..47.
constexpr uint8_t kCityTerrain[kCityCount] = {
    0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 2, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 1, 0,
    0, 2, 0, 2, 2, 2, 0, 0, 2, 0, 2, 2, 2, 0, 0, 0, 0, 1, 1, 2, 2, 1, 2,
};

// The score callback receives only a city, so the attribute code reaches it through this variable,
// set just before each attribute sort.
int SortAttributeCode = 0;

uint32_t CityAttributeKey(int city) {
    return static_cast<uint32_t>(GetCityAttribute(city, SortAttributeCode));
}

}  // namespace

int GetCityLord(int city) {
    int ruler = GetCityRuler(city);
    return ruler == 255 ? 0xFFFF : GetRulerOfficer(ruler);
}

bool IsPlayerCity(int city) { return IsPlayerRuler(GetCityRuler(city)); }

// The city must have left its old chain first, because its single next link is cut here to make it
// the new tail.
void AppendCityToChain(uint8_t* head, int city) {
    if (!IsCityInTable(*head)) {
        *head = static_cast<uint8_t>(city);
    } else {
        int last = *head;
        for (int steps = 0; steps < kMaxCityWalk; ++steps) {
            int next = GetNextCity(last);
            if (!IsCityInTable(next)) break;
            last = next;
        }
        SetNextCity(last, city);
    }
    EndCityChain(city);
}

void RemoveCityFromChain(uint8_t* head, int city) {
    if (!IsCityInTable(*head)) return;
    if (*head == city) {
        *head = static_cast<uint8_t>(GetNextCity(city));
        EndCityChain(city);
        return;
    }
    int at = *head;
    for (int steps = 0; steps < kMaxCityWalk; ++steps) {
        int next = GetNextCity(at);
        if (!IsCityInTable(next)) return;
        if (next == city) {
            // The city's link is read before the next line cuts it, or the rest of the chain would
            // be lost.
            SetNextCity(at, GetNextCity(city));
            EndCityChain(city);
            return;
        }
        at = next;
    }
}

void LinkRulerCity(int ruler, int city) { AppendCityToChain(GetRulerFirstCityField(ruler), city); }

void UnlinkRulerCity(int ruler, int city) {
    RemoveCityFromChain(GetRulerFirstCityField(ruler), city);
}

int CountRulerCities(int ruler) {
    if (ruler == 255) return 0;
    int count = 0;
    for (int city = GetRulerFirstCity(ruler); IsCityInTable(city) && count < kMaxCityWalk;
         city = GetNextCity(city)) {
        ++count;
    }
    return count;
}

// Leaves the ruler's chain alone; ChangeCityRuler unlinks the city before calling this.
void VacateCity(int city) {
    uint16_t* head = CityServingHeadPtr(city);
    // The head is read afresh each pass, since removing an officer changes the list being walked.
    for (int steps = 0; IsOfficerInTable(*head) && steps < kMaxOfficerWalk; ++steps) {
        int officer = *head;
        RemoveCityOfficer(city, officer);
        AddFreeOfficer(city, officer);
    }
    *head = 0xFFFF;
    SetCityRuler(city, 255);
    RebuildDistanceTables();
}

void ChangeCityRuler(int city, int ruler) {
    int old = GetCityRuler(city);
    SetCityUnrestMonths(city, 0);
    SetCityInciter(city, 255);
    if (old != 255) UnlinkRulerCity(old, city);
    if (ruler == 255) {
        VacateCity(city);
    } else {
        LinkRulerCity(ruler, city);
        // Integer division: fame 500 gives 30 + 37 = 67 before the random draw is subtracted, fame
        // 16 adds nothing. Low results stop at 0.
        int loyalty = GetRulerFame(ruler) * 3 / 50 + 37 - RandomBelow(10);
        SetCityLoyalty(city, std::max(0, loyalty));
    }
    SetCityRuler(city, ruler);
    // A joint operation aimed at this city ends once the owner differs; setting the same owner
    // again keeps it.
    if (old != ruler) {
        for (int other = 1; other <= kRulerCount; ++other) {
            if (GetRulerOfficer(other) == 0xFFFF) continue;
            if (GetJointOpTargetCity(other) == city) CancelJointOp(other);
        }
    }
    RebuildDistanceTables();
}

// One vacant city is enough to deny unity.
bool IsRealmUnified() {
    int ruler = GetCityRuler(1);
    if (ruler == 255) return false;
    for (int city = 2; city <= kCityCount; ++city) {
        if (GetCityRuler(city) != ruler) return false;
    }
    return true;
}

bool IsSouthwestCity(int city) { return city >= 40 && city <= 43; }
bool IsFarSouthCity(int city) { return city >= 44 && city <= 45; }
bool IsNorthwestCity(int city) { return city >= 14 && city <= 16; }

int GetCityTerrain(int city) {
    // Numbers outside the table, 255 included, take the last city's terrain, class 2.
    if (city < 1 || city > kCityCount) city = kCityCount;
    return kCityTerrain[city - 1];
}

void SortCitiesByScore(uint32_t* list, CityScoreFn score, int order, uint32_t* companion) {
    SortIdListByScore(list, 255, score, order, companion);
}

void SortCitiesByScoreDefault(uint32_t* list, CityScoreFn score, uint32_t* companion) {
    SortCitiesByScore(list, score, 0, companion);
}

void SortCitiesByAttribute(uint32_t* list, int code, int order, uint32_t* companion) {
    SortAttributeCode = code;
    SortCitiesByScore(list, CityAttributeKey, order, companion);
}

void ShuffleCities(uint32_t* list, int count) { ShuffleIdList(list, count, 100); }
