// The months of diplomacy running out at the month start, the computer
// rulers' feelings for each other drifting, and a new ruler rising in a
// discontented city that no officer serves.
//
// Declared here:
//   DriftComputerAffinity, CountDownJointOperations,
//   CountDownWeaponDevelopment, CompleteWeaponDevelopment,
//   CountDownAlliances, TryNewRulerRise, RaiseNewRuler,
//   ShareStocksWithNewRuler, SetNewRulerHostility, WeaponKindName
#pragma once

void DriftComputerAffinity();
void CountDownJointOperations();
void CountDownWeaponDevelopment();
// Both partners own the weapon of kind 1..6 the first was developing.
void CompleteWeaponDevelopment(int ruler, int partner);
void CountDownAlliances();
void TryNewRulerRise();
// The free officer takes the city for the empty ruler slot.
void RaiseNewRuler(int leader, int city, int slot);
// The new ruler's share of the old owner's gold and food: one city's part.
void ShareStocksWithNewRuler(int city, int newRuler, int oldRuler);
// The new ruler's hostility toward every slot and theirs toward it.
void SetNewRulerHostility(int oldRuler, int newRuler);
// The display name of weapon kind 1..6; "" for any other.
const char* WeaponKindName(int kind);
