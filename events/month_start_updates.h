// The world's clock at every month start: the food market moves, every city
// ages by a month, and the officers come, go, train, recover and scheme, in
// the one fixed order of the month-start steps.
//
// Declared here:
//   RunMonthStartUpdates, UpdateMarketRates, RunCityDrift, UpdateCityMonthly,
//   RaiseComputerCitySupport, DriftCityDevelopment, ReportIncitementEnded,
//   ClearJanuaryCityEvents, MonthStartServices, GetMonthStartServices
#pragma once

// The month-start steps that live in the layers above, registered when the
// game starts; an empty one is skipped.
struct MonthStartServices {
    // The campaign's tournament of April.
    void (*runTournamentEvent)() = nullptr;
};
MonthStartServices& GetMonthStartServices();

// The month-start steps, each once, in their order.
void RunMonthStartUpdates();

// The food sell rate (8..14) and buy rate (1..7): set to 11 and 4 at a new
// game's first month and now and then in January, else each drifts by 0..2.
void UpdateMarketRates();

// UpdateCityMonthly for cities 1..47 in number order.
void RunCityDrift();
// One city's month: support, development, the month's marks, incited unrest.
void UpdateCityMonthly(int city);
void RaiseComputerCitySupport(int city);
void DriftCityDevelopment(int city);
// Tells the person's ruler whose incitement of the city has run out.
void ReportIncitementEnded(int ruler, int city);

// In January, the past year's typhoon, flood, locust and harvest marks of
// every city are cleared.
void ClearJanuaryCityEvents();

