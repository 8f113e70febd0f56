// The court's July in the historical scenarios 1 to 6, from 190 to 233: an
// envoy brings a summons to punish the weak holder of city 11, a request
// for a donation, an offer of funds or a mediated alliance, at most one of
// them; in October a person's vow to take a city is judged.
//
// Declared here:
//   RunSpecialEvents, IsSpecialEventTime, SpecialEventTable,
//   RunSummonsEvent, RunDonationEvent, RunGrantEvent, RunMediationEvent,
//   DonationAmount, GrantAmount, RunOctoberReckoning
#pragma once

void RunSpecialEvents();
bool IsSpecialEventTime();
// The four events in their order; each gives 1 when it took place.
extern int (*const SpecialEventTable[4])();
int RunSummonsEvent();
int RunDonationEvent();
int RunGrantEvent();
int RunMediationEvent();

// What the court asks of a ruler with the gold, before the draw of 0..1000
// it adds, and what it offers a ruler of the fame.
int DonationAmount(int gold, int draw);
int GrantAmount(int fame);

void RunOctoberReckoning();
