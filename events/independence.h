// Governors who break away and rebels who rise: while a ruler slot is
// empty, a governor may declare his city independent, or else a rebellious
// officer serving away from his lord may rise in his city, and either take
// it or be driven out with his followers. Both hand the city to the new
// ruler the same way.
//
// Declared here:
//   TryIndependence, FindIndependenceCity, DeclareIndependence,
//   TryRebellion, RebelTakesCity, ExpelRebels, TakeOverCity, JoinNewRuler,
//   NewRulerFamePoints, TakeOverLoyalty
#pragma once

// 1 when a governor declared independence.
int TryIndependence();
// The city whose governor breaks away, 255 when none.
int FindIndependenceCity();
void DeclareIndependence(int city, int governor, int slot);

void TryRebellion();
void RebelTakesCity(int city, int rebel, int slot);
void ExpelRebels(int city, int rebel);

// The city and its serving officers pass from the old ruler to the new.
void TakeOverCity(int city, int leader, int newRuler, int oldRuler);
void JoinNewRuler(int newRuler, int officer, int loyalty);

// The fame points of the new ruler the leader founds.
int NewRulerFamePoints(int leader);
// The loyalty with which an officer who was loyal (above 69) or less
// loyal joins the new ruler, before the draw of 0..4 or 0..9 it adds.
int TakeOverLoyalty(int loyalty);
