// The officers who come and go without a command at the month start: sages
// leave rulers of little fame, discontented officers desert weak rulers,
// free officers offer their service to the ruler of their city or travel
// to the ruler they are devoted to, and healers cure their city's injured.
//
// Declared here:
//   RunSagesLeaving, RunWeakRulerDesertions, RunFreeOfficerVisits,
//   RunHealers, ConsiderFreeOfficer, OfferService, LeaveForAnotherCity,
//   JoinRulerDirectly, HealCityOfficers, LivingBoundRuler
#pragma once

void RunSagesLeaving();
void RunWeakRulerDesertions();
void RunFreeOfficerVisits();
void RunHealers();

// One free officer of the city's free list.
void ConsiderFreeOfficer(int officer, int city);
// 1 when the officer joined the ruler (a person's ruler is asked).
int OfferService(int officer, int ruler);
// The leaving move of a sage (message 20009) or a deserter (20018).
void LeaveForAnotherCity(int officer, int ruler, int message);
// The officer joins the ruler: index 0 (from a vacant city) and 2 (on his
// way) in the city of the ruler's ruler officer, index 1 where he is.
void JoinRulerDirectly(int officer, int ruler, int city, int index);
// Heals every injured serving officer of the healer's city; how many.
int HealCityOfficers(int officer);

// The ruler the officer is devoted to while it still reigns, else 255: a
// ruler whose slot was emptied is nobody to travel to.
int LivingBoundRuler(int officer);
