// The three 47 x 47 route tables (any road, through the ruler's own cities,
// through its own and its allies' cities) and the ruler adjacency derived
// from them.
//
// Declared here:
//   DistanceKind, CityDistanceTable, CityPairIndex, StoreCityDistance,
//   LoadCityDistance, GetDistanceTable, GetCityDistance, SetAlliedDistance,
//   AreCitiesAdjacent, HasOwnRoute, CanAttackCity, BuildDistanceTable,
//   RebuildDistanceTables, RebuildRulerAdjacency, InvalidateAnyRouteTable,
//   RebuildDistanceTablesAfterLoad
//
// Entry (from, to) is the number of steps, 0 to itself, 255 unreachable.
// The tables are not saved. The roads themselves never change during a
// game, so the any-route table is built only when it is marked stale: at
// start-up and whenever a scenario or a saved game brings its own cities.
#pragma once

#include <cstdint>

enum DistanceKind : int { AnyRoute = 0, OwnRoute = 1, AlliedRoute = 2 };

constexpr int kCityPairCount = 47 * 47;

// One route table: entry (from, to) at (from - 1) x 47 + (to - 1).
using CityDistanceTable = uint8_t[kCityPairCount];

uint32_t CityPairIndex(int a, int b);
void StoreCityDistance(int a, int b, int value, uint8_t* table);
// The step count; 0xFFFF for unreachable or a pair outside the table.
int LoadCityDistance(int a, int b, const uint8_t* table);

// 1 own, 2 allied, any other kind the any-route table.
uint8_t* GetDistanceTable(int kind);
int GetCityDistance(int from, int to, int kind);
// Writes only into the allied table (kind 2).
void SetAlliedDistance(int from, int to, int value, int kind);

bool AreCitiesAdjacent(int a, int b);
bool HasOwnRoute(int a, int b);
bool CanAttackCity(int from, int to);

void BuildDistanceTable(int kind);
void RebuildDistanceTables();
void RebuildRulerAdjacency();

// Marks the any-route table stale, so that the next rebuild makes it again.
void InvalidateAnyRouteTable();
// After a scenario or a saved game is loaded: all three tables and the
// adjacency from the new cities.
void RebuildDistanceTablesAfterLoad();
