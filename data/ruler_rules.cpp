/*
 * Answers questions about rulers and keeps the relation byte of each ordered pair. Alliance months
 * and adjacency are written both ways through SetRelationBits, while a favour is written one way
 * only. Alliances and routes lean on each other: a pair becoming or ceasing to be allied rebuilds
 * the route tables, and that rebuild sets the adjacency bits here. Questions about a ruler's
 * cities go through one walk of its city chain, AnyRulerCity, and the attack and neighbour tests
 * look each city up in the route tables.
 */
#include "data/ruler_rules.h"

#include <algorithm>

#include "baselib/integer.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/id_list_sort.h"
#include "data/officer_table.h"
#include "data/route_tables.h"
#include "data/ruler_table.h"
#include "data/world_hooks.h"

namespace {

constexpr int kNoRulerPattern = 24;

// Both 0 and 255 fail this, which keeps the no-ruler id away from the relation bytes.
bool IsTableRuler(int ruler) { return ruler >= 1 && ruler <= kRulerCount; }

}  // namespace

const uint8_t RulerColourPatterns[25][8] = {
    {0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF},
    {0xAA, 0x00, 0x55, 0xFF, 0x55, 0x00, 0xAA, 0xFF},
    {0xFF, 0x00, 0x55, 0xFF, 0xFF, 0x00, 0xAA, 0xFF},
    {0xAA, 0x00, 0xFF, 0xFF, 0x55, 0x00, 0xFF, 0xFF},
    {0xAA, 0xAA, 0x55, 0xFF, 0x55, 0x55, 0xAA, 0xFF},
    {0xAA, 0x55, 0x55, 0xFF, 0x55, 0xAA, 0xAA, 0xFF},
    {0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF},
    {0xFF, 0x55, 0xFF, 0xFF, 0xFF, 0xAA, 0xFF, 0xFF},
    {0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF},
    {0x55, 0xFF, 0x00, 0xFF, 0xAA, 0xFF, 0x00, 0xFF},
    {0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xFF},
    {0x55, 0xAA, 0x00, 0xFF, 0xAA, 0x55, 0x00, 0xFF},
    {0xFF, 0x55, 0x00, 0xFF, 0xFF, 0xAA, 0x00, 0xFF},
    {0x00, 0xAA, 0x55, 0xFF, 0x00, 0x55, 0xAA, 0xFF},
    {0x00, 0xAA, 0xFF, 0xFF, 0x00, 0x55, 0xFF, 0xFF},
    {0x00, 0x55, 0x00, 0xFF, 0x00, 0xAA, 0x00, 0xFF},
    {0x55, 0xFF, 0xAA, 0xFF, 0xAA, 0xFF, 0x55, 0xFF},
    {0x00, 0xFF, 0x55, 0xFF, 0x00, 0xFF, 0xAA, 0xFF},
    {0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF},
    {0x55, 0xAA, 0xFF, 0xFF, 0xAA, 0x55, 0xFF, 0xFF},
    {0xAA, 0xAA, 0xFF, 0xFF, 0x55, 0x55, 0xFF, 0xFF},
    {0xFF, 0xFF, 0xAA, 0xFF, 0xFF, 0xFF, 0x55, 0xFF},
    {0xFF, 0xAA, 0x55, 0xFF, 0xFF, 0x55, 0xAA, 0xFF},
    {0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF},
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
};

void SetRelationBits(int a, int b, int value, int mask) {
    if (!IsTableRuler(a) || !IsTableRuler(b)) return;
    // The mask confines the write to one field, so setting adjacency leaves the alliance months
    // and the favour bit as they were.
    SetByteField(&RulerRelationByte(a, b), value, static_cast<uint8_t>(mask));
    SetByteField(&RulerRelationByte(b, a), value, static_cast<uint8_t>(mask));
}

int GetRelationBits(int a, int b, int mask) {
    if (!IsTableRuler(a) || !IsTableRuler(b)) return 0;
    return GetByteField(RulerRelationByte(a, b), static_cast<uint8_t>(mask));
}

int GetAllianceMonths(int a, int b) { return GetRelationBits(a, b, RelationAllianceMask); }

bool AreAllied(int a, int b) { return GetAllianceMonths(a, b) != 0; }

void SetAllianceMonths(int a, int b, int months) {
    bool wasAllied = AreAllied(a, b);
    // The field holds 0..63 months; more would spill into the next bits.
    SetRelationBits(a, b, std::clamp(months, 0, RelationAllianceMask), RelationAllianceMask);
    // Only a change between none and some matters to the routes: going from 5 months to 4 rebuilds
    // nothing, going from 1 to 0 does. The adjacency writes of the rebuild do not come back
    // through this function, so there is no recursion.
    if (wasAllied != AreAllied(a, b)) RebuildDistanceTables();
}

// The months are shared by both directions, so one call per pair is enough; calling it for (a, b)
// and again for (b, a) would take off two months. At 0 it stays 0.
int CountDownAlliance(int a, int b) {
    int months = GetAllianceMonths(a, b);
    if (months != 0) SetAllianceMonths(a, b, months - 1);
    return GetAllianceMonths(a, b);
}

void SetRulersAdjacent(int a, int b, bool adjacent) {
    SetRelationBits(a, b, adjacent ? 1 : 0, RelationAdjacent);
}

bool AreRulersAdjacent(int a, int b) { return GetRelationBits(a, b, RelationAdjacent) != 0; }

bool IsFavourOwed(int a, int b) { return GetRelationBits(a, b, RelationFavourOwed) != 0; }

void SetFavourOwed(int a, int b) {
    // Written directly, because SetRelationBits would also mark the favour in the other direction.
    if (IsTableRuler(a) && IsTableRuler(b)) RulerRelationByte(a, b) |= RelationFavourOwed;
}

void ClearFavourOwed(int a, int b) {
    if (!IsTableRuler(a) || !IsTableRuler(b)) return;
    RulerRelationByte(a, b) &= static_cast<uint8_t>(~RelationFavourOwed);
}

const uint8_t* GetRulerColourPattern(int ruler) {
    // 255 has no colour of its own to look up, so it is answered first.
    if (ruler == 255) return RulerColourPatterns[kNoRulerPattern];
    return RulerColourPatterns[GetRulerColour(ruler)];  // 0..23
}

bool IsRulerGone(int ruler) { return GetRulerOfficer(ruler) == 0xFFFF; }

const char* GetRulerName(int ruler) {
    if (ruler == 255) return "";
    return GetOfficerName(GetRulerOfficer(ruler));
}

int GetRulerSeat(int ruler) {
    int officer = GetRulerOfficer(ruler);
    if (IsNoOfficer(officer)) return kNoCity;
    int city = GetOfficerCity(officer);
    // The ruler officer may stand in a city that another ruler holds, or in none; neither counts
    // as a seat.
    if (city < 1 || city > kCityCount || GetCityRuler(city) != ruler) return kNoCity;
    return city;
}

namespace {

// Calls visit for each city of the ruler's chain until it returns true.
template <typename Visit>
bool AnyRulerCity(int ruler, Visit visit) {
    // The accessors map 255 to a real ruler's record, so without this test the walk would visit
    // that ruler's cities.
    if (ruler == 255) return false;
    int city = GetRulerFirstCity(ruler);
    for (int steps = 0; IsCityInTable(city) && steps < kMaxCityWalk; ++steps) {
        if (visit(city)) return true;
        // The next link is read after the visit, so visit must not take the city out of the chain.
        // The step limit stops a chain that loops.
        city = GetNextCity(city);
    }
    return false;
}

}  // namespace

bool IsCityNextToRuler(int ruler, int city) {
    return AnyRulerCity(ruler, [city](int own) { return AreCitiesAdjacent(own, city); });
}

bool CanRulerAttackCity(int ruler, int city) {
    // One city with an open road is enough, and the walk stops at the first.
    return AnyRulerCity(ruler, [city](int own) { return CanAttackCity(own, city); });
}

int GetRulerTroops(int ruler) {
    int troops = 0;
    AnyRulerCity(ruler, [&troops](int own) {
        troops += GetCityTroops(own);
        // Returning false keeps the walk going, so every city in the chain is added.
        return false;
    });
    return troops;
}

int CountRulerOfficers(int ruler) {
    int count = 0;
    AnyRulerCity(ruler, [&count](int own) {
        // No list is wanted here, only the returned number.
        count += ListCityOfficers(31, own, nullptr);
        return false;
    });
    return count;
}

int FindRankHolder(int ruler, int rank) {
    for (int officer = 1; officer <= kOfficerCount; ++officer) {
        if (IsOfficerDead(officer) || IsOfficerWaiting(officer)) continue;
        // Officers are tried in id order, so if several hold the rank the lowest id is returned.
        if (GetOfficerRuler(officer) == ruler && GetOfficerRank(officer) == rank) return officer;
    }
    return 0xFFFF;
}

void SortRulersByScore(uint32_t* list, RulerScoreFn score, int order, uint32_t* companion) {
    SortIdListByScore(list, 255, score, order, companion);
}

void SortRulersByScoreDefault(uint32_t* list, RulerScoreFn score, uint32_t* companion) {
    SortRulersByScore(list, score, 0, companion);
}

void ShuffleRulers(uint32_t* list, int count) { ShuffleIdList(list, count, 100); }

bool NoPlayerRulerLeft() {
    for (int ruler = 1; ruler <= kRulerCount; ++ruler) {
        // A gone ruler's slot is skipped even if its player control is still set.
        if (!IsRulerGone(ruler) && IsPlayerRuler(ruler)) return false;
    }
    return true;
}

bool CheckActionsLeft(int ruler) {
    // This only tests; the actions are taken off separately, with UseRulerActions.
    if (GetRulerActions(ruler) > 0) return true;
    WorldAnnounceFailure(WorldMessageText(18029));
    return false;
}
