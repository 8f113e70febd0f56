/*
 * Runs tactics, the computer's choices and the aftermath with the battle hooks registered, and
 * checks what they do to tomorrow's weather, fires, duel relief, a city's unrest and a ruler's
 * death. SetUp clears the tactic hooks before it registers the battle's own, since the other order
 * would wipe them, and TearDown clears them again. Tests that hang on a draw go through many fixed
 * seeds, so outcomes can vary within a run yet stay the same from run to run.
 */
#include <gtest/gtest.h>

#include <string>

#include "baselib/random.h"
#include "battle/battle_aftermath.h"
#include "battle/battle_ai.h"
#include "battle/battle_hooks.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/fire_weather_terrain.h"
#include "battle/castle_tactics.h"
#include "battle/tactics.h"
#include "battle_fixture.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "data/world_hooks.h"

namespace {

constexpr int kCaster = 20;  // attacking side 3 on (5, 5)
constexpr int kEnemy = 10;   // defending side 1 on (6, 5)

class BattleHooksTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        GetTacticServices() = {};
        GetTacticHooks() = {};
        RegisterBattleHooks();
        Deploy(kCaster, 3, 5, 5, 5000, {.war = 60});
        Deploy(kEnemy, 1, 6, 5, 5000, {.war = 60});
        SetUnitStamina(kCaster, 100);
        SetUnitStamina(kEnemy, 100);
    }
    void TearDown() override { GetTacticHooks() = {}; }

    // Static, so that the speak callback, which captures nothing, can fill it.
    static inline std::string spoken[2];
};

TEST_F(BattleHooksTest, TheForecastTellsTomorrowsDrawInTheGamesOwnWords) {
    GetTacticServices().speak = [](int message, int, int, const char* s0, const char* s1) {
        if (message != 35008) return;  // the forecast's words
        spoken[0] = s0;
        spoken[1] = s1;
    };
    // Shift-JIS, as every text the game shows.
    const char* const weathers[4] = {"\x90\xb0\x82\xea", "\x93\xdc", "\x89J", "\x8d\x8b\x89J"};
    // Both tables are indexed by the preset value, so their order is part of the test. The k in
    // \x96k is a byte of the text, and it ends the escape because it is no hex digit.
    const char* const winds[9] = {"\x96\xb3\x95\x97", "\x93\xec",         "\x93\xec\x90\xbc",
                                  "\x90\xbc",         "\x96k\x90\xbc",    "\x96k",
                                  "\x96k\x93\x8c",    "\x93\x8c",         "\x93\xec\x93\x8c"};
    bool seenWeather[4] = {}, seenWind[9] = {};
    for (uint32_t seed = 0; seed < 300; ++seed) {
        SetRandomSeed(seed);
        // Cleared, so that what is read afterwards was drawn by this forecast and not by the one
        // before.
        SetPresetWeather(kBattleNone);
        SetPresetWind(kBattleNone);
        SetUnitStamina(kCaster, 100);
        spoken[0] = spoken[1] = "";
        RunDivinationOutcome(kCaster, DivineForecast);
        // The day phases' own draws, kept for tomorrow's day start.
        const int weather = GetPresetWeather(), wind = GetPresetWind();
        // ASSERT and not EXPECT, because the values index the tables next.
        ASSERT_TRUE(weather >= 0 && weather <= 3);
        ASSERT_TRUE(wind >= 0 && wind <= 8);
        EXPECT_EQ(spoken[0], weathers[weather]);
        EXPECT_EQ(spoken[1], winds[wind]);
        seenWeather[weather] = true;
        seenWind[wind] = true;
    }
    // The draws vary: the weather turns and the wind goes round.
    EXPECT_GT(int{seenWeather[0]} + seenWeather[1] + seenWeather[2] + seenWeather[3], 1);
    int winds_seen = 0;
    for (bool w : seenWind) winds_seen += w ? 1 : 0;
    EXPECT_GT(winds_seen, 3);
}

TEST_F(BattleHooksTest, RainCalledByATacticPutsTheFiresOut) {
    for (uint32_t seed = 0; seed < 20; ++seed) {
        SetRandomSeed(seed);
        SetWeather(WeatherClear);
        SetCellOverlay(2, 2, CellBurning);
        SetCellOverlay(9, 7, CellBurning);
        SetUnitStamina(kCaster, 100);
        ExecuteWeatherChange(kCaster, WeatherHeavyRain);
        // The attempt may fail, so both outcomes are accepted: the fires, lit at two places well
        // apart, go out if the rain came and burn on if it did not.
        const bool changed = GetWeather() == WeatherHeavyRain;
        EXPECT_EQ(TestCellOverlay(2, 2, CellBurning), !changed);
        EXPECT_EQ(TestCellOverlay(9, 7, CellBurning), !changed);
    }
}

TEST_F(BattleHooksTest, AReliefOfficerIsOneWhoWouldTakeTheDuelUp) {
    // Below the challenger's war, but well rested: he takes it up by the
    // acceptance rule, though not by war and stamina alone.
    constexpr int kNear = 11, kDevoted = 12;
    Deploy(kNear, 1, 6, 6, 5000, {.war = 55});
    Deploy(kDevoted, 1, 6, 4, 5000, {.war = 90});
    SetOfficerDevoted(kDevoted);
    SetUnitStamina(kNear, 100);
    SetUnitStamina(kDevoted, 100);
    SetDifficulty(1);
    // Both candidates stand next to the challenged officer. Difficulty 1 passes over the devoted
    // one in spite of his war of 90; difficulty 0 picks him all the same.
    EXPECT_EQ(FindDuelRelief(kCaster, kEnemy), kNear);
    SetDifficulty(0);
    EXPECT_EQ(FindDuelRelief(kCaster, kEnemy), kDevoted);
}

TEST_F(BattleHooksTest, TheComputerIncitesTheCitysPeopleAsAPersonWould) {
    // Side 3 attacks city 2, whose people are stirred up.
    SetCityUnrestMonths(2, 3);
    SetOfficerExperience(kCaster, 0);
    // Tried first, while the unrest is still there, so that the refusal comes from the side and
    // not from a city at peace.
    EXPECT_EQ(TryComputerIncitement(kEnemy), 0);  // a defender cannot
    EXPECT_EQ(TryComputerIncitement(kCaster), 1);
    EXPECT_EQ(GetCityUnrestMonths(2), 0);
    EXPECT_EQ(GetOfficerExperience(kCaster), 200);
    EXPECT_EQ(TryComputerIncitement(kCaster), 0);  // the unrest is spent
}

TEST_F(BattleHooksTest, AnExecutedRulerDiesAsEveryRulerDoes) {
    // Ruler 1 has lost his only city and, taken by side 3, will not serve.
    static int died = 0, replaced = 0;
    GetWorldHooks().rulerOfficerDied = [](int officer) { died = officer; };
    GetWorldHooks().targetOfficerDied = [](int officer) { replaced = officer; };
    ChangeCityRuler(2, 2);
    SetOfficerDuty(1, 15);
    SetOfficerAmbition(1, 31);
    // He has no unit in this battle; being among side 3's captives is enough for DecideCaptives to
    // judge him.
    AddSideCaptive(3, 1);
    DecideCaptives();
    EXPECT_EQ(died, 1);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(GetOfficerStatus(1), OfficerDead);
    // TearDown leaves the world hooks alone, so they are cleared here.
    GetWorldHooks() = {};
}

}  // namespace
