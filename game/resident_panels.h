// The panels of the strategic screen and the battle that live for the whole
// run: built once at start-up, taken down at the end; and the list states
// that the pick lists keep between showings.
//
// Declared here:
//   CreateResidentPanels, DestroyResidentPanels, ResidentPanelsBuilt
#pragma once

void CreateResidentPanels();
// Nothing when they were not built.
void DestroyResidentPanels();
bool ResidentPanelsBuilt();
