// The computer's attack decisions for one unit: which enemy, which of the
// six attack kinds, from where it stands or after a move to a better cell,
// chosen by the losses both sides would suffer; the move toward a chosen
// cell; and the computer's side of the move's end (the attack after a
// move with the planned target).
//
// Declared here:
//   AttackEvaluation, GetAttackEvaluation, ResetUnitActionAi,
//   UnitActionServices, GetUnitActionServices, GetPlannedTarget,
//   SetPlannedTarget, DecideUnitAction, AnnounceAttack, MoveToward,
//   MoveAndAttack, MoveAndFinish, FinishMove, RunAttackCommand,
//   ListAttackOptionsFrom, FindAttackCell, FindShootingCell,
//   FindMountedShootingCell, PresetAttackFromCell, EvaluateMoveAttack,
//   EvaluateAttackHere, EvaluateAttackFromCell, EvaluateMelee,
//   EvaluateCombined, EvaluateBow, EvaluateDuel, IsDuelWorthwhile,
//   IsFireArrowWorthwhile, AcceptsDuel
#pragma once

#include "baselib/geometry.h"

// The evaluation of one unit's attacks, valid during one decision.
struct AttackEvaluation {
    int subject = 0xFFFF;
    Point fromCell{0xFFFF, 0xFFFF};
    int ownLoss = 0;
    int enemyLoss = 0;
    int kind = 0xFFFF;
    int chosenTarget = 0xFFFF;
    int chosenKind = 0xFFFF;
};
AttackEvaluation& GetAttackEvaluation();
void ResetUnitActionAi();

// The person's own attack after a move (the target and kind he picks);
// without it a person's unit makes no attack after its move.
struct UnitActionServices {
    int (*personAttack)(int officer) = nullptr;
};
UnitActionServices& GetUnitActionServices();

int GetPlannedTarget();
void SetPlannedTarget(int officer);

int DecideUnitAction(int unit, bool mayMove);
void AnnounceAttack(int unit, int target, int score, int kind, bool afterMove);
int MoveToward(int unit, int x, int y);
int MoveAndAttack(int unit);
// The computer's move; 0 when the unit did not move.
int MoveAndFinish(int officer, int x, int y);
int FinishMove(int officer);
// 1 when an attack was made.
int RunAttackCommand(int officer);
// flags takes six entries; the count of kinds possible from (x, y).
int ListAttackOptionsFrom(int attacker, int target, int x, int y, bool* flags);

Point FindAttackCell(int unit, int target, bool anyCell);
Point FindShootingCell(int unit, int target);
Point FindMountedShootingCell(int unit, int target);
void PresetAttackFromCell(int unit, int x, int y);

int EvaluateMoveAttack(int target);
int EvaluateAttackHere(int target);
int EvaluateAttackFromCell(int target);
int EvaluateMelee(int unit, int target, int best, Point cell, bool charge);
int EvaluateCombined(int unit, int target, int best);
int EvaluateBow(int unit, int target, int best, bool fire, Point cell);
int EvaluateDuel(int unit, int target, int best);
bool IsDuelWorthwhile(int unit, int target);
bool IsFireArrowWorthwhile(int unit, int target);
// The duel challenge's acceptance rule (no chance drawn for a person).
bool AcceptsDuel(int challenger, int target);
