/*
 * Tests what happens to weather, fire, units and food between the turns of a battle. The table
 * tests pass the random draw in and need no battlefield, while the others place one defender and
 * one attacker on a calm field, set cells, overlays or stores by hand and run a single phase.
 * Where a phase draws its own numbers, the tests accept a range or repeat the day. The last test
 * registers the phases and runs them through the day loop, which shows their order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "baselib/random.h"
#include "battle/battle_end.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/day_phases.h"
#include "battle_fixture.h"
#include "data/city_table.h"
#include "data/officer_table.h"

namespace {

constexpr int kD = 10;  // a defending unit on (5, 5)
constexpr int kA = 20;  // an attacking unit on (10, 10)

class DayPhaseTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        GetDayPhaseServices() = {};
        Deploy(kD, 1, 5, 5, 3000, {.training = 50, .morale = 60});
        Deploy(kA, 3, 10, 10, 3000, {.training = 50, .morale = 60});
        SetSideProvisions(1, 10000);
        SetSideProvisions(3, 10000);
        // A calm wind keeps a fire on its cell, so tests of spreading must set a wind themselves.
        SetWindDirection(WindCalm);
    }
    // Cells are stored row by row, 25 to a row: (12, 3) is index 12 + 75 = 87.
    static void Kind(int x, int y, int kind) { TerrainKindGrid[x + 25 * y] = static_cast<uint8_t>(kind); }
    static std::vector<int> BurningCells() {
        std::vector<int> cells;
        for (int i = 0; i < kBattleCellCount; ++i)
            if (CellOverlayFlags[i] & CellBurning) cells.push_back(i);
        return cells;
    }
};

TEST(WeatherDrawTest, TheChangeTablesByRegionAndYesterday) {
    struct {
        int region, yesterday;
        // Each place stands for one draw, a tenth of the chance. In the first row five draws give
        // 0, four give 1 and one gives 2.
        int weather[10];  // for the draws 0..9
    } cases[] = {
        {0, WeatherClear, {0, 0, 0, 0, 0, 1, 1, 1, 1, 2}},
        {0, WeatherHeavyRain, {1, 1, 2, 2, 2, 2, 2, 3, 3, 3}},
        {0, WeatherCloudy, {0, 0, 0, 1, 1, 1, 1, 2, 2, 3}},
        {1, WeatherClear, {0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},  // the northwest never rains after a clear day
        {2, WeatherHeavyRain, {2, 2, 2, 3, 3, 3, 3, 3, 3, 3}},
    };
    for (const auto& c : cases)
        for (int r = 0; r < 10; ++r)
            EXPECT_EQ(WeatherFromDraw(c.region, c.yesterday, r), c.weather[r])
                << c.region << " " << c.yesterday << " " << r;
    EXPECT_EQ(WeatherRegion(15), 1);
    EXPECT_EQ(WeatherRegion(45), 2);
    EXPECT_EQ(WeatherRegion(2), 0);
}

TEST(WeatherDrawTest, TheWindTurnsStepByStepAndWraps) {
    // From a south wind (1): two back is 7, one back 8, one on 2, two on 3.
    const int expected[10] = {7, 8, 8, 1, 1, 1, 2, 2, 3, WindCalm};
    for (int r = 0; r < 10; ++r) EXPECT_EQ(WindFromDraw(1, r), expected[r]) << r;
    // The turn wraps forwards as well: two on from 8 passes 1 and ends at 2, never at 9 or 0.
    EXPECT_EQ(WindFromDraw(8, 8), 2);
}

TEST_F(DayPhaseTest, TheFirstDayKeepsTheSetUpWeatherAndLaterDaysDraw) {
    SetPresetWeather(WeatherRain);
    SetPresetWind(5);
    BattleDayStart();
    EXPECT_EQ(GetWeather(), WeatherRain);
    EXPECT_EQ(GetWindDirection(), 5);
    // The preset is used up by the first day, so it cannot fix the weather of later days too.
    EXPECT_EQ(GetPresetWeather(), kBattleNone);
    EXPECT_TRUE(TestBattleDayFlag(FirstDayBegun));
    // A clear day in a normal city can never turn to heavy rain.
    SetWeather(WeatherClear);
    for (int day = 0; day < 40; ++day) {
        // The current weather serves as yesterday's, so it is set back to clear before each draw.
        // The highest result in the table for that row is 2, at draw 9.
        SetWeather(WeatherClear);
        EXPECT_LE(ChooseDayWeather(), WeatherRain);
    }
}

TEST_F(DayPhaseTest, RainPutsFiresOut) {
    for (int x = 0; x < 25; ++x) SetCellOverlay(x, 0, CellBurning);
    SetWeather(WeatherHeavyRain);
    ExtinguishByRain();
    EXPECT_TRUE(BurningCells().empty());
    // Lights all 25 * 24 = 600 cells, enough for the share that survives to be measured. The
    // bounds below come to 90 and 270 around an expected 180.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 25; ++x) SetCellOverlay(x, y, CellBurning);
    SetWeather(WeatherRain);
    ExtinguishByRain();
    int left = static_cast<int>(BurningCells().size());
    EXPECT_GT(left, 600 * 15 / 100);  // about 30 per cent survive
    EXPECT_LT(left, 600 * 45 / 100);
    SetWeather(WeatherCloudy);
    ExtinguishByRain();
    // Without rain the count must stay exactly as it was.
    EXPECT_EQ(static_cast<int>(BurningCells().size()), left);
}

TEST_F(DayPhaseTest, FireRunsDownwindAndLeavesItsCell) {
    // A south wind carries the fire north: to (12, 3), (13, 3) and (11, 3).
    int caught[3] = {};
    // Sixty separate days, each with one fresh fire, let all three cells downwind catch at least
    // once without fixing a seed.
    for (int day = 0; day < 60; ++day) {
        ClearAllOverlays();
        SetCellOverlay(12, 4, CellBurning);
        SetWindDirection(1);
        SpreadFire();
        EXPECT_FALSE(TestCellOverlay(12, 4, CellBurning));
        // Any burning cell outside row 3 and columns 11 to 13 fails, which rules out fire running
        // against the wind or further than one cell in a day.
        for (int cell : BurningCells()) {
            int x = cell % 25, y = cell / 25;
            ASSERT_EQ(y, 3) << x;
            ASSERT_GE(x, 11);
            ASSERT_LE(x, 13);
            ++caught[x - 11];
        }
    }
    for (int n : caught) EXPECT_GT(n, 0);  // plain ground catches at 60 per cent
    // Water (kind 5) never catches.
    ClearAllOverlays();
    Kind(12, 3, 5);
    Kind(11, 3, 5);
    Kind(13, 3, 5);
    SetCellOverlay(12, 4, CellBurning);
    // The wind is still 1 from the loop, so the fire tries the three water cells. An empty field
    // also shows that it left its own cell although nothing caught.
    SpreadFire();
    EXPECT_TRUE(BurningCells().empty());
}

TEST_F(DayPhaseTest, AFireThatStaysKillsAndWoundsAndOneThatArrivesOnlyWounds) {
    SetCellOverlay(5, 5, CellBurning);
    SetOfficerMorale(kD, 60);
    RunFirePhase();  // calm: the fire stays on the unit
    int soldiers = GetOfficerSoldiers(kD), wounded = GetUnitWounded(kD);
    // The wounded are still counted among the soldiers, so the men lost to the fight are the dead
    // and the wounded together. With 150 killed and 400 wounded, 2850 soldiers remain, 2450 of
    // them fit, and the loss is 550, between the bounds of 450 and 750.
    int lost = 3000 - (soldiers - wounded);
    EXPECT_GE(lost, 3000 * 15 / 100);
    EXPECT_LE(lost, 3000 * 25 / 100);
    EXPECT_LT(soldiers, 3000);  // some were killed
    EXPECT_GT(wounded, 0);      // and some wounded
    EXPECT_EQ(GetOfficerMorale(kD), 42);
    EXPECT_TRUE(TestCellOverlay(5, 5, CellBurning));
    // The phase must take its working mark off the cells again, or it would be taken for real on a
    // later day.
    EXPECT_FALSE(TestCellOverlay(5, 5, CellScratchMark));
    // A fire on the depot burns a fifth to two fifths of the attacker's food.
    SetCellOverlay(15, 15, CellProvisionsDepot | CellBurning);
    RunFirePhase();
    // From 10000, the bounds 6100 and 8000 stand for losses of 39 and 20 per cent.
    EXPECT_GE(GetSideProvisions(3), 6100);
    EXPECT_LE(GetSideProvisions(3), 8000);
    // Fire newly on the attacker's cell: troops / 15 wounded, nobody killed.
    ClearAllOverlays();
    SetCellOverlay(10, 11, CellBurning);
    SetWindDirection(1);
    // Catching is a matter of chance and the fire leaves its cell each time, so it is lit again
    // until the attacker's cell burns. The loop stops in that very round, which keeps the fire new
    // when the units are burned.
    while (!TestCellOverlay(10, 10, CellBurning)) {
        SetCellOverlay(10, 11, CellBurning);
        SpreadFire();
    }
    BurnUnitsInFire();
    EXPECT_EQ(GetOfficerSoldiers(kA), 3000);
    // 3000 / 15 = 200. The soldiers above stay at 3000 because the wounded remain in that number.
    EXPECT_EQ(GetUnitWounded(kA), 200);
    EXPECT_EQ(GetOfficerMorale(kA), 60);
}

TEST_F(DayPhaseTest, ArrivalsComeCloserAndWaitForRoom) {
    std::fill(std::begin(EntryZoneGrid), std::end(EntryZoneGrid), uint8_t{255});
    EntryZoneGrid[20 + 25 * 20] = 0;  // one cell of zone 0
    Deploy(21, 3, 0, 0, 1000);
    Deploy(22, 3, 0, 1, 1000);
    Deploy(23, 3, 0, 2, 1000);
    for (int o : {21, 22, 23}) {
        // PlaceUnitOnGrid is given no cell, so the unit is taken off the grid while it still has
        // its own, and only then is the cell cleared.
        PlaceUnitOnGrid(o, false);
        SetUnitCell(o, kBattleNone, kBattleNone);
        SetUnitEntryEdge(o, 0);
    }
    // Officer 21 has time left and only counts down. Officers 22 and 23 are both due today, but
    // the zone has one cell: 22 takes it, and 23 keeps his delay of 1 instead of dropping to 0
    // while off the map.
    SetUnitArrivalDelay(21, 3);
    SetUnitArrivalDelay(22, 1);
    SetUnitArrivalDelay(23, 1);
    RunArrivals();
    EXPECT_EQ(GetUnitArrivalDelay(21), 2);
    EXPECT_EQ(GetUnitArrivalDelay(22), 0);
    EXPECT_EQ(GetUnitX(22), 20);
    EXPECT_EQ(GetUnitY(22), 20);
    EXPECT_EQ(UnitAtCell(20, 20), 22);
    EXPECT_EQ(GetUnitArrivalDelay(23), 1);  // the zone is full
    EXPECT_FALSE(IsUnitOnMap(23));
}

TEST_F(DayPhaseTest, AFamousArrivalRalliesTheCamp) {
    std::fill(std::begin(EntryZoneGrid), std::end(EntryZoneGrid), uint8_t{255});
    EntryZoneGrid[20 + 25 * 20] = 0;
    Deploy(2, 3, 12, 12, 1000, {.war = 80, .morale = 50, .fame = 10000});  // the attacking ruler leads
    SetOfficerStatus(2, OfficerRuler);
    Deploy(21, 3, 0, 0, 13000, {.morale = 50, .fame = 6000});
    PlaceUnitOnGrid(21, false);
    SetUnitCell(21, kBattleNone, kBattleNone);
    SetUnitEntryEdge(21, 0);
    SetUnitArrivalDelay(21, 1);
    SetOfficerMorale(kA, 60);
    SetOfficerMorale(kD, 60);
    RunArrivals();
    // The gain is 20 + 16 = 36, from the fame and war of the leading ruler. The newcomer's own
    // fame of 6000 would give 12 in the first term.
    int gain = 10000 / 500 + 80 / 5;
    EXPECT_EQ(GetOfficerMorale(kA), 60 + gain);
    EXPECT_EQ(GetOfficerMorale(2), 50 + gain);
    EXPECT_EQ(GetOfficerMorale(21), 50 + gain);
    EXPECT_EQ(GetOfficerMorale(kD), 60);
}

TEST_F(DayPhaseTest, TheDailyRefreshHungerAndDesertion) {
    SetOfficerFormation(kA, 1);
    SetUnitMoves(kA, 0);
    SetUnitStamina(kA, 50);
    SetOfficerInjury(kA, 3);
    MarkUnitActed(kA);
    SetOfficerMorale(kD, 10);  // deserters: 15..24 per cent of the troops
    RefreshUnitsForDay();
    EXPECT_EQ(GetUnitMoves(kA), GetUnitDailyMoves(kA));
    EXPECT_EQ(GetUnitStamina(kA), 57);
    EXPECT_FALSE(HasUnitActed(kA));
    // Between 450 and 720 men desert, so 2280 to 2550 are left.
    EXPECT_GE(GetUnitTroops(kD), 3000 - 3000 * 24 / 100);
    EXPECT_LE(GetUnitTroops(kD), 3000 - 3000 * 15 / 100);
    SetSideProvisions(1, 0);
    // Set again so that the loss from hunger is measured from a known 80. The attacker's side
    // still has food, and his morale must not move.
    SetOfficerMorale(kD, 80);
    ApplyHunger();
    EXPECT_GE(GetOfficerMorale(kD), 80 - 30);
    EXPECT_LE(GetOfficerMorale(kD), 80 - 15);
    EXPECT_EQ(GetOfficerMorale(kA), 60);
}

TEST_F(DayPhaseTest, TheDaysFoodAndTheLostDepot) {
    SetSideProvisions(1, 100);
    SetSideProvisions(3, 10);
    // The depot is recorded twice, as a cell and as an overlay on the grid, and losing it must
    // clear both.
    SetProvisionsDepotCell(15, 15);
    SetCellOverlay(15, 15, CellProvisionsDepot);
    UseDayProvisions();
    EXPECT_EQ(GetSideProvisions(1), 100 - (3000 / 200 + 1));
    // A day's food for 3000 men is 16, more than the 10 in store. The store stops at 0 and does
    // not go negative.
    EXPECT_EQ(GetSideProvisions(3), 0);
    EXPECT_FALSE(TestCellOverlay(15, 15, CellProvisionsDepot));
    EXPECT_EQ(GetProvisionsDepotCell().x, kBattleNone);
}

TEST_F(DayPhaseTest, RecoveryFromConfusionMireAndWounds) {
    SetOfficerTraining(kD, 100);
    // 120 * 120 / 140 is 102, so after the cap recovery is certain and the test needs no seed.
    SetOfficerMorale(kD, 100);  // (20 + 100)^2 / 140 caps at 100
    SetUnitConfused(kD);
    SetUnitMired(kD);  // on plain ground: freed at once
    SetUnitWounded(kD, 2000);
    Kind(5, 5, 8);
    RecoverUnits();
    EXPECT_FALSE(IsUnitConfused(kD));
    EXPECT_FALSE(IsUnitMired(kD));
    EXPECT_EQ(GetUnitWounded(kD), 1500);  // at least 500 come back
    // A castle the attacker has taken heals the attacker but not the defender.
    Kind(10, 10, 7);
    Kind(5, 5, 7);
    SetCastleId(1, 1);
    SetCastleCell(1, 10, 10);
    MarkCastleTaken(1);
    SetCastleId(2, 2);
    SetCastleCell(2, 5, 5);
    MarkCastleTaken(2);
    // With 300 wounded, fewer than the 500 that came back above, the count must end at 0 and not
    // below.
    SetUnitWounded(kA, 300);
    RecoverUnits();
    EXPECT_EQ(GetUnitWounded(kA), 0);
    EXPECT_EQ(GetUnitWounded(kD), 1500);
}

TEST_F(DayPhaseTest, ADayOfTheLoopRunsBothPhases) {
    RegisterBattleDayPhases();
    // Cleared after the registration, so that it stays empty and no side moves during the day.
    GetBattleDayServices().sideTurn = nullptr;
    SetBattleDay(29);
    // Clear weather and a calm wind keep the fire alight on the defender's cell until it burns
    // him.
    SetPresetWeather(WeatherClear);
    SetPresetWind(WindCalm);
    SetCellOverlay(5, 5, CellBurning);
    SetCityPopulation(2, 40000);
    // Taken before the loop. The check below uses the troops left after the fire, so the fire must
    // come before the meal: with 2400 men left the camp eats 13, not the 16 it would need for
    // 3000. It also shows that just one day was run.
    int food = GetSideProvisions(1);
    EXPECT_EQ(RunBattleDayLoop(), 1);
    EXPECT_EQ(GetBattleEndReason(), EndDefenceHeld);
    EXPECT_LT(GetUnitTroops(kD), 3000);                   // the fire burned the defender
    EXPECT_EQ(GetSideProvisions(1), food - (GetUnitTroops(kD) / 200 + 1));  // and the camp ate
    // These services are shared and DayPhaseTest's own SetUp does not empty them, so the
    // registered phases would otherwise stay for later tests.
    GetBattleDayServices() = {};
}

}  // namespace
