// Values derived from an officer's records that many screens and rules
// share: his standing, his maximum soldiers, the rank-title promotion rule,
// the learning of planned tactics as his experience grows, his mean and top
// ability, and the tests for the sages and real persons.
//
// Declared here:
//   OfficerStanding, OfficerStandingNames, TacticStepThresholds,
//   GetOfficerStanding, GetOfficerStandingName, GetOfficerStandingSortKey,
//   IsStrategistMaterial, GetOfficerMaxSoldiers, ReturnOfficerSoldiers,
//   FindRankForOfficer, IsOfficerRankEligible, ShouldPromoteOfficer,
//   LearnPlannedTactic, UpdateLearnedTactics, OfficerAbilities,
//   GetOfficerAbilities, ComputeOfficerMeanAbility, GetOfficerMeanAbility,
//   ComputeOfficerTopAbility, GetOfficerTopAbility, IsOfficerSage,
//   IsOfficerRealPerson
#pragma once

#include <cstdint>

enum OfficerStanding : int {
    StandingRuler = 0,
    StandingStrategist = 1,
    StandingOfficer = 2,
    StandingInTraining = 3,
    StandingFree = 4,
    StandingUndiscovered = 5,
    StandingWaiting = 6,
    StandingDead = 7,
    StandingGeneral = 8,  // named, never produced
    StandingGovernor = 9,
    StandingEmperor = 10,
};

extern const char* const OfficerStandingNames[11];
// Experience at which planned tactics 0..5 are learned, by growth type.
extern const uint16_t TacticStepThresholds[16][6];

int GetOfficerStanding(int officer);
const char* GetOfficerStandingName(int officer);
int GetOfficerStandingSortKey(int officer);

// Joins as strategist (status 1) rather than as officer (status 2).
bool IsStrategistMaterial(int officer);
int GetOfficerMaxSoldiers(int officer);
// n of his soldiers go with his training and morale into the city reserve.
void ReturnOfficerSoldiers(int officer, int city, int n);

// The first title, highest first, whose fame he meets; unless anyHolder,
// also one that no living officer of his ruler (himself included) holds.
int FindRankForOfficer(int officer, bool anyHolder);
bool IsOfficerRankEligible(int officer);
bool ShouldPromoteOfficer(int officer);

void LearnPlannedTactic(int officer, int step);
// Learns every planned tactic whose experience threshold he has reached.
void UpdateLearnedTactics(int officer);

struct OfficerAbilities {
    int intelligence, war, charm, politics;
};
OfficerAbilities GetOfficerAbilities(int officer, bool inUse);
int ComputeOfficerMeanAbility(int officer, bool inUse);
int GetOfficerMeanAbility(int officer);
int ComputeOfficerTopAbility(int officer, bool inUse);
int GetOfficerTopAbility(int officer);

bool IsOfficerSage(int officer);
bool IsOfficerRealPerson(int officer);
