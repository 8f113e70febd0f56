// Deaths by age in the first month of each season: every officer in play
// may die when his years pass his lifespan; six persons of history die in
// scenes of their own; an ordinary officer may first pass his formations to
// a son serving the same ruler; then the death is told and his place
// cleaned up, a ruler's leading into the succession.
//
// Declared here:
//   SpecialDeath, SpecialDeathTable, kSpecialDeathScenarios, RunDeaths,
//   RunDeathsInList, DiesThisSeason, TrySpecialDeath, TryPassOnFormations,
//   HandleOfficerDeath
#pragma once

#include <cstdint>

struct SpecialDeath {
    int person;
    int sceneScript;
};
extern const SpecialDeath SpecialDeathTable[6];
// The scenarios whose special deaths play their scenes: bit s - 1 for
// scenario s.
constexpr uint32_t kSpecialDeathScenarios = 0x67F;

void RunDeaths();
// Walks the list from its head, each officer's successor taken first.
void RunDeathsInList(int head);
bool DiesThisSeason(int officer);
// 1 when his scene ran and had an outcome.
int TrySpecialDeath(int officer);
void TryPassOnFormations(int officer);
void HandleOfficerDeath(int officer);
