// The readable descriptions the battle maps are laid out from
// (assets/battle/maps.txt): one line a city, in city order,
//
//   NUMBER NAME CLASS ITEM, ITEM, ...
//
// CLASS is the city's battlefield class (F flat, M mountain, W water) and
// must be the one the city table gives. The items, separated by commas:
//
//   castle SHAPE [at DX DY]  the castle plan round the map's centre (or
//                            moved by DX, DY cells): keep 1, pair 2, row 3,
//                            square 4, cross 5, hall 6 (3 x 2), citadel 9
//   fort DX DY               one castle more, an outpost DX, DY cells from
//                            the centre
//   river NAME, lake NAME, range NAME, steppe NAME, coast, wall
//                            the world's geography that the map shows
//                            (assets/world/geography.txt); every river, lake,
//                            coast and wall that crosses the map must be named
//   woods N, hills N, marsh N, fields N, streams N
//                            how much of each the land holds, 0..3
//
// Declared here:
//   BattleMapPlan, ParseBattleMapPlans
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/world_source.h"

struct BattleMapPlan {
    int city = 0;
    std::string name;  // UTF-8
    int terrain = 0;  // 0 flat, 1 mountain, 2 water
    std::string castleShape;
    int castleDx = 0, castleDy = 0;
    std::vector<std::pair<int, int>> forts;
    std::vector<std::string> rivers, lakes, ranges, steppes;  // UTF-8, as geography.txt writes them
    bool coast = false, wall = false;
    int woods = 0, hills = 0, marsh = 0, fields = 0, streams = 0;
};

// The cells of a castle shape relative to its anchor; empty for an unknown
// shape.
std::vector<std::pair<int, int>> CastleShapeCells(const std::string& shape);

// Parses the 47 descriptions; false with the line and the reason in error.
// Checks that every city is described once, in order, by its own name and
// class, and that every named feature is in the geography.
bool ParseBattleMapPlans(std::string_view text, const World& world, const Geography& geography,
                         std::vector<BattleMapPlan>& plans, std::string& error);
