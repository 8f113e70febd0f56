/*
 * Walks the city roads breadth first from each city and keeps the step counts in three byte
 * tables, one per route kind. The adjacency, own-route and attack tests are plain lookups in them,
 * so their answers are only as fresh as the last rebuild. A rebuild makes the any-route table
 * first if it is stale, then the two that depend on owners and alliances, and last the ruler
 * adjacency, which reads the any-route table.
 */
#include "data/route_tables.h"

#include <cstring>

#include "data/city_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"

namespace {

constexpr int kNeighbours = 6;

CityDistanceTable DistanceTables[3];
bool AnyRouteDirty = true;

// Whether the walk of row start may go on through city c.
bool ExpandsFrom(int kind, int start, int c) {
    // The start always expands, so even a vacant city gets its direct neighbours at distance 1.
    if (kind == AnyRoute || c == start) return true;
    int a = GetCityRuler(start);
    int b = GetCityRuler(c);
    if (a == 255 || b == 255) return false;
    if (kind == OwnRoute) return a == b;
    return a == b || AreAllied(a, b);
}

}  // namespace

uint32_t CityPairIndex(int a, int b) {
    // Ids count from 1: (1, 1) gives 0 and (47, 47) gives 46 * 47 + 46 = 2208, the last entry.
    return static_cast<uint32_t>((a - 1) * kCityCount + (b - 1));
}

void StoreCityDistance(int a, int b, int value, uint8_t* table) {
    uint32_t index = CityPairIndex(a, b);
    // The cast cuts 0xFFFF to 255, so an unreachable distance read from one table can be stored in
    // another unchanged.
    if (index < kCityPairCount) table[index] = static_cast<uint8_t>(value);
}

int LoadCityDistance(int a, int b, const uint8_t* table) {
    uint32_t index = CityPairIndex(a, b);
    if (index >= kCityPairCount || table[index] == 255) return 0xFFFF;
    return table[index];
}

uint8_t* GetDistanceTable(int kind) {
    if (kind == OwnRoute) return DistanceTables[OwnRoute];
    if (kind == AlliedRoute) return DistanceTables[AlliedRoute];
    return DistanceTables[AnyRoute];
}

int GetCityDistance(int from, int to, int kind) {
    return LoadCityDistance(from, to, GetDistanceTable(kind));
}

void SetAlliedDistance(int from, int to, int value, int kind) {
    if (kind == AlliedRoute) StoreCityDistance(from, to, value, GetDistanceTable(kind));
}

// A city is at distance 0 from itself, so it is not its own neighbour.
bool AreCitiesAdjacent(int a, int b) { return GetCityDistance(a, b, AnyRoute) == 1; }

bool HasOwnRoute(int a, int b) {
    int ruler = GetCityRuler(a);
    return ruler != 255 && ruler == GetCityRuler(b) && GetCityDistance(a, b, OwnRoute) != 0xFFFF;
}

bool CanAttackCity(int from, int to) {
    int a = GetCityRuler(from);
    int b = GetCityRuler(to);
    if (a == 255 || b == 255 || a == b || AreAllied(a, b)) return false;
    // The own-route walk records a foreign city but does not go on through it, so an enemy city
    // has a distance here exactly when a road through the attacker's own cities leads up to it.
    return GetCityDistance(from, to, OwnRoute) != 0xFFFF;
}

void BuildDistanceTable(int kind) {
    uint8_t* table = GetDistanceTable(kind);
    for (int start = 1; start <= kCityCount; ++start) {
        uint8_t* row = table + CityPairIndex(start, 1);
        std::memset(row, 255, kCityCount);
        row[start - 1] = 0;
        bool visited[kCityCount + 1] = {};
        visited[start] = true;
        int queue[kCityCount];
        int queued = 0;
        queue[queued++] = start;
        int levelBegin = 0;
        // Each pass settles the cities one step further out, and the walk ends when a pass adds
        // none or every city is queued.
        for (int level = 1; levelBegin < queued && queued < kCityCount; ++level) {
            int levelEnd = queued;
            for (int i = levelBegin; i < levelEnd; ++i) {
                int c = queue[i];
                // The city keeps the distance it was given; only the roads beyond it are closed to
                // this walk.
                if (!ExpandsFrom(kind, start, c)) continue;
                for (int n = 0; n < kNeighbours; ++n) {
                    int next = GetCityNeighbour(c, n);
                    if (next == 255) break;
                    // A damaged record may name no city at all; such a road
                    // leads nowhere.
                    if (!IsCityInTable(next) || visited[next]) continue;
                    visited[next] = true;
                    // The visited mark lets a city in once, so kCityCount places are enough.
                    queue[queued++] = next;
                    row[next - 1] = static_cast<uint8_t>(level);
                }
            }
            levelBegin = levelEnd;
        }
    }
}

void RebuildRulerAdjacency() {
    for (int a = 1; a <= kRulerCount; ++a) {
        for (int b = 1; b <= kRulerCount; ++b) SetRulersAdjacent(a, b, false);
    }
    for (int a = 1; a <= kCityCount; ++a) {
        int ra = GetCityRuler(a);
        if (ra == 255) continue;
        for (int b = 1; b <= kCityCount; ++b) {
            int rb = GetCityRuler(b);
            if (rb == 255 || !AreCitiesAdjacent(a, b)) continue;
            // This writes both directions, and a ruler with two neighbouring cities is marked
            // adjacent to itself too.
            SetRulersAdjacent(ra, rb, true);
        }
    }
}

void RebuildDistanceTables() {
    if (AnyRouteDirty) {
        BuildDistanceTable(AnyRoute);
        AnyRouteDirty = false;
    }
    // These two follow city owners and alliances, so they are made again on every call instead of
    // being guarded by a flag.
    BuildDistanceTable(OwnRoute);
    BuildDistanceTable(AlliedRoute);
    RebuildRulerAdjacency();
}

void InvalidateAnyRouteTable() { AnyRouteDirty = true; }

void RebuildDistanceTablesAfterLoad() {
    InvalidateAnyRouteTable();
    RebuildDistanceTables();
}
