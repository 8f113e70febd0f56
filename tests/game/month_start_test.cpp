// The month start: the calendar, the steps in their order (season events in
// the first month of each season, New Year and the yearly goals in month 1,
// the historical events last), then the turn order, the month seed and the
// officer links; skipped once after a load.
#include <gtest/gtest.h>

#include "data/city_rules.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "game/game_loop.h"
#include "game_fixture.h"

namespace {

using Steps = std::vector<std::string>;

class MonthStart : public GameTest {};

TEST_F(MonthStart, CalendarAndStepsFollowTheMonth) {
    // The first three values are set before AdvanceMonth, the next three are expected after it.
    // Seasons count from 0 and change on entering months 1, 4, 7 and 10, so the rows cover each
    // change and some months within a season.
    struct Case {
        int month, year, season;
        int nextMonth, nextYear, nextSeason;
        Steps steps;
    };
    const Steps plain = {"info1", "updates", "ruler-events", "history"};
    const Steps seasonStart = {"info1", "updates", "ruler-events", "season-events", "history"};
    const Case cases[] = {
        {12, 190, 3, 1, 191, 0,
         {"info1", "updates", "ruler-events", "season-events", "new-year", "yearly-goals", "history"}},
        {3, 190, 0, 4, 190, 1, seasonStart},
        {6, 190, 1, 7, 190, 2, seasonStart},
        {9, 190, 2, 10, 190, 3, seasonStart},
        {1, 191, 0, 2, 191, 0, plain},
        {4, 191, 1, 5, 191, 1, plain},
        {11, 191, 3, 12, 191, 3, plain},
    };
    for (const Case& c : cases) {
        SetMonth(c.month);
        SetYear(c.year);
        SetSeason(c.season);
        // The count runs on from case to case, so just its growth by one is checked.
        const int played = GetMonthCount();
        Log().clear();
        AdvanceMonth();
        EXPECT_EQ(GetMonth(), c.nextMonth) << "from month " << c.month;
        EXPECT_EQ(GetYear(), c.nextYear) << "from month " << c.month;
        EXPECT_EQ(GetSeason(), c.nextSeason) << "from month " << c.month;
        EXPECT_EQ(GetMonthCount(), played + 1);
        EXPECT_EQ(Log(), c.steps) << "from month " << c.month;
    }
}

TEST_F(MonthStart, TurnOrderSeedAndLinksFollowTheCalendarAndTheNoticesComeLast) {
    MakeThreeRulers();
    SetSystemFlag(SystemFreshStart);
    SetMonth(5);
    SetMonthSeed(12345);
    std::vector<int> months;
    // Replaces the fixture's recorder to note the month as well: "remaining-time 6" after a start
    // in month 5 shows that the notice runs once the calendar has moved on.
    GetMonthSteps().announceRemainingTime = [] { Note("remaining-time " + std::to_string(GetMonth())); };
    RunMonthStart();
    EXPECT_EQ(GetMonth(), 6);
    EXPECT_FALSE(TestSystemFlag(SystemFreshStart));
    EXPECT_NE(GetMonthSeed(), 12345u);
    std::vector<int> order;
    // 255 ends the turn order. The rulers are sorted before comparing, so the test asks that each
    // has one turn, not in which place.
    for (int i = 0; i < 22 && GameState.turnOrder[i] != 255; ++i) order.push_back(GameState.turnOrder[i]);
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    const Steps expected = {"info1", "updates", "ruler-events", "history", "remaining-time 6", "aids"};
    EXPECT_EQ(Log(), expected);
}

TEST_F(MonthStart, ALoadedGameSkipsTheMonthStartOnce) {
    MakeThreeRulers();
    SetTurnOrder({3, 1, 2});
    SetMonth(8);
    SetYear(195);
    SetMonthSeed(777);
    // With this flag set the calendar, seed and turn order stay as loaded, and the empty log shows
    // that the notices are skipped too.
    SetSystemFlag(SystemResumedGame);
    RunMonthStart();
    EXPECT_EQ(GetMonth(), 8);
    EXPECT_EQ(GetYear(), 195);
    EXPECT_EQ(GetMonthSeed(), 777u);
    EXPECT_EQ(GameState.turnOrder[0], 3);
    EXPECT_TRUE(Log().empty());
}

TEST_F(MonthStart, AVacantCityTakesItsHeadOfficersRulerAsAnyChangeOfHands) {
    MakeThreeRulers();
    // Officers 10 and 11 of ruler 2 still serve in city 5, which has no ruler.
    MakeServing(10, 2, 5);
    // Officer 11 is in city 5's list, but his own record is then made to say governor and city 9.
    // The rebuild must go by the list: he returns to city 5 and officer 10 becomes governor. Free
    // officer 12 is set astray the same way.
    MakeServing(11, 2, 5);
    SetOfficerGovernor(11);
    SetOfficerCity(11, 9);
    MakeFree(12, 5);
    SetOfficerCity(12, 30);
    UnlinkRulerCity(2, 5);
    SetCityRuler(5, 255);
    // Static, so that the hook's lambda can reach it without a capture; it therefore outlives the
    // test and is cleared first.
    static std::vector<int> repainted;
    repainted.clear();
    GetWorldHooks().updateCityFlag = [](int city) { repainted.push_back(city); };
    RebuildOfficerLinks();
    EXPECT_EQ(GetCityRuler(5), 2);
    // City 2 from MakeThreeRulers and now city 5.
    EXPECT_EQ(CountRulerCities(2), 2) << "the city joins its ruler's chain";
    // The exact list also shows that the flag is repainted once and for no other city.
    EXPECT_EQ(repainted, std::vector<int>{5});
    EXPECT_TRUE(IsOfficerGovernor(10));
    EXPECT_FALSE(IsOfficerGovernor(11));
    EXPECT_EQ(GetOfficerCity(11), 5);
    EXPECT_EQ(GetOfficerCity(12), 5);
    EXPECT_EQ(GetOfficerRuler(12), 255) << "a free officer's ruler is not touched";
    EXPECT_TRUE(WorldIsConsistent());
}

}  // namespace
