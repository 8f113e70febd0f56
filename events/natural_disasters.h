// What strikes the land in the first month of a season: old officers fall
// ill, plague and locusts break out, wander and die away, the summer's
// typhoons and floods marked at New Year do their damage, and the autumn's
// harvests are announced and set the food market.
//
// Declared here:
//   RiverTable, River, FindCityRiver, KeepCitySoldiers, FallIll, RunIllness, RunPlague,
//   ApplyPlagueDamage, RunLocusts, ApplyLocustDamage, RunTyphoonDamage,
//   RunSummerFlood, TryGoodHarvest, TryPoorHarvest, PlagueEndChance,
//   PlagueStartChance, LocustStartChance
#pragma once

// The chances by season 0..3, in percent.
extern const int PlagueEndChance[4];
extern const int PlagueStartChance[4];
extern const int LocustStartChance[4];

// A river: its name and its cities in order, 0 ending the list early.
struct River {
    const char* name;
    int cities[7];
};
extern const River RiverTable[10];
// The first river the city lies on, -1 when none.
int FindCityRiver(int city);

// Every serving officer of the city keeps percent of his soldiers.
void KeepCitySoldiers(int city, int percent);

// An injury of 1..7 and no vigour; a person's ruler is told.
void FallIll(int officer);

void RunIllness();
void RunPlague();
void ApplyPlagueDamage(int city);
void RunLocusts();
void ApplyLocustDamage(int city);
void RunTyphoonDamage();
void RunSummerFlood();
void TryGoodHarvest();
void TryPoorHarvest();
