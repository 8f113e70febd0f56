// The battle map's three tile sets, drawn by a generator of ours in the
// battle's colours (tools/battle_palette.h): layer 0 the ground, layer 1 the
// features laid over it (trees, rocks, reeds, peaks, houses), layer 2 the
// castles and walls. Every tile is 16 x 16; colour 0 is transparent in
// layers 1 and 2. A castle cell's four quarters are tiles t..t+3 of one
// castle look and its taken look the next four, t+4..t+7, so that a taken
// castle shows tile t + 4 in each quarter.
//
// Declared here:
//   BattleTiles (the numbers), BattleTileSets, MakeBattleTileSets,
//   IsCastleTile
#pragma once

#include <vector>

#include "tools/pixel_art.h"

namespace BattleTiles {
// Layer 0: the ground, four looks each but the shallows.
constexpr int kGrass = 0;
constexpr int kFarmland = 4;
constexpr int kRockyGround = 8;
constexpr int kPaving = 12;
constexpr int kMarsh = 16;
constexpr int kDeepWater = 20;
constexpr int kShallows = 24;  // + the land sides (1 up, 2 right, 4 down, 8 left)
constexpr int kSteppe = 40;
constexpr int kForestFloor = 44;
constexpr int kGroundCount = 48;
constexpr int kGroundRoom = 138;  // tiles 0..137 of the file's first set

// Layer 1: the features.
constexpr int kTrees = 0;
constexpr int kBoulders = 4;
constexpr int kReeds = 8;
constexpr int kPeak = 12;  // the four quarters of one peak
constexpr int kHouses = 16;
constexpr int kBushes = 20;
constexpr int kKnolls = 24;  // the four quarters of a pair of small peaks
constexpr int kFeatureCount = 28;
constexpr int kFeatureRoom = 185;

// Layer 2: castles (quarters t..t+3, taken t+4..t+7) and walls.
constexpr int kKeep = 0;
constexpr int kTower = 8;
constexpr int kTakenOffset = 4;
constexpr int kTownWall = 16;  // + the quarter's outer sides (1 up, 2 right, 4 down, 8 left)
constexpr int kRampart = 32;   // + the same sides
constexpr int kCastleCount = 48;
constexpr int kLastCastleTile = 254;  // 255 is none
constexpr int kNone = 255;
}  // namespace BattleTiles

struct BattleTileSets {
    std::vector<Picture> ground, features, castles;
};

// Made once a run.
const BattleTileSets& MakeBattleTileSets();

// True for the untaken quarters of a castle look in layer 2.
bool IsCastleTile(int tile);
