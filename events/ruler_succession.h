// The death of a ruler officer: the announcement with its still and music,
// the heir chosen from his officers and installed, or the realm submitting
// to a strong friendly neighbour, or dying out with him.
//
// Declared here:
//   SuccessionHooks, GetSuccessionHooks, AnnounceRulerDeath, SuccessorKey,
//   ChooseSuccessor, InstallHeir, FindAbsorbingRuler, OfferAbsorption,
//   Absorb, InstallRulerSuccession
#pragma once

#include <cstdint>

// What the succession needs of the game flow, registered there.
struct SuccessionHooks {
    // The officer has become a ruler: he leaves every ruler's end-condition
    // targets.
    void (*officerBecameRuler)(int officer) = nullptr;
};
SuccessionHooks& GetSuccessionHooks();

// The ruler officer has died (his status not yet dead, his city list left);
// withCity lets the death repaint his city's flag and, when the line ends,
// vacate it.
void AnnounceRulerDeath(int officer, int withCity);
// The candidate's claim to follow lord, the dead ruler officer.
int SuccessorKey(int officer, int lord);
// Chooses and installs the heir among the candidates (ended by 0xFFFF,
// sorted here), or ends with the realm absorbed.
void ChooseSuccessor(int ruler, uint32_t* candidates);
// The heir takes the dead ruler officer's place at the head of the realm;
// false, and nothing changed, unless he is a living officer serving it.
bool InstallHeir(int ruler, int heir, int former);
// The ruler a computer realm with a stranger for heir may submit to, or 255.
int FindAbsorbingRuler(int ruler, int heir);
// 1 when the realm has passed to the absorber.
int OfferAbsorption(int absorber, int ruler);
void Absorb(int absorber, int ruler, int stage);
// Makes the death of a ruler officer run the succession.
void InstallRulerSuccession();
