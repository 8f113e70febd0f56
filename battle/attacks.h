// The six attacks between battle units and the facing of units: melee, the
// charge with its bouts and breakthrough, the bow volley and its return,
// fire arrows, the combined attack and the challenge to a duel; castles
// worn down by blows, experience for the attacker, and the facing a unit
// takes toward its target or its most threatening enemies.
//
// Declared here:
//   AttackServices, GetAttackServices, AttackEntry, AttackKindTable,
//   WearCastle, FaceTarget, MeleeAttack, ChargeAttack,
//   BreakthroughDirection, BowAttack, TryReturnFire, FireArrowAttack,
//   FireChance, CombinedAttack, ChallengeToDuel, DirectionThreat,
//   ThreatScore, FaceMostThreatening, ChooseFacing
//
// Every attack returns 1 when it took place.
#pragma once

#include <cstdint>

// What a shown battle shows of an attack. Without them nothing is shown and
// a person's unit keeps its facing after an action.
struct AttackServices {
    // A message spoken by the officer.
    void (*speak)(int message, int officer) = nullptr;
    // The timed battle words with the officer's name.
    void (*notice)(const char* format, int officer) = nullptr;
    // The direction chooser: 0..3, or 0xFFFF when cancelled.
    int (*chooseDirection)(int officer) = nullptr;
    // What the map shows of the blows: the sparks of a melee, a charge's
    // bout over its target, a volley (burning with fire), the combined
    // attack of the listed units, the troop counts of listed units flashed
    // with the status bar, the fire-arrow and rattan effects, and a cell
    // drawn again after a unit turned, left or burned.
    void (*strike)(int attacker, int target) = nullptr;
    void (*chargeBout)(int target) = nullptr;
    void (*volley)(int shooter, int target, bool fire) = nullptr;
    void (*combined)(int target, const uint16_t* units, int count) = nullptr;
    void (*flashTroops)(const uint16_t* units) = nullptr;
    void (*fireArrowsEffect)(int shooter) = nullptr;
    void (*rattanGlance)(int target) = nullptr;
    void (*redrawCell)(int x, int y) = nullptr;
};
AttackServices& GetAttackServices();

using AttackEntry = int (*)(int attacker, int target);
extern const AttackEntry AttackKindTable[6];

void WearCastle(int attacker, int target);
void FaceTarget(int unit, int target, bool animate);
int MeleeAttack(int attacker, int target);
int ChargeAttack(int attacker, int target);
int BreakthroughDirection(int attacker, int target);
int BowAttack(int attacker, int target);
// 1 when the unit shoots back at the shooter.
int TryReturnFire(int unit, int shooter);
int FireArrowAttack(int attacker, int target);
int FireChance(int attacker, int target);
// 0 when nobody can join.
int CombinedAttack(int attacker, int target);
int ChallengeToDuel(int attacker, int target);

int DirectionThreat(int unit, int direction);
// units ends with 0xFFFF.
int ThreatScore(int unit, const uint16_t* units, int limit);
void FaceMostThreatening(int unit);
void ChooseFacing(int unit);
