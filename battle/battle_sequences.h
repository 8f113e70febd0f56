// The step sequences of the two camps for a computer unit: the defenders
// cling to their castles, guard their ruler, protect the unit that matters
// most and raid the attackers' depot when strong; the attackers guard
// their depot, storm the castles and press the weakest or nearest enemy.
// Both first look after retreat, fire and heavy wounds. Each step acts (1)
// and ends the sequence, or declines (0) and lets the next one try.
//
// Declared here:
//   FormationPurpose, RunDefenderSequence, RunAttackerSequence,
//   ChooseCastleToDefend, TryRetreat, ShouldRetreat, FallBack,
//   FindSafestReachableCell, EscapeFire, ChargeOutOfFire,
//   FindBestAdjacentCell, CellDefenceValue, FindAttackPositionNear,
//   RestWoundedUnit, ActInPlace, ChangeFormationFor, FindFormationChanger,
//   ApplyFormationChange, ChangeFormationIfWise, GuardWithRuler,
//   HoldCastle, ReturnToCastle, ProtectUnitInDanger, HoldStrongPoint,
//   RaidDepot, ApproachCastle, DefendFromCastle, SupportProtectUnit,
//   EscortUnit, ArcherEngage, HoldDepot, AssaultCastle, PressAttack,
//   AttackTarget, MoveTowardCell
#pragma once

#include "baselib/geometry.h"

// What a formation change is for; none (0xFFFF) asks for no change.
enum FormationPurpose : int { PurposeSpeed = 0, PurposeDefence = 1, PurposeOffence = 2, PurposeBow = 3 };

int RunDefenderSequence(int unit);
int RunAttackerSequence(int unit);
int ChooseCastleToDefend(int unit);

int TryRetreat(int unit);
bool ShouldRetreat(int unit);
int FallBack(int unit);
Point FindSafestReachableCell(int unit);
int EscapeFire(int unit, int castle);
int ChargeOutOfFire(int unit);
Point FindBestAdjacentCell(int unit);
int CellDefenceValue(int unit, int x, int y);
Point FindAttackPositionNear(int unit, int x, int y, bool skipOwnCell, bool mustReach);
int RestWoundedUnit(int unit);
// Always 1.
int ActInPlace(int unit, int purpose);
int ChangeFormationFor(int unit, int purpose);
int FindFormationChanger(int unit);
int ApplyFormationChange(int unit, int changer, int oldFormation, int newFormation);
int ChangeFormationIfWise(int unit, int purpose);

int GuardWithRuler(int unit, int castle);
int HoldCastle(int unit, int castle);
int ReturnToCastle(int unit, int castle);
int ProtectUnitInDanger(int unit);
int HoldStrongPoint(int unit, int castle);
int RaidDepot(int unit, int castle);
int ApproachCastle(int unit, int castle);
int DefendFromCastle(int unit, int castle);
int SupportProtectUnit(int unit, int protect);
int EscortUnit(int unit, int protect);
int ArcherEngage(int unit, int target);

int HoldDepot(int unit, int castle);
int AssaultCastle(int unit, int castle);
int PressAttack(int unit, int castle);
int AttackTarget(int unit, int target);
// 0 for x 0xFFFF, else the unit's move toward the cell.
int MoveTowardCell(int unit, int x, int y);
