// The main loop: one pass a month, with the title screen when one is due,
// the month start, the rulers' turns with the month-end check, and the
// unification ending once one ruler holds every city.
//
// Declared here:
//   RunGameLoop, RunGameLoopPass, RunMonthStart, AdvanceMonth,
//   RebuildOfficerLinks, ShowUnificationEnding, kMainLoopHelpContext
#pragma once

constexpr int kMainLoopHelpContext = 1300;

[[noreturn]] void RunGameLoop();
// One pass of the loop: one month.
void RunGameLoopPass();
// Nothing while a loaded game resumes in the middle of its month.
void RunMonthStart();
// The calendar and the monthly, seasonal and yearly events.
void AdvanceMonth();
// Every listed officer's city and ruler from the four lists of the cities.
void RebuildOfficerLinks();
void ShowUnificationEnding();
