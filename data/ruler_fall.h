// The end of a ruler: its slot emptied, its cities left vacant, its
// trainees set free, its pacts undone; and the end of the game when no
// ruler or no person's ruler is left.
//
// Declared here:
//   AbandonRulerCities, FreeRulerTrainees, ReleaseDevotedOfficers,
//   CancelWeaponDevPact, RemoveRuler, HandleRulerFall
#pragma once

void AbandonRulerCities(int ruler);
void FreeRulerTrainees(int ruler);
void ReleaseDevotedOfficers(int ruler);
void CancelWeaponDevPact(int ruler);
// Empties the ruler's slot; also used before a new ruler is installed.
void RemoveRuler(int ruler);
// A ruler has been destroyed (no successor, beaten, absorbed).
void HandleRulerFall(int ruler);
