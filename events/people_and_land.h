// The season's events of the people and the land, after the gold, the food
// and the deaths: governors and rebels, riots, illness and disasters, the
// harvests, the people's gifts and appeals, and the court's July and
// October.
//
// Declared here:
//   RunPeopleAndLandEvents
#pragma once

void RunPeopleAndLandEvents();
