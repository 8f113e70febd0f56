// Movement on the battle map: the step in a direction, the cost of entering
// a cell by terrain and formation, the cheapest-cost search behind the move
// range and the walk, the walk itself, a unit set down on a cell, and what
// a unit finds on arriving: a castle to take, the attacker's depot, mire.
//
// Declared here:
//   MoveSearchFlags, kUnreachedCost, kClosedCost, StepInDirection, Step,
//   StepAny, GetMoveCost, SetMoveCost, StepCost, CellEntryCost,
//   MarkEnemyZones, ComputeMoveCosts, GroundStepCost,
//   ResetShuffledDirections, ShuffledDirections,
//   BestStepDirection, MoveUnitTo, MoveUnitAlongPath, TakeCastle,
//   TakeProvisions, TryMire, CheckCellEvents, SumCampFieldTroops,
//   MovementServices,
//   GetMovementServices
#pragma once

#include <cstdint>

enum MoveSearchFlags : int {
    SearchStopAtUnit = 1,
    SearchRange = 2,
    SearchAvoidEnemyZones = 4,
    SearchPlanning = 8,
};
constexpr uint32_t kUnreachedCost = 0xFFFE;
constexpr uint32_t kClosedCost = 0xFFFF;

// Directions 0..12: the cell itself, up, right, down, left, the four
// diagonals, two cells straight. Mode 0 refuses kind-0 cells and answers
// the terrain kind; modes 1 and 2 answer 1; mode 2 moves off the map too.
int StepInDirection(int& x, int& y, int direction, int mode);
int Step(int& x, int& y, int direction);
int StepAny(int& x, int& y, int direction);

uint32_t GetMoveCost(int x, int y);
uint32_t GetMoveCost(int index);
void SetMoveCost(int index, uint32_t cost);

int StepCost(int officer, int x, int y);
int CellEntryCost(int x, int y, int flags, int officer);
void MarkEnemyZones(int officer);
int ComputeMoveCosts(int x, int y, int flags, int points, int officer);
// The table's cost of entering terrain kind 0..8 for a ground; 255 none.
int GroundStepCost(int ground, int kind);
// The order of the four directions 1..4, shuffled anew at every call; the
// reset puts it back to 1, 2, 3, 4 for a new battle.
void ResetShuffledDirections();
const uint8_t* ShuffledDirections();
// The step toward the reached neighbour of the lowest cost; none at the
// destination or where no neighbour was reached.
int BestStepDirection(int x, int y);
// x 0xFFFF takes the unit off the map; direction 0xFFFF keeps its facing.
void MoveUnitTo(int officer, int x, int y, int direction);
// The movement points left; a trial walk keeps the unit's own.
int MoveUnitAlongPath(int officer, int x, int y, bool trial);

// What a shown battle says of the events on arriving.
struct MovementServices {
    void (*speak)(int message, int officer) = nullptr;
    // A message spoken by a figure (the populace 403, a soldier 408), or
    // told as a battle message when the speaker is 0xFFFF, with officers a
    // and b, a city (255 none) and an amount (0 none).
    void (*tell)(int message, int speaker, int a, int b, int city, int amount) = nullptr;
    // The battle words of a seized depot with the ruler's name.
    void (*notice)(const char* format, const char* name) = nullptr;
};
MovementServices& GetMovementServices();

// The fighting troops of a camp's units on the field.
int SumCampFieldTroops(int camp);
// 1 when taking the castle ended the battle.
int TakeCastle(int officer);
// 1 when the attacker's provisions were seized.
int TakeProvisions(int officer);
int TryMire(int officer);
void CheckCellEvents(int officer);
