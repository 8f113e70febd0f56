/*
 * Holds the one shared MonthSteps table, created empty on first use.
 */
#include "game/month_steps.h"

MonthSteps& GetMonthSteps() {
    static MonthSteps steps;
    return steps;
}
