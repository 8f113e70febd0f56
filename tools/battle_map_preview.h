// The tools' painter of battle maps: composes a map from its three tile
// layers as the battle view lays its quarters (layer 0 copied, a missing
// ground tile drawn in colour 0, layers 1 and 2 over it with colour 0
// transparent), and a plan of the map's terrain kinds, zones and castles
// for review.
//
// Declared here:
//   PaintBattleMap, PaintBattleMapPlan, PaintBattleReviewSheet
#pragma once

#include <string>
#include <vector>

#include "tools/battle_map_generator.h"
#include "tools/battle_tile_set.h"
#include "tools/pixel_art.h"

// 800 x 768: every cell's 32 x 32 picture.
Picture PaintBattleMap(const BattleMap& map, const BattleTileSets& tiles);
// 400 x 384: a cell of 16 x 16 a kind's colour, the zones' cells marked
// (the neighbours' zones in red, the defenders' in blue, deeper darker) and
// the castles white.
Picture PaintBattleMapPlan(const BattleMap& map);
// The map with its plan beside it.
Picture PaintBattleReviewSheet(const BattleMap& map, const BattleTileSets& tiles);
