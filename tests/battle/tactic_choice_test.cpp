/*
 * Checks when the computer-led side casts a tactic and when it holds back. A test arranges
 * officers, terrain and weather around the fixture's caster and enemy, calls an Ai or Try
 * function, and reads the answer as 1 for cast and 0 for declined, often together with the stamina
 * left. Because the choices hang on the random seed, the day or the difficulty, several tests
 * sweep one of these and judge the totals.
 */
#include <gtest/gtest.h>

#include <array>

#include "baselib/random.h"
#include "battle/fire_weather_terrain.h"
#include "battle/castle_tactics.h"
#include "battle/troop_tactics.h"
#include "data/game_state.h"
#include "tactic_fixture.h"

namespace {

class TacticChoiceTest : public TacticTest {
protected:
    // Confusion tried on every day of the month in both dry weathers;
    // counts the casts and those that confused the enemy.
    // A large enemy, whom the caster's blows would hardly hurt.
    void TryConfusionAllMonth(int& casts, int& confused, int& turned) {
        // The counts restart here so that a test can call this twice. A failed ASSERT below leaves
        // only this helper, and the caller then compares zeros.
        casts = confused = turned = 0;
        SetOfficerSoldiers(kEnemy, 30000);
        ASSERT_FALSE(IsPlainAttackBetter(kCaster, kEnemy, 1500));
        for (int day = 0; day < 30; ++day)
            for (int weather = 0; weather < 2; ++weather) {
                SetBattleDay(day);
                SetWeather(weather);
                // Both states are wiped before the cast: an enemy still confused is no target for
                // confusion, and a caster still confused would be counted in turned again.
                ClearUnitConfused(kEnemy);
                ClearUnitConfused(kCaster);
                SetSlotSeenTactics(GetOfficerUnit(kEnemy), 0);  // nothing learned yet
                SetOfficerMorale(kEnemy, 40);
                if (AiConfusion(kCaster) == 0) continue;
                ++casts;
                if (IsUnitConfused(kEnemy)) ++confused;
                if (IsUnitConfused(kCaster)) ++turned;
            }
    }
};

TEST_F(TacticChoiceTest, OnHigherDifficultyConfusionIsCastOnlyWhenItWorks) {
    LearnOfficerTactic(kCaster, SkillConfusion);
    SetOfficerIntelligence(kCaster, 70);
    SetOfficerIntelligence(kEnemy, 50);
    int casts, confused, turned;
    SetDifficulty(2);
    TryConfusionAllMonth(casts, confused, turned);
    EXPECT_GT(casts, 0);
    // Equal counts mean that no cast of the sweep missed, although the wits are only 70 against
    // 50.
    EXPECT_EQ(confused, casts);
}

TEST_F(TacticChoiceTest, OnHigherDifficultyACounterTacticianIsLeftAlone) {
    LearnOfficerTactic(kCaster, SkillConfusion);
    LearnOfficerTactic(kEnemy, SkillCounterTactic);
    SetOfficerIntelligence(kEnemy, 100);
    int casts, confused, turned;
    SetDifficulty(1);
    TryConfusionAllMonth(casts, confused, turned);
    EXPECT_EQ(turned, 0);
    // The lowest setting is the control: the same pair does get its confusion turned back there,
    // so the zero above comes from the difficulty.
    SetDifficulty(0);
    TryConfusionAllMonth(casts, confused, turned);
    EXPECT_GT(turned, 0);
}

TEST_F(TacticChoiceTest, ALoneEnemyThatABlowWouldHurtMoreIsAttackedInstead) {
    LearnOfficerTactic(kCaster, SkillIllusion);
    SetOfficerIntelligence(kCaster, 100);
    SetOfficerIntelligence(kEnemy, 0);
    SetOfficerMorale(kEnemy, 0);
    SetOfficerSoldiers(kCaster, 60000);
    SetOfficerTraining(kCaster, 100);
    SetOfficerMorale(kCaster, 100);
    ASSERT_TRUE(IsPlainAttackBetter(kCaster, kEnemy, 2000));
    EXPECT_EQ(AiIllusion(kCaster), 0);
    // Untouched stamina shows that declining costs nothing; the cast below takes 60 and leaves 40.
    EXPECT_EQ(GetUnitStamina(kCaster), 100);
    // Two enemies in the area are worth the illusion.
    Deploy(11, 1, 7, 5, 5000);
    SetOfficerFormation(11, 1);
    EXPECT_EQ(AiIllusion(kCaster), 1);
    EXPECT_EQ(GetUnitStamina(kCaster), 40);
}

TEST_F(TacticChoiceTest, AVolleyNeedsTwoEnemiesInRange) {
    LearnOfficerTactic(kCaster, SkillVolley);
    SetOfficerTraining(kCaster, 100);
    for (uint32_t seed = 0; seed < 20; ++seed) {
        SetRandomSeed(seed);
        EXPECT_EQ(AiVolley(kCaster), 0);
    }
    // The list ends at 0xFFFF, so it holds one target, and a single target gives no gain. The
    // temporary array lives until the whole expression is done, which keeps data() valid during
    // the call.
    EXPECT_EQ(VolleyGainShare(kCaster, std::array<uint16_t, 2>{kEnemy, 0xFFFF}.data()), 0);
}

TEST_F(TacticChoiceTest, DivinationIsChosenAboutOneTimeInTen) {
    LearnOfficerTactic(kCaster, SkillDivination);
    int used = 0;
    for (uint32_t seed = 0; seed < 1000; ++seed) {
        SetRandomSeed(seed);
        // Divination needs 50 stamina, so without this refill earlier uses would make later seeds
        // refuse.
        SetUnitStamina(kCaster, 100);
        used += AiDivination(kCaster);
    }
    // One in ten of 1000 seeds is 100 uses; the bounds allow 40 either way.
    EXPECT_GT(used, 60);
    EXPECT_LT(used, 140);
}

TEST_F(TacticChoiceTest, FireReliefPutsOutTheFireAroundAComrade) {
    LearnOfficerTactic(kCaster, SkillExtinguish);
    Deploy(21, 3, 5, 6, 3000);
    SetCellOverlay(5, 6, CellBurning);
    EXPECT_EQ(TryFireRelief(kCaster), 1);
    EXPECT_FALSE(Burning(5, 6));
    // The fire is out by now, so a second call finds nothing to relieve.
    EXPECT_EQ(TryFireRelief(kCaster), 0);
}

TEST_F(TacticChoiceTest, TheCastleCallsLightningOnEnemiesInReach) {
    Kind(5, 5, 7);
    SetWeather(WeatherRain);
    SetOfficerIntelligence(kCaster, 100);
    SetOfficerIntelligence(kEnemy, 0);
    EXPECT_EQ(TrySpecialTactic(kCaster), 0);  // no castle bonus
    GetBattleState().castleBonusFlags = 4;
    int used = 0;
    for (uint32_t seed = 0; seed < 10; ++seed) {
        SetRandomSeed(seed);
        SetUnitStamina(kCaster, 100);
        // The enemy's troops and wounds are restored for each seed, so that earlier strikes cannot
        // leave too little to aim at.
        SetOfficerSoldiers(kEnemy, 5000);
        SetUnitWounded(kEnemy, 0);
        used += TrySpecialTactic(kCaster);
        EXPECT_EQ(SpecialTacticNet(Lightning), 1);
    }
    EXPECT_GE(used, 7);
}

TEST_F(TacticChoiceTest, TheMeteorFallsWhereTheEnemiesStand) {
    SetOfficerFormation(kEnemy, 0);  // the fire is sure on them
    Move(kEnemy, 10, 5);
    Deploy(11, 1, 10, 6, 8000);
    Deploy(12, 1, 11, 5, 8000);
    GetBattleState().castleBonusFlags = 8;
    Kind(5, 5, 7);
    int cell = FindSpecialTacticCell(kCaster, Meteor);
    // This must stop the test, since kBattleNone would decode to a meaningless cell below. A real
    // cell is 10000 + x + 25 * y: 10135 gives 135 % 25 = 10 and 135 / 25 = 5, the cell (10, 5).
    ASSERT_NE(cell, kBattleNone);
    EXPECT_EQ(SpecialTacticNet(Meteor), 3);
    int x = (cell - 10000) % 25, y = (cell - 10000) / 25;
    EXPECT_LE(CellStepDistance(x, y, 10, 5), 3);
    EXPECT_LE(CellStepDistance(x, y, 11, 5), 3);
    EXPECT_LE(CellStepDistance(x, y, 10, 6), 3);
    SetRandomSeed(3);
    EXPECT_EQ(RunMeteor(kCaster, x, y, false), 1);
    EXPECT_TRUE(Burning(10, 5));
    EXPECT_GT(GetUnitWounded(kEnemy), 0);
}

}  // namespace
