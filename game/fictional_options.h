// The fictional mode's start options: at the end of a new game's set-up
// they scatter the free and undiscovered officers and replace the
// scenario's kinship, compatibility, temperament, personality, skills,
// item holders and the rulers' hostility by random ones.
//
// Declared here:
//   ApplyFictionalOptions, RandomHostility, ClearKinship,
//   RandomPersonality, RedistributeItems
#pragma once

#include "data/officer_traits.h"

// In the historical mode the option word is zeroed, so that no option acts
// during the game; in the fictional mode each set option is applied.
void ApplyFictionalOptions();

// Hostility 10..50 toward every other ruler and a random main enemy.
void RandomHostility(int ruler);
// Kin group 0, no parent.
void ClearKinship(int officer);
// Morality 0..3; a ruler officer's realm gets fame points 300..800.
void RandomPersonality(int officer);
// Every item is taken back and the items other than seals go out anew to
// the serving officers, one of a kind each; the imperial seal may go to a
// ruler. An item that finds no holder stays unowned.
void RedistributeItems();
