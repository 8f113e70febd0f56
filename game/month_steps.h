// The steps of the month start, the turns and the month end that later
// parts of the game fill in: the world update, the monthly, seasonal and
// yearly events, the end conditions and their hints, the info panel and
// the title screen. Each is one entry here, called in its place by the main
// loop and the rulers' turns; an entry left empty does nothing.
//
// Declared here:
//   MonthSteps, GetMonthSteps, RunMonthStep
#pragma once

struct MonthSteps {
    // The title screen and its start menu.
    void (*runTitleScreen)() = nullptr;
    // Part 1, 2 or 3 of the info panel: the date, the ruler, the city.
    void (*showInfoPanel)(int part) = nullptr;
    // The info panel's city part with the given city.
    void (*showInfoPanelCity)(int city) = nullptr;
    // The month start, in its order.
    void (*runMonthStartUpdates)() = nullptr;
    void (*runRulerMonthlyEvents)() = nullptr;
    void (*runSeasonEvents)() = nullptr;
    void (*runNewYear)() = nullptr;
    void (*runYearlyGoals)() = nullptr;
    void (*runHistoricalEvents)() = nullptr;
    void (*announceRemainingTime)() = nullptr;
    void (*runEndConditionAids)() = nullptr;
    // The month-end check of the end conditions.
    void (*checkEndConditions)() = nullptr;
    // A person's turn opens with the hint of the ruler's end conditions.
    void (*giveEndConditionHint)(int ruler) = nullptr;
};

MonthSteps& GetMonthSteps();
// Calls the step when it is there.
inline void RunMonthStep(void (*step)()) {
    if (step != nullptr) step();
}
