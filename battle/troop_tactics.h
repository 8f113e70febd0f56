// The tactics on the troops and spirits of units: 混乱 throws an enemy into
// confusion, 同討 makes an enemy strike its own neighbour, 収拾 restores
// order, 仙術 revives the whole camp, 鼓舞 and 激励 raise morale near by and
// everywhere, 治療 heals the wounded, 幻術 and 妖術 strike an area; and the
// three unit commands 奮迅 (fury on every adjacent enemy), 乱射 (a volley at
// everything in range) and 速攻 (more moves today).
//
// Declared here:
//   the checks CanUse..., the runs Run... and the executions Execute... of
//   the twelve, ConfusionChance, MutualStrikeChance, IllusionChance,
//   SorceryChance, ListConfusionTargets, ListOwnCampNeighbours,
//   FilterUnitsWithOwnCampNeighbours, ListConfusedNeighbours,
//   ListHermitTargets, ListEncourageTargets, ListTreatmentTargets,
//   ListIllusionTargets, ListSorceryTargets, ListExhortTargets,
//   ListVolleyTargets, ListVolleyEnemies, EncourageUnit, StrikeOwnNeighbour
//
// The list operations return their count and fill out when it is given
// (room for 31 entries, 0xFFFF-ended); every list holds units on the map.
#pragma once

#include <cstdint>

int CanUseConfusion(int caster);
int RunConfusion(int caster);
int ExecuteConfusion(int caster, int target);
int ConfusionChance(int caster, int target);
int ListConfusionTargets(int caster, uint16_t* out);

int CanUseMutualStrike(int caster);
int RunMutualStrike(int caster);
int ExecuteMutualStrike(int caster, int target);
int MutualStrikeChance(int caster, int target);
int ListOwnCampNeighbours(int unit, uint16_t* out);
int FilterUnitsWithOwnCampNeighbours(const uint16_t* units, uint16_t* out);
void StrikeOwnNeighbour(int unit);

int CanUseRally(int caster);
int RunRally(int caster);
int ExecuteRally(int caster, const uint16_t* units);
int ListConfusedNeighbours(int caster, uint16_t* out);

int CanUseHermitArts(int caster);
int RunHermitArts(int caster);
int ExecuteHermitArts(int caster, const uint16_t* units);
int ListHermitTargets(int caster, uint16_t* out);

int CanUseEncourage(int caster);
int RunEncourage(int caster);
int ExecuteEncourage(int caster, const uint16_t* units);
int ListEncourageTargets(int caster, uint16_t* out);
void EncourageUnit(int caster, int unit, int n);

int CanUseTreatment(int caster);
int RunTreatment(int caster);
int ExecuteTreatment(int caster, const uint16_t* units);
int ListTreatmentTargets(int caster, uint16_t* out);

int CanUseExhort(int caster);
int RunExhort(int caster);
int ExecuteExhort(int caster, const uint16_t* units);
int ListExhortTargets(int caster, uint16_t* out);

int CanUseIllusion(int caster);
int RunIllusion(int caster);
int ExecuteIllusion(int caster, const uint16_t* units);
int IllusionChance(int caster, int target);
int ListIllusionTargets(int caster, uint16_t* out);

int CanUseSorcery(int caster);
int RunSorcery(int caster);
int ExecuteSorcery(int caster, const uint16_t* units);
int SorceryChance(int caster, int target);
int ListSorceryTargets(int caster, uint16_t* out);

int CanUseFury(int caster);
int RunFury(int caster);
int ExecuteFury(int caster);

int CanUseVolley(int caster);
int RunVolley(int caster);
int ExecuteVolley(int caster, const uint16_t* units);
int ListVolleyTargets(int caster, uint16_t* out);
int ListVolleyEnemies(int caster, uint16_t* out);

int CanUseQuickAttack(int caster);
int RunQuickAttack(int caster);
int ExecuteQuickAttack(int caster);
