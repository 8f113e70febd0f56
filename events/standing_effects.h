// The small events of every month and what a ruler's standing does month
// by month: a sage visiting, a court incident for a person's ruler or a
// windfall for a computer's, an item found or a merchant's offer, a city
// asking for an officer, the month's command counts and the loyalty drift.
//
// Declared here:
//   RunRulerMonthlyEvents, RunMonthlyEventsForRuler, TryWanderingVisitor,
//   TryCourtIncident, TryComputerWindfall, GrantWindfall,
//   TryItemFindOrMerchant, PickUnownedItemOf, TryCityAsksForOfficer,
//   SetMonthlyCommandCounts, MonthlyCommandCount, RunStandingDrift,
//   StandingDriftChance
#pragma once

void RunRulerMonthlyEvents();
void RunMonthlyEventsForRuler(int ruler);
void TryWanderingVisitor(int ruler);
void TryCourtIncident(int ruler);
void TryComputerWindfall(int ruler);
void GrantWindfall(int ruler);

void TryItemFindOrMerchant();
// An existing item nobody holds, seals among them when asked, chosen by the
// month seed; -1 when none.
int PickUnownedItemOf(bool withSeals);
void TryCityAsksForOfficer();

void SetMonthlyCommandCounts();
// The actions of a month at the fame shown.
int MonthlyCommandCount(int fame);
void RunStandingDrift();
// The percent chance of an officer's drift under a ruler of the fame, for
// a person's ruler; a computer's officers have half.
int StandingDriftChance(int fame);
