// Battle units reached through their officers: the officer-keyed fields,
// the derived values (fighting troops, formation, range, daily moves), the
// queries over sides and neighbouring cells, the cell distances, the attack
// options between two units and the battle's seeded chance.
//
// Declared here:
//   the officer-keyed unit accessors, the status bit families, the derived
//   values, UnitQueryFlags, CollectBattleUnits and its variants,
//   CollectNeighbourUnits and its variants, CellStepDistance,
//   CellRangeDistance, UnitStepDistance, UnitCastleDistance, ListCastles,
//   ListAttackOptions, AttackIcons, BattleValue, BattleChance,
//   RecordSeenThrough, HasSeenThrough, IsInList, FirstInList
//
// An officer without a unit (slot 255) reads 0xFFFF for side, cell, moves,
// wounded, troops and arrival delay, 0 or false for the rest; setters
// ignore him.
#pragma once

#include <cstdint>

#include "baselib/geometry.h"
#include "data/officer_skills.h"

enum UnitQueryFlags : int {
    QueryEnemySides = 0x01,
    QueryFriendlySides = 0x02,
    QueryOwnSide = 0x04,
    QueryConfusedOnly = 0x08,
    QueryAllSides = 0x10,
    QueryEightCells = 0x20,
    QueryTroopSum = 0x40,
    QueryCentreCell = 0x80,
    QueryTenthSum = 0x400,
    QueryOnMapOnly = 0x800,
    QueryDelegatedOnly = 0x1000,
    QueryUndelegatedOnly = 0x2000,
    QueryNoRulers = 0x4000,
};

enum AttackKind : int {
    AttackMelee = 0,
    AttackCharge = 1,
    AttackBow = 2,
    AttackFireArrows = 3,
    AttackCombined = 4,
    AttackDuel = 5,
};
extern const int AttackIcons[6];

using OfficerTest = bool (*)(int officer);

bool HasBattleUnit(int officer);
int GetUnitSide(int officer);
void SetUnitSide(int officer, int side);
int GetUnitX(int officer);
int GetUnitY(int officer);
Point GetUnitCell(int officer);
void SetUnitCell(int officer, int x, int y);
void SetUnitCell(int officer, Point cell);
int GetUnitMoves(int officer);
void SetUnitMoves(int officer, int moves);
int GetUnitWounded(int officer);
void SetUnitWounded(int officer, int wounded);
int GetUnitStamina(int officer);
void SetUnitStamina(int officer, int stamina);
int GetUnitEntryEdge(int officer);
void SetUnitEntryEdge(int officer, int edge);
int GetUnitArrivalDelay(int officer);
void SetUnitArrivalDelay(int officer, int days);
void SetUnitStatus(int officer, uint32_t bits);
void ClearUnitStatus(int officer, uint32_t bits);
bool TestUnitStatus(int officer, uint32_t bits);
int GetUnitAttackChoice(int officer);
void SetUnitAttackChoice(int officer, int choice);
int GetUnitFacing(int officer);
void SetUnitFacing(int officer, int facing);

void SetUnitConfused(int officer);
void ClearUnitConfused(int officer);
bool IsUnitConfused(int officer);
void SetUnitDelegated(int officer);
void ClearUnitDelegated(int officer);
bool IsUnitDelegated(int officer);
void SetUnitQuickAttack(int officer);
void ClearUnitQuickAttack(int officer);
bool IsUnitQuickAttack(int officer);
void MarkUnitActed(int officer);
void ClearUnitActed(int officer);
bool HasUnitActed(int officer);
void SetUnitTurned(int officer);
bool IsUnitTurned(int officer);
void SetUnitMired(int officer);
void ClearUnitMired(int officer);
bool IsUnitMired(int officer);

int GetUnitTroops(int officer);
int AddUnitWounded(int officer, int n);
int SubUnitWounded(int officer, int n);
int LoseUnitTroops(int officer, int n);
int AddUnitStamina(int officer, int n);
int SubUnitStamina(int officer, int n);
bool HasStaminaAtLeast(int officer, int n);
bool IsPlayerControlled(int officer);
bool IsPlayerOfficerOrForce(int officer, bool byForce);
bool IsUnitOnMap(int officer);
bool IsUnitOnField(int officer);
int GetUnitCamp(int officer);
bool IsDefenceUnit(int officer);
bool IsAttackUnit(int officer);
bool IsMainSideUnit(int officer);
bool IsAllySideUnit(int officer);
bool AreUnitsFriendly(int a, int b);
bool AreUnitsEnemies(int a, int b);
int GetUnitTerrainKind(int officer);
bool IsUnitOnTerrainKind(int officer, int kind);
bool IsUnitOnCastleCell(int officer);
bool IsUnitCellBurning(int officer);
int GetUnitTerrainFactor(int officer);
bool HasRattanArmour(int officer);
bool HasComposure(int officer);
bool CanChangeFormation(int officer);
int GetUnitFormation(int officer);
bool UnitHasFormation(int officer, int formation);
bool IsUnitWithoutFormation(int officer);
bool IsUnitInFormation10(int officer);
int GetUnitRange(int officer);
int GetUnitDailyMoves(int officer);
bool CanShootFireArrows(int officer);
bool IsPerson2(int officer);
bool IsPerson44(int officer);
bool IsPerson76(int officer);
void RecordSeenThrough(int officer, int n);
bool HasSeenThrough(int officer, int n);

int BattleValue(int n, int a, int b);
bool BattleChance(int p, int a, int b);

bool IsInList(int officer, const uint16_t* list);
int FirstInList(const uint16_t* list, OfficerTest test);
bool AlwaysFalse(int officer);
bool AlwaysTrue(int officer);

int CellStepDistance(int x1, int y1, int x2, int y2);
int UnitStepDistance(int a, int b);
int UnitCastleDistance(int officer, int castle);
int CellRangeDistance(int x1, int y1, int x2, int y2);

// out, when given, takes room for 31 entries and ends with 0xFFFF.
int CollectBattleUnits(int side, int flags, OfficerTest test, uint16_t* out);
int CollectBattleUnitsOf(int officer, int flags, OfficerTest test, uint16_t* out);
int ListBattleUnitsOf(int officer, int flags, uint16_t* out);
int CollectNeighbourUnits(int officer, int x, int y, int flags, OfficerTest test, uint16_t* out);
int CollectNeighbourUnitsAt(int officer, int x, int y, int flags, uint16_t* out);
int CollectNeighbourUnitsOf(int officer, int flags, OfficerTest test, uint16_t* out);
int ListNeighbourUnits(int officer, int flags, uint16_t* out);
bool CanStillAct(int officer);
int ReadyFriendsNextTo(int target, uint16_t* out);
// out, when given, takes room for 10 entries and ends with 0xFFFF.
int ListCastles(int flags, uint16_t* out);
int CountUntakenCastles();
bool CanCharge(int officer);
bool CanCombinedAttack(int officer);
// flags, when given, takes six entries (one per attack kind); icons, when
// given, the icon pictures of the possible kinds in kind order.
int ListAttackOptions(int attacker, int target, bool* flags, int* icons);
