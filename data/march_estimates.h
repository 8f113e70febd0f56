// The arithmetic of a campaign: how many days an officer's army marches to
// a city, by which side of the battlefield it arrives, how strong an
// officer, a city or a ruler is from afar, and which formation an officer
// had best take into battle. The campaign's city is the target of the
// battle context.
//
// Declared here:
//   kUnreachableSteps, kUnreachableDays, kInTheCity, GetMarchSteps,
//   GetMarchDays, GetMarchDaysToBattle, ComputeEntryEdge,
//   DecayWithDistance, EstimateOfficerStrength,
//   EstimateOfficerStrengthAway, EstimateOfficerStrengthHalf,
//   GetOfficerCombatValue, GetCityCombatValue, GetRulerCombatValue,
//   MaxOfficerScore, SumListSoldiers, CopyOfficerList, FormationRole,
//   ChooseFormation
#pragma once

#include <cstdint>

#include "data/id_list_sort.h"

// GetMarchSteps gives these when there is no way: the first for cities of
// one ruler and for the allied routes, the second from the current ruler's
// city.
constexpr int kUnreachableSteps = 0xFFFF;
constexpr int kUnreachableFromCurrent = 0xFFFE;
// The march days of an army that cannot get there.
constexpr int kUnreachableDays = 0xFFFF;
// The entry side of an army already in the city.
constexpr int kInTheCity = 6;

int GetMarchSteps(int from, int to);
int GetMarchDays(int officer, int city);
int GetMarchDaysToBattle(int officer);
// The neighbour 0..5 of the city through which his army arrives; 6 when he
// is in the city, 0 when no neighbour fits.
int ComputeEntryEdge(int officer, int city);

// decay 0: value / 2; else halved once more for every march step from
// from to to, and 0 from six steps on.
uint32_t DecayWithDistance(uint32_t value, int from, int to, int decay);
uint32_t EstimateOfficerStrength(int officer, int decay);
// With the decay by his march to the campaign's city, and without (half);
// both serve as sort keys.
uint32_t EstimateOfficerStrengthAway(int officer);
uint32_t EstimateOfficerStrengthHalf(int officer);

uint32_t GetOfficerCombatValue(int officer);
// The sum over the city's serving officers, also added to the running
// total of GetRulerCombatValue.
uint32_t GetCityCombatValue(int city);
uint32_t GetRulerCombatValue(int ruler);

// The highest score of a 0xFFFF-ended officer list (the first of equal
// ones); its officer becomes the highest-officer pick, 0xFFFF when nobody
// scored above 0.
uint32_t MaxOfficerScore(const uint32_t* officers, OfficerScoreFn score);
uint32_t SumListSoldiers(int count, const uint32_t* officers);
int CopyOfficerList(const uint32_t* source, uint32_t* destination);

// Who chooses: the defending army, (unused), the attacking army, and the
// computer's units choosing again before a battle.
enum FormationRole : int { RoleDefending = 0, RoleBalanced = 1, RoleAttacking = 2, RoleComputerSide = 3 };
int ChooseFormation(int officer, int city, int role);
