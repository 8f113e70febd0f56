// The battle's computer for one side's turn: the units it moves, taken one
// at a time by urgency; the stock it takes of the battle for each (its
// nearest and weakest enemy, the castle and cell to make for, the strength
// of both camps, the unit to protect, the best formations) and the unit's
// action: persuasion, incitement, or its camp's sequence of steps.
//
// Declared here:
//   SituationFlag, BattleSituation, GetBattleSituation, BattleAiServices,
//   GetBattleAiServices, ResetBattleAi, RunComputerSide,
//   UnitActionPriority, AssessBattleSituation, ActComputerUnit,
//   TryComputerPersuasion, TryComputerIncitement, StrengthPoints,
//   TroopWeight, ThreatAtCell, PressureAtCell, LocalStrength,
//   LocalStrengthShare, LocalShareAroundUnit, CastleAreaShare,
//   FindBestCastle, FindTargetCell, ProtectPriority, BestKnownFormation,
//   ComputeFormationPreferences, ComputeSituationFlags, IsNearCell,
//   ScanCellsFromRandomStart
#pragma once

#include <cstdint>

#include "baselib/geometry.h"
#include "baselib/random.h"

enum SituationFlag : uint32_t {
    SituationSuperior = 0x01,
    SituationRulerExposed = 0x40,
    SituationUrgent = 0x80,
    SituationChangedByOther = 0x100,
    SituationBowFormation = 0x200,
    SituationGuardDepot = 0x800,
};

// The stock taken for the unit about to act, read by its steps.
struct BattleSituation {
    int nearestEnemy = 0xFFFF;
    int weakestEnemy = 0xFFFF;
    int bestCastle = 0xFFFF;
    Point targetCell{0xFFFF, 0xFFFF};
    int ownStrength = 0;
    int enemyStrength = 0;
    int ownArriving = 0;
    int enemyArriving = 0;
    int ownUnitCount = 0;
    int enemyUnitCount = 0;
    int strengthShare = 0;
    int unitStrength = 0;
    int unitShareOfCamp = 0;
    int unitShareVsEnemy = 0;
    int protectUnit = 0xFFFF;
    int mostThreatenedUnit = 0xFFFF;
    int formationRow = 1;
    int speedFormation = 0;
    int defenceFormation = 0;
    int offenceFormation = 0;
    int bowFormation = 0;
    uint32_t flags = 0;
};
BattleSituation& GetBattleSituation();
inline bool TestSituation(uint32_t mask) { return (GetBattleSituation().flags & mask) != 0; }

// What the computer takes from the rules built elsewhere and what it shows
// in a shown battle. A missing rule never acts (no persuasion, incitement
// or tactic); a missing display shows nothing.
struct BattleAiServices {
    // The persuasion of one enemy officer: the outcome it would have (0
    // none), its per-cent chance, and the attempt itself.
    int (*persuasionOutcome)(int unit, int target) = nullptr;
    int (*persuasionChance)(int unit, int target) = nullptr;
    void (*attemptPersuasion)(int unit, int target) = nullptr;
    // The incitement of the battle city's people by the unit.
    void (*incite)(int unit) = nullptr;
    // The tactic steps; each 1 when the unit used a tactic.
    int (*tryTactics)(int unit) = nullptr;
    int (*trySupportTactics)(int unit) = nullptr;
    int (*tryFallbackTactics)(int unit) = nullptr;
    int (*tryFireRelief)(int unit) = nullptr;
    // The shown side turn: the words naming the side's camp, the box with
    // the acting officer's name (closed again after the stock is taken),
    // and a message spoken by an officer.
    void (*sideNotice)(const char* text) = nullptr;
    void (*openUnitBox)(int officer, const char* text) = nullptr;
    void (*closeUnitBox)() = nullptr;
    void (*speak)(int message, int officer) = nullptr;
};
BattleAiServices& GetBattleAiServices();

// Everything the battle's rules keep from one battle to the next (the
// computer's stock and evaluation, the direction order, the placement's
// reference cell), cleared at a battle's start so that its outcome depends
// only on the battle and the seed.
void ResetBattleAi();

// 1 when the battle ended during the side's turn, 0 when no computer unit
// of CurrentSide is left to act.
int RunComputerSide();
int UnitActionPriority(int unit);
void AssessBattleSituation(int unit);
void ActComputerUnit(int unit);
int TryComputerPersuasion(int unit);
int TryComputerIncitement(int unit);

// Troops / 100 + 1, and max(troops / 10, 1).
int StrengthPoints(int unit);
int TroopWeight(int unit);
int ThreatAtCell(int unit, int x, int y);
int PressureAtCell(int unit, int x, int y);
// ownCamp true sums the unit's own camp, else the enemy camp.
int LocalStrength(int unit, int x, int y, bool ownCamp, int radius);
int LocalStrengthShare(int unit, int x, int y, int radius);
int LocalShareAroundUnit(int unit, int centre, int radius);
int CastleAreaShare(int unit, int castle, int radius);
int FindBestCastle(int unit, bool untakenOnly);
Point FindTargetCell(int unit);
int ProtectPriority(int unit);
// The formation the unit knows that scores best for a purpose (0 speed,
// 1 defence, 2 offence, 3 bow) on the row's terrain kind (1, 4 or 5); 0
// for a unit without formation.
int BestKnownFormation(int unit, int purpose, int row);
void ComputeFormationPreferences(int unit);
void ComputeSituationFlags(int unit);
// The step distance from the unit to the cell is below 3.
bool IsNearCell(int unit, int x, int y);

// Visits the 600 cells row by row from a random start column and row,
// wrapping around, so that equal cells fall to a random one.
template <typename Visit>
void ScanCellsFromRandomStart(Visit visit) {
    const int x0 = RandomBelow(25), y0 = RandomBelow(24);
    for (int j = 0; j < 24; ++j)
        for (int i = 0; i < 25; ++i) visit((x0 + i) % 25, (y0 + j) % 24);
}
