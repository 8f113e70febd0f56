/*
 * Carries out the tactics themselves and checks what they leave behind: burning cells, wounds,
 * troops, stamina, experience and the notice given. A test calls an Execute or Run function
 * directly, so the availability checks do not stand in the way, and then reads the battle state.
 * The notice and the rain hook report through variables at namespace scope. Where luck decides,
 * tests sweep seeds or days and either demand the same result from each or require that both
 * outcomes turn up.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "baselib/random.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/defeat.h"
#include "battle/fire_weather_terrain.h"
#include "battle/castle_tactics.h"
#include "battle/tactic_choice.h"
#include "battle/tactics.h"
#include "battle/troop_tactics.h"
#include "tactic_fixture.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/officer_table.h"

namespace {

// Holds the pointer last passed to the notice service. Tests compare it with kFailedText and
// kSucceededText by address, not by letters, so the tactics must pass those very constants.
const char* LastNotice = nullptr;
int Rains = 0;

// Adds a recording notice service to the tactic fixture. The base SetUp has to run first, because
// it resets the services and hooks to empty and would wipe the recorder. The same reset drops any
// hook that an earlier test installed.
class TacticRunTest : public TacticTest {
protected:
    void SetUp() override {
        TacticTest::SetUp();
        LastNotice = nullptr;
        Rains = 0;
        GetTacticServices().notice = [](const char* format, int) { LastNotice = format; };
    }
};

TEST_F(TacticRunTest, FireOnAnEmptyCellAlwaysCatches) {
    Move(kEnemy, 10, 10);
    SetOfficerExperience(kCaster, 0);
    EXPECT_EQ(ExecuteFire(kCaster, 5, 4), 1);
    EXPECT_TRUE(Burning(5, 4));
    EXPECT_EQ(GetOfficerExperience(kCaster), 25);
    // A target of kBattleNone is refused with 0, while a fire that was carried out answers 1.
    EXPECT_EQ(ExecuteFire(kCaster, kBattleNone, kBattleNone), 0);
}

TEST_F(TacticRunTest, FireOnARattanUnitCannotFailTheRoll) {
    LearnOfficerTactic(kEnemy, SkillRattanArmour);
    // With no intelligence an ordinary roll would have poor odds, so a catch on all ten seeds must
    // come from the rattan.
    SetOfficerIntelligence(kCaster, 0);
    SetOfficerExperience(kCaster, 0);
    for (uint32_t seed = 0; seed < 10; ++seed) {
        SetRandomSeed(seed);
        ClearCellOverlay(6, 5, CellBurning);
        SetUnitWounded(kEnemy, 0);
        ExecuteFire(kCaster, 6, 5);
        EXPECT_TRUE(Burning(6, 5));
        // Rattan burns double: 5000 / 15 * 2 wounded.
        EXPECT_EQ(GetUnitWounded(kEnemy), 666);
    }
}

TEST_F(TacticRunTest, AUnitLeftWithoutFightingTroopsByFireIsDefeated) {
    SetOfficerSoldiers(kEnemy, 60);
    // A unit without formation is sure to catch fire, so no seed has to be chosen.
    SetOfficerFormation(kEnemy, 0);
    EXPECT_EQ(ExecuteFire(kCaster, 6, 5), 1);
    EXPECT_TRUE(Burning(6, 5));
    // The empty cell shows that the defeat also took the unit off the grid, not just its troops.
    EXPECT_EQ(UnitAtCell(6, 5), kBattleNone);
}

TEST_F(TacticRunTest, ASpecialFireThatCatchesNobodyFails) {
    Move(kEnemy, 20, 20);
    EXPECT_EQ(RunFireWall(kCaster, 5, 2, false), 1);
    EXPECT_TRUE(Burning(5, 3));
    // Failure is judged by whether a unit was caught: the wall burns, the call answers 1 and 30
    // stamina is spent, yet the failed text is given.
    EXPECT_EQ(LastNotice, kFailedText);
    EXPECT_EQ(GetUnitStamina(kCaster), 70);
    // The old notice must go, or the check for no notice at the end would see the text of the
    // first run.
    LastNotice = nullptr;
    Move(kEnemy, 5, 4);
    SetOfficerFormation(kEnemy, 0);
    // Puts out the first wall so that the second one is laid on unburnt cells.
    ClearOverlayEverywhere(CellBurning);
    EXPECT_EQ(RunFireWall(kCaster, 5, 2, false), 1);
    EXPECT_GT(GetUnitWounded(kEnemy), 0);
    EXPECT_EQ(LastNotice, nullptr);
}

TEST_F(TacticRunTest, TheFireWallRunsStraightToItsTarget) {
    // From (5, 5) to (5, 3) the line covers (5, 4) and (5, 3); the caster's own cell stays out of
    // it.
    MarkFireLine(kCaster, 5, 3);
    EXPECT_TRUE(Marked(5, 4));
    EXPECT_TRUE(Marked(5, 3));
    EXPECT_FALSE(Marked(5, 5));
    int marks = 0;
    for (int i = 0; i < kBattleCellCount; ++i) marks += CellOverlayFlags[i] & CellTacticMark ? 1 : 0;
    EXPECT_EQ(marks, 2);
    // A diagonal target: a staircase of four cells that never leaves the box.
    ClearOverlayEverywhere(CellTacticMark);
    MarkFireLine(kCaster, 7, 7);
    for (int i = 0; i < kBattleCellCount; ++i) {
        if ((CellOverlayFlags[i] & CellTacticMark) == 0) continue;
        // The grid is stored row by row, 25 cells to a row, so index 182 is column 182 % 25 = 7
        // and row 182 / 25 = 7.
        EXPECT_GE(i % 25, 5);
        EXPECT_LE(i % 25, 7);
        EXPECT_GE(i / 25, 5);
        EXPECT_LE(i / 25, 7);
        ++marks;
    }
    // The counter still holds the 2 of the straight line. Going from (5, 5) to (7, 7) takes two
    // steps across and two down, which adds 4.
    EXPECT_EQ(marks, 2 + 4);
    EXPECT_TRUE(Marked(7, 7));
}

TEST_F(TacticRunTest, TheSerpentPathComesBackOntoTheMap) {
    // Facing up next to the left edge the path leaves the map at its 17th
    // step and comes back at its 19th and 22nd.
    MarkSerpentPath(1, 20, 0);
    EXPECT_TRUE(Marked(1, 19));
    EXPECT_TRUE(Marked(0, 16));
    EXPECT_TRUE(Marked(0, 17));
    EXPECT_TRUE(Marked(0, 18));
    EXPECT_FALSE(Marked(1, 20));
    int marks = 0;
    for (int i = 0; i < kBattleCellCount; ++i) marks += CellOverlayFlags[i] & CellTacticMark ? 1 : 0;
    // Steps that fall outside the map leave no mark, so fewer than the path's 22 cells are
    // counted.
    EXPECT_LT(marks, 22);
}

TEST_F(TacticRunTest, MarkedCellsBurnByTheirKinds) {
    // A meteor's area over wood, grass, a river, rock and a castle.
    Kind(10, 10, 3);
    Kind(11, 10, 5);
    Kind(12, 10, 9);
    Kind(10, 11, 7);
    Kind(10, 12, 15);
    Move(kEnemy, 10, 11);
    SetOfficerFormation(kEnemy, 0);  // no formation: the fire is sure
    // Marks everything from 0 to 3 steps around (10, 10). The cell (14, 10), 4 steps away, is the
    // first one outside on that row.
    MarkCellsInDistance(10, 10, 0, 3);
    BurnMarkedCells(kCaster);
    EXPECT_TRUE(Burning(10, 10));
    EXPECT_TRUE(Burning(9, 10));
    EXPECT_FALSE(Burning(11, 10));  // water
    EXPECT_FALSE(Burning(12, 10));  // impassable rock never burns
    EXPECT_FALSE(Burning(10, 12));
    EXPECT_TRUE(Burning(10, 11));
    // An ordinary unit takes a fifteenth of its soldiers as wounded, 5000 / 15 = 333, without the
    // doubling for rattan.
    EXPECT_EQ(GetUnitWounded(kEnemy), 5000 / 15);
    EXPECT_FALSE(Burning(14, 10));  // outside the area
    // The scratch flag may not outlast the burning on any cell, so the whole grid is looked
    // through.
    for (int i = 0; i < kBattleCellCount; ++i) EXPECT_EQ(CellOverlayFlags[i] & CellScratchMark, 0);
}

TEST_F(TacticRunTest, FloodSparesTheWaterGodAndTakesSmallUnitsWhole) {
    constexpr int kSmall = 11, kBlessed = 12;
    Deploy(kSmall, 1, 5, 7, 1500);
    Deploy(kBlessed, 1, 4, 6, 4000);
    LearnOfficerTactic(kBlessed, SkillWaterGod);
    SetOfficerExperience(kCaster, 0);
    // Target lists are officer numbers closed by 0xFFFF; without that end mark the tactic would
    // read past the array.
    uint16_t targets[] = {kSmall, kBlessed, 0xFFFF};
    EXPECT_EQ(ExecuteFlood(kCaster, targets), 1);
    EXPECT_EQ(GetOfficerSoldiers(kBlessed), 4000);
    EXPECT_NE(GetOfficerUnit(kSmall), GetOfficerUnit(kCaster));
    EXPECT_GE(GetOfficerExperience(kCaster), 150);
    // The flood costs 50 stamina.
    EXPECT_EQ(GetUnitStamina(kCaster), 50);
}

TEST_F(TacticRunTest, AFloodThatHitsNobodyFailsAndHoldsNobodyUpWhenComputed) {
    LearnOfficerTactic(kEnemy, SkillWaterGod);
    uint16_t targets[] = {kEnemy, 0xFFFF};
    SetOfficerExperience(kCaster, 0);
    EXPECT_EQ(ExecuteFlood(kCaster, targets), 1);
    EXPECT_EQ(LastNotice, kFailedText);
    EXPECT_EQ(GetOfficerExperience(kCaster), 0);
    SetBattleUnseen(1);
    // In an unseen battle the answer tells whether anyone was hit: 0 while the water god protects
    // the only target, and 1 below once the skill is forgotten. On screen the same miss answered 1
    // and gave the failed text.
    EXPECT_EQ(ExecuteFlood(kCaster, targets), 0);
    ForgetOfficerTactic(kEnemy, SkillWaterGod);
    EXPECT_EQ(ExecuteFlood(kCaster, targets), 1);
    // The unseen switch is global battle state, so it is put back for whatever runs next.
    SetBattleUnseen(0);
}

TEST_F(TacticRunTest, RockfallDamageByTheCitysDefence) {
    SetCityDefence(2, 300);
    // With the defence at 300 the blow is 8 per cent of the troops plus a fifteenth: 400 + 333 =
    // 733, which leaves 4267 of 5000.
    EXPECT_EQ(RockfallDamage(kCaster, kEnemy), 5000 * 8 / 100 + 5000 / 15);
    SetOfficerExperience(kCaster, 0);
    EXPECT_EQ(ExecuteRockfall(kCaster, kEnemy), 1);
    EXPECT_EQ(GetUnitTroops(kEnemy), 5000 - 400 - 333);
    EXPECT_EQ(GetOfficerExperience(kCaster), 200);
}

TEST_F(TacticRunTest, RainPrayerPutsOutFiresThroughTheDayPhase) {
    GetTacticHooks().extinguishByRain = [] { ++Rains; };
    int rained = 0, failed = 0;
    for (uint32_t seed = 0; seed < 40; ++seed) {
        SetRandomSeed(seed);
        // The weather has to be clear again before each prayer, since the weather afterwards is
        // what tells success from failure.
        SetWeather(WeatherClear);
        SetUnitStamina(kCaster, 100);
        ExecuteRainPrayer(kCaster);
        // The 20 stamina is paid whether or not the rain comes.
        EXPECT_EQ(GetUnitStamina(kCaster), 80);
        if (GetWeather() == WeatherClear) {
            ++failed;
            EXPECT_EQ(LastNotice, kFailedText);
        } else {
            ++rained;
            EXPECT_EQ(LastNotice, kSucceededText);
        }
    }
    // Each success must put out the fires once, and a failed prayer must not do so at all.
    EXPECT_EQ(Rains, rained);
    EXPECT_GT(failed, 0);
    EXPECT_GT(rained, 0);
}

TEST_F(TacticRunTest, AVolleyEmptiedByTheReturnShotEndsAtOnce) {
    constexpr int kArcher = 11;
    Deploy(kArcher, 1, 5, 4, 20000, {.war = 90, .training = 100, .morale = 100});
    SetOfficerFormation(kArcher, 1);
    LearnOfficerTactic(kArcher, SkillReturnFire);
    // One soldier is all the caster has, so the archer's return shot is enough to empty him. The
    // archer stands first in the list, ahead of the second target.
    SetOfficerSoldiers(kCaster, 1);
    uint16_t units[] = {kArcher, kEnemy, 0xFFFF};
    EXPECT_EQ(ExecuteVolley(kCaster, units), 1);
    EXPECT_NE(GetOfficerUnit(kCaster), GetOfficerUnit(kArcher));
    // A defeated caster may no longer have a unit, so that is asked before his troops are read.
    EXPECT_FALSE(HasBattleUnit(kCaster) && GetUnitTroops(kCaster) > 0);
}

TEST_F(TacticRunTest, FuryStrikesEveryEnemyBeforeAnyStrikesBack) {
    constexpr int kSecond = 11;
    Deploy(kSecond, 1, 5, 4, 5000);
    SetOfficerFormation(kSecond, 1);
    LearnOfficerTactic(kCaster, SkillFury);
    ASSERT_EQ(CanUseFury(kCaster), 1);
    int facing = GetUnitFacing(kCaster);
    EXPECT_EQ(ExecuteFury(kCaster), 1);
    EXPECT_LT(GetUnitTroops(kEnemy), 5000);
    EXPECT_LT(GetUnitTroops(kSecond), 5000);
    EXPECT_LT(GetUnitTroops(kCaster), 5000);
    // The two enemies stand on different sides of the caster, yet he must end up facing the way he
    // did before the strikes.
    EXPECT_EQ(GetUnitFacing(kCaster), facing);
    EXPECT_EQ(GetUnitStamina(kCaster), 70);
}

TEST_F(TacticRunTest, TheForecastStoresTomorrowsWeather) {
    GetTacticHooks().drawWeather = [] { return 3; };
    GetTacticHooks().drawWind = [] { return 5; };
    // Nothing is preset at first, so the values found afterwards must come from the two hooks
    // above.
    SetPresetWeather(kBattleNone);
    SetPresetWind(kBattleNone);
    RunDivinationOutcome(kCaster, DivineForecast);
    EXPECT_EQ(GetPresetWeather(), 3);
    EXPECT_EQ(GetPresetWind(), 5);
    EXPECT_EQ(GetUnitStamina(kCaster), 50);
    // Without a target an outcome gives the forecast: no comrade to raise.
    SetPresetWeather(1);
    int war = GetOfficerBaseWar(kCaster);
    RunDivinationOutcome(kCaster, DivineAbility);
    EXPECT_EQ(GetOfficerBaseWar(kCaster), war);
    // The weather preset to 1 stands, although the hook would have drawn 3.
    EXPECT_EQ(GetPresetWeather(), 1);
}

TEST_F(TacticRunTest, AComputerDivinerRedrawsFireInTheRain) {
    SetWeather(WeatherRain);
    // Both fire outcomes must stay away over 200 seeds, as a single seed might miss them by luck.
    for (uint32_t seed = 0; seed < 200; ++seed) {
        SetRandomSeed(seed);
        int n = ChooseDivinationOutcome(kCaster);
        EXPECT_NE(n, DivineFire);
        EXPECT_NE(n, DivineCastleFire);
    }
}

TEST_F(TacticRunTest, LightningStrikesOnlyEnemiesInReach) {
    constexpr int kFar = 11, kComrade = 21;
    // Four steps from the caster, this enemy is out of reach; the one on (6, 5) is next to him.
    Deploy(kFar, 1, 9, 5, 5000);
    Deploy(kComrade, 3, 5, 6, 5000);
    GetBattleState().castleBonusFlags = 4;
    Kind(5, 5, 7);
    SetWeather(WeatherRain);
    SetOfficerIntelligence(kCaster, 100);
    SetOfficerIntelligence(kEnemy, 0);
    ASSERT_EQ(CanUseLightning(kCaster), 1);
    EXPECT_EQ(RunLightning(kCaster, false), 1);
    // More than 2400 of the 5000 must fall. The wits of 100 against 0 set above give the strike
    // its best odds.
    EXPECT_LT(GetUnitTroops(kEnemy), 2600);
    EXPECT_TRUE(IsUnitConfused(kEnemy));
    EXPECT_EQ(GetUnitTroops(kFar), 5000);
    EXPECT_EQ(GetUnitTroops(kComrade), 5000);
    EXPECT_EQ(GetUnitStamina(kCaster), 20);
}

}  // namespace

namespace {

TEST_F(TacticRunTest, BurningAndSeenThroughComeInTheirOrder) {
    int slot = GetOfficerUnit(kEnemy);
    SetSlotSeenTactic(slot, SeenConfusion);
    SetSlotSeenTactic(slot, SeenIllusion);
    EXPECT_EQ(ConfusionChance(kCaster, kEnemy), 0);
    EXPECT_EQ(IllusionChance(kCaster, kEnemy), 0);
    SetCellOverlay(6, 5, CellBurning);
    // The fire comes first for confusion, the memory first for illusion.
    EXPECT_EQ(ConfusionChance(kCaster, kEnemy), 100);
    EXPECT_EQ(IllusionChance(kCaster, kEnemy), 0);
    SetSlotSeenTactics(slot, 0);
    LearnOfficerTactic(kEnemy, SkillComposure);
    // With the memory cleared, the fire that still burns would make the illusion certain at 100,
    // and composure halves that to 50.
    EXPECT_EQ(IllusionChance(kCaster, kEnemy), 50);
}

TEST_F(TacticRunTest, HermitArtsAloneAndASecondActionInADay) {
    Move(kEnemy, 20, 20);
    SetOfficerIntelligence(kCaster, 100);
    SetUnitWounded(kCaster, 700);
    SetOfficerMorale(kCaster, 50);
    // One place more than there are units, for the end mark of a full list.
    uint16_t units[kBattleUnitCount + 1];
    // With the enemy moved away and no comrade about, the list holds the caster himself, so the
    // healing and the 10 morale go to him.
    ASSERT_EQ(ListHermitTargets(kCaster, units), 1);
    EXPECT_EQ(ExecuteHermitArts(kCaster, units), 1);
    EXPECT_EQ(GetUnitWounded(kCaster), 0);
    EXPECT_EQ(GetOfficerMorale(kCaster), 60);
    // Some day of the month lets a unit that has acted act again.
    int again = 0;
    for (int day = 0; day < 30; ++day) {
        SetBattleDay(day);
        // He is marked as acted before each cast, so finding the mark gone afterwards means that
        // the cast gave him another action.
        MarkUnitActed(kCaster);
        SetUnitStamina(kCaster, 100);
        ExecuteHermitArts(kCaster, units);
        again += HasUnitActed(kCaster) ? 0 : 1;
    }
    EXPECT_GT(again, 0);
}

TEST_F(TacticRunTest, AUnitStruckDownByItsOwnCampIsRouted) {
    constexpr int kComrade = 11;
    Deploy(kComrade, 1, 7, 5, 20, {.war = 10});
    SetOfficerFormation(kComrade, 1);
    SetOfficerSoldiers(kEnemy, 30000);
    StrikeOwnNeighbour(kEnemy);
    // A unit with no troops may not be left standing on the map.
    EXPECT_FALSE(IsUnitOnMap(kComrade) && GetUnitTroops(kComrade) == 0);
    EXPECT_EQ(UnitAtCell(7, 5), kBattleNone);
    // The fixture gives this unit a morale of 40, so striking its own side must have cost it some.
    EXPECT_LT(GetOfficerMorale(kEnemy), 40);
}

TEST_F(TacticRunTest, ExhortationThatFindsEveryoneKeenFailsButPays) {
    SetOfficerMorale(kCaster, 100);
    LearnOfficerTactic(kCaster, SkillExhort);
    EXPECT_EQ(CanUseExhort(kCaster), 0);
    uint16_t units[] = {kCaster, 0xFFFF};
    SetOfficerExperience(kCaster, 0);
    // The call skips the check that has just refused. It finds nobody to raise and says so, but
    // still takes 60 stamina and grants the experience.
    EXPECT_EQ(ExecuteExhort(kCaster, units), 1);
    EXPECT_EQ(LastNotice, kFailedText);
    EXPECT_EQ(GetOfficerExperience(kCaster), 200);
    EXPECT_EQ(GetUnitStamina(kCaster), 40);
}

TEST_F(TacticRunTest, AFriendThatSawThroughTheVolleyIsNeverHit) {
    constexpr int kFriend = 21;
    Deploy(kFriend, 3, 5, 6, 5000);
    SetSlotSeenTactic(GetOfficerUnit(kFriend), SeenVolley);
    // An untrained archer is the likeliest to hit his own side, so a friend unhurt on all thirty
    // days owes it to having seen through the volley.
    SetOfficerTraining(kCaster, 0);
    for (int day = 0; day < 30; ++day) {
        SetBattleDay(day);
        SetUnitStamina(kCaster, 100);
        uint16_t units[] = {kFriend, 0xFFFF};
        ExecuteVolley(kCaster, units);
        EXPECT_EQ(GetUnitTroops(kFriend), 5000);
    }
}

TEST_F(TacticRunTest, ATurnedBackFireBurnsTheCasterOnlyWhereHisCellCanBurn) {
    LearnOfficerTactic(kEnemy, SkillCounterTactic);
    SetOfficerIntelligence(kEnemy, 100);
    int turned = 0;
    for (int kind : {1, 5}) {
        Kind(5, 5, kind);
        for (int day = 0; day < 30; ++day) {
            SetBattleDay(day);
            // The counter depends on the day, so it is asked beforehand and days without one are
            // skipped. This relies on ExecuteFire getting the same answer on the same day.
            if (!TryCounterTactic(kEnemy)) continue;
            ++turned;
            SetUnitWounded(kCaster, 0);
            ClearCellOverlay(5, 5, CellBurning);
            SetOfficerExperience(kCaster, 0);
            EXPECT_EQ(ExecuteFire(kCaster, 6, 5), 1);
            // Terrain 1 can burn and 5 is water, so a fire turned back sets the caster's cell
            // alight and wounds him on the first alone. The enemy's cell stays unburnt on both.
            EXPECT_EQ(Burning(5, 5), kind == 1);
            EXPECT_EQ(GetUnitWounded(kCaster) > 0, kind == 1);
            EXPECT_FALSE(Burning(6, 5));
            EXPECT_EQ(GetOfficerExperience(kCaster), 0);
        }
    }
    // Without this the test would pass emptily if no day brought a counter.
    EXPECT_GT(turned, 0);
}

}  // namespace
