/*
 * Checks the rules that come before a tactic is carried out: its chance of success, whether the
 * caster may use it, and which target or helper is picked. The chance tests set officer values and
 * compare exact percentages. The availability tests run from a table whose rows name a tactic
 * slot, a function that arranges the field and the answer expected. Shared units are deployed
 * first and the arranging function then changes them, so a row describes just its difference from
 * the common field.
 */
#include <gtest/gtest.h>

#include "baselib/random.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/defeat.h"
#include "battle/fire_weather_terrain.h"
#include "battle/castle_tactics.h"
#include "battle/tactics.h"
#include "battle/troop_tactics.h"
#include "tactic_fixture.h"
#include "data/officer_table.h"

namespace {

// The fixture's constants of the same name are protected members, which the free arranging
// functions below cannot reach. The first two values must therefore agree with the fixture's.
constexpr int kCaster = 20;  // attacking, on (5, 5)
constexpr int kEnemy = 10;   // defending, on (6, 5)
constexpr int kFriend = 21;  // attacking, placed by a case
constexpr int kOther = 11;   // defending, placed by a case

// With full intelligence and training the chance is five times the fire value: 6 gives 30, 13
// gives 65 and 16 gives 80. A fire value of 255 marks a cell that cannot burn and gives 0.
TEST_F(TacticTest, FireChanceGrowsWithTheCellsFireValue) {
    struct {
        int intelligence, training, fireValue, chance;
    } cases[] = {{100, 100, 16, 80}, {100, 100, 6, 30}, {100, 100, 13, 65}, {100, 100, 255, 0},
                 {50, 50, 16, 30},   {0, 0, 6, 0},      {100, 0, 10, 17}};
    for (const auto& c : cases) {
        SetOfficerIntelligence(kCaster, c.intelligence);
        SetOfficerTraining(kCaster, c.training);
        EXPECT_EQ(FireTacticChance(kCaster, kEnemy, c.fireValue), c.chance)
            << c.intelligence << " " << c.training << " " << c.fireValue;
    }
}

TEST_F(TacticTest, FireChanceIsSureOnRattanOrDisorderAndNilOnceSeenThrough) {
    SetOfficerIntelligence(kCaster, 0);
    SetOfficerTraining(kCaster, 0);
    EXPECT_EQ(FireTacticChance(kCaster, kEnemy, 6), 0);
    LearnOfficerTactic(kEnemy, 21);  // 藤甲
    EXPECT_EQ(FireTacticChance(kCaster, kEnemy, 6), 100);
    // A cell that cannot burn comes before the rattan: the chance is nil even on a unit that would
    // otherwise be certain to catch.
    EXPECT_EQ(FireTacticChance(kCaster, kEnemy, 255), 0);
    ForgetOfficerTactic(kEnemy, 21);
    SetOfficerFormation(kEnemy, 0);
    EXPECT_EQ(FireTacticChance(kCaster, kEnemy, 6), 100);
    SetOfficerFormation(kEnemy, 1);
    SetOfficerIntelligence(kCaster, 100);
    SetOfficerTraining(kCaster, 100);
    // With these abilities and a fire value of 16 the chance would be 80; having seen through fire
    // once brings it to 0.
    SetSlotSeenTactic(GetOfficerUnit(kEnemy), SeenFire);
    EXPECT_EQ(FireTacticChance(kCaster, kEnemy, 16), 0);
}

TEST_F(TacticTest, CellsThatCannotBurn) {
    for (int kind = 0; kind < 16; ++kind) {
        TerrainKindGrid[0] = static_cast<uint8_t>(kind);
        // Of the sixteen kinds, 1 to 4, 7 and 8 burn.
        bool burns = kind >= 1 && kind <= 8 && kind != 5 && kind != 6;
        EXPECT_EQ(IsCellBurnable(0, 0), burns) << kind;
        // The impassable kinds never burn, though their table value once read 0.
        int v = SetCellOnFire(kCaster, 0, 0, false);
        // A return of 255 or more is the refusal, and the overlay must agree with it, so a refused
        // cell is not left burning.
        EXPECT_EQ(v >= 255, !burns) << kind;
        EXPECT_EQ(TestCellOverlay(0, 0, CellBurning), burns) << kind;
        ClearCellOverlay(0, 0, CellBurning);
    }
    // Cells off the map answer like cells that cannot burn, so callers may ask about neighbours
    // beyond the edge.
    EXPECT_EQ(GetCellFireValue(-1, 0), 255);
}

TEST_F(TacticTest, StratagemAndMindChances) {
    SetOfficerIntelligence(kCaster, 0);
    SetOfficerIntelligence(kEnemy, 0);
    SetOfficerMorale(kEnemy, 100);
    // Even wits share 50; a target at full morale gives no bonus, and the
    // first roll of 0 always fails.
    EXPECT_EQ(StratagemChance(kCaster, kEnemy), 0);
    SetOfficerIntelligence(kCaster, 100);
    SetOfficerMorale(kEnemy, 0);
    int c = StratagemChance(kCaster, kEnemy);
    // No seed is set, so the first roll may fail and give 0; otherwise the chance is the full 120.
    // Composure halves that to 60 below.
    EXPECT_TRUE(c == 0 || c == 20 + 100 - 0) << c;
    LearnOfficerTactic(kEnemy, SkillComposure);
    int halved = StratagemChance(kCaster, kEnemy);
    EXPECT_TRUE(halved == 0 || halved == 60) << halved;
    SetOfficerIntelligence(kCaster, 80);
    SetOfficerIntelligence(kEnemy, 41);
    SetOfficerMorale(kEnemy, 43);
    EXPECT_EQ(MindTacticChance(kCaster, kEnemy), 20 + 100 - (10 + 10));
    SetOfficerIntelligence(kCaster, 0);
    SetOfficerIntelligence(kEnemy, 100);
    SetOfficerMorale(kEnemy, 100);
    // At the other extreme, wits of 0 against 100 and a target at full morale, the chance is still
    // 50.
    EXPECT_EQ(MindTacticChance(kCaster, kEnemy), 50);
}

// A fixture state for one availability test, and what the test answers.
struct CheckCase {
    // Becomes the end of the generated test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    int slot;  // the tactic slot; the skill learned is the same number
    // Run after the units are deployed and the tactic learned, so it may move or change any of
    // them.
    void (*arrange)();
    int expected;
};

void Nothing() {}
void Rain() { SetWeather(WeatherRain); }
void HeavyRain() { SetWeather(WeatherHeavyRain); }
void Tired() { SetUnitStamina(kCaster, 19); }
void Stamina(int n) { SetUnitStamina(kCaster, n); }
// These values lie one below what a tactic needs: 30 for the weather change, 50 for hermit arts
// and divination, 60 for the illusion.
void Stamina29() { Stamina(29); }
void Stamina49() { Stamina(49); }
void Stamina59() { Stamina(59); }
// The unit leaves the grid before its cell changes and returns afterwards; in another order the
// grid would still show it on the old cell.
void EnemyAway() {
    PlaceUnitOnGrid(kEnemy, false);
    SetUnitCell(kEnemy, 20, 20);
    PlaceUnitOnGrid(kEnemy, true);
}
// Closes all four sides of the caster to fire: water above, to the left and to the right, and the
// friend on (5, 6) below.
void WaterAroundAndFriendNext() {
    EnemyAway();
    TerrainKindGrid[5 + 25 * 4] = 5;
    TerrainKindGrid[4 + 25 * 5] = 6;
    TerrainKindGrid[6 + 25 * 5] = 5;
}
void EnemyConfused() { SetUnitConfused(kEnemy); }
// Empty because the shared setup already puts the enemy's comrade beside him on (7, 5).
void EnemyWithComrade() {}
void FriendConfusedNext() { SetUnitConfused(kFriend); }
// Both have to be raised, since the caster counts among those who can be encouraged.
void FullMorale() {
    SetOfficerMorale(kCaster, 100);
    SetOfficerMorale(kFriend, 100);
}
void FriendWounded() { SetUnitWounded(kFriend, 100); }
void BurningDiagonal() { SetCellOverlay(6, 6, CellBurning); }
void OnKind8() { TerrainKindGrid[5 + 25 * 5] = 8; }
void OnCastle() { TerrainKindGrid[5 + 25 * 5] = 7; }
void EnemyInWood(int x, int y) {
    PlaceUnitOnGrid(kEnemy, false);
    SetUnitCell(kEnemy, x, y);
    PlaceUnitOnGrid(kEnemy, true);
    TerrainKindGrid[x + 25 * y] = 3;
}
// On (9, 5) the enemy is 4 steps from the caster, the farthest an ambush reaches; (10, 5) below is
// one too many.
void EnemyInWood4() { EnemyInWood(9, 5); }
void EnemyInWood5() { EnemyInWood(10, 5); }
void EnemyAt(int x, int y) {
    PlaceUnitOnGrid(kEnemy, false);
    SetUnitCell(kEnemy, x, y);
    PlaceUnitOnGrid(kEnemy, true);
}
// Clears the second enemy away, as he would otherwise stand within reach and hide the distance
// being tested.
void OtherAway() {
    PlaceUnitOnGrid(kOther, false);
    SetUnitCell(kOther, 20, 20);
}
// Distance is counted in steps along rows and columns: (7, 7) is 2 + 2 = 4 from (5, 5), and the
// next two functions give 3 + 2 = 5 and 3 + 3 = 6.
void Enemy4Away() {
    OtherAway();
    EnemyAt(7, 7);
}
void Enemy5Away() {
    OtherAway();
    EnemyAt(8, 7);
}
void Enemy6Away() {
    OtherAway();
    EnemyAt(8, 8);
}
void EnemyOnRiver() {
    EnemyAt(5, 8);
    TerrainKindGrid[5 + 25 * 8] = 5;
}
void EnemyOnHill() {
    EnemyAt(5, 8);
    TerrainKindGrid[5 + 25 * 8] = 4;
}
// Fifteen sets all four bonus bits, 1, 2, 4 and 8, one for each special tactic.
void CastleAllBonus() {
    OnCastle();
    GetBattleState().castleBonusFlags = 15;
}
void CastleNoBonus() { OnCastle(); }
void BonusOffCastle() { GetBattleState().castleBonusFlags = 15; }
void CastleLightningRain() {
    GetBattleState().castleBonusFlags = 4;
    OnCastle();
    SetWeather(WeatherRain);
}
// With the lightning bit alone no other special tactic can answer for it, so dry weather has to
// close the whole slot.
void CastleLightningDry() {
    GetBattleState().castleBonusFlags = 4;
    OnCastle();
}

// Rows mostly come in pairs that differ in one condition, so a failing row points at the rule that
// broke. Both the check function and the usable list are held to the expected value.
const CheckCase kCheckCases[] = {
    {"FireNextToAnEnemy", SkillFire, Nothing, 1},
    {"FireInRain", SkillFire, Rain, 0},
    {"FireOnlyWaterAround", SkillFire, WaterAroundAndFriendNext, 0},
    {"ConfusionOnAnOrderlyEnemy", SkillConfusion, Nothing, 1},
    {"ConfusionOnAConfusedEnemy", SkillConfusion, EnemyConfused, 0},
    {"MutualStrikeWithAComrade", SkillMutualStrike, EnemyWithComrade, 1},
    {"RallyAConfusedFriend", SkillRally, FriendConfusedNext, 1},
    {"RallyNobodyConfused", SkillRally, Nothing, 0},
    {"HermitArtsRested", SkillHermitArts, Nothing, 1},
    {"HermitArtsTired", SkillHermitArts, Stamina49, 0},
    {"EncourageLowMorale", SkillEncourage, Nothing, 1},
    {"EncourageAllFull", SkillEncourage, FullMorale, 0},
    {"TreatTheWounded", SkillTreatment, FriendWounded, 1},
    {"TreatNobodyWounded", SkillTreatment, Nothing, 0},
    {"RainPrayerClear", SkillRainPrayer, Nothing, 1},
    {"RainPrayerInRain", SkillRainPrayer, Rain, 0},
    {"RainPrayerTired", SkillRainPrayer, Tired, 0},
    {"WeatherChangeInHeavyRain", SkillWeatherChange, HeavyRain, 1},
    {"WeatherChangeTired", SkillWeatherChange, Stamina29, 0},
    {"ExtinguishADiagonalFire", SkillExtinguish, BurningDiagonal, 1},
    {"ExtinguishNoFire", SkillExtinguish, Nothing, 0},
    {"RockfallFromAHeight", SkillRockfall, OnKind8, 1},
    {"RockfallFromACastle", SkillRockfall, OnCastle, 1},
    {"RockfallOnFlatGround", SkillRockfall, Nothing, 0},
    {"Divination", SkillDivination, Nothing, 1},
    {"DivinationTired", SkillDivination, Stamina49, 0},
    {"AmbushInAWood4Away", SkillAmbush, EnemyInWood4, 1},
    {"AmbushInAWood5Away", SkillAmbush, EnemyInWood5, 0},
    {"AmbushOnOpenGround", SkillAmbush, Nothing, 0},
    {"Illusion5Away", SkillIllusion, Enemy5Away, 1},
    {"Illusion6Away", SkillIllusion, Enemy6Away, 0},
    {"IllusionTired", SkillIllusion, Stamina59, 0},
    {"Sorcery4Away", SkillSorcery, Enemy4Away, 1},
    {"Sorcery5Away", SkillSorcery, Enemy5Away, 0},
    {"ExhortLowMorale", SkillExhort, Nothing, 1},
    {"ExhortAllFull", SkillExhort, FullMorale, 0},
    {"FloodOnARiver", SkillFlood, EnemyOnRiver, 1},
    {"FloodOnDryLand", SkillFlood, Nothing, 0},
    {"LandslideOnAHill", SkillLandslide, EnemyOnHill, 1},
    {"LandslideOnARiver", SkillLandslide, EnemyOnRiver, 0},
    {"FireArrowsAreNoMenuTactic", SkillFireArrows, Nothing, 0},
    {"FuryIsAUnitCommand", SkillFury, Nothing, 0},
    {"VolleyIsAUnitCommand", SkillVolley, Nothing, 0},
    {"QuickAttackIsAUnitCommand", 20, Nothing, 0},
    {"SpecialOnABonusCastle", kSpecialTacticSlot, CastleAllBonus, 1},
    {"SpecialWithoutBonus", kSpecialTacticSlot, CastleNoBonus, 0},
    {"SpecialOffTheCastle", kSpecialTacticSlot, BonusOffCastle, 0},
    {"LightningOnlyInRain", kSpecialTacticSlot, CastleLightningRain, 1},
    {"LightningNotInDryWeather", kSpecialTacticSlot, CastleLightningDry, 0},
};

class TacticCheckTest : public TacticTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(TacticCheckTest, AnswersOnItsFixture) {
    const CheckCase& c = GetParam();
    Deploy(kFriend, 3, 5, 6, 3000, {.morale = 50});
    Deploy(kOther, 1, 7, 5, 3000);  // the enemy's comrade
    // Special tactics come from the castle, not from an officer's skills, so their slot is not
    // learned.
    if (c.slot < 32) LearnOfficerTactic(kCaster, c.slot);
    c.arrange();
    EXPECT_EQ(TacticCheckTable[c.slot](kCaster), c.expected);
    bool flags[kTacticSlotCount];
    ListUsableTactics(kCaster, flags);
    // The list offered to the player must agree with the single check.
    EXPECT_EQ(flags[c.slot], c.expected == 1);
}

INSTANTIATE_TEST_SUITE_P(Tactics, TacticCheckTest, ::testing::ValuesIn(kCheckCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TacticTest, EachSpecialTacticNeedsItsBitItsWeatherAndItsStamina) {
    Kind(5, 5, 7);
    struct {
        int tactic, bonus, weather, stamina, expected;
    } cases[] = {
        {SerpentSweep, 1, WeatherClear, 50, 1}, {SerpentSweep, 14, WeatherClear, 100, 0},
        {SerpentSweep, 1, WeatherRain, 100, 0}, {SerpentSweep, 1, WeatherCloudy, 49, 0},
        {FireWall, 2, WeatherCloudy, 30, 1},    {FireWall, 2, WeatherHeavyRain, 100, 0},
        {FireWall, 2, WeatherClear, 29, 0},     {Lightning, 4, WeatherRain, 80, 1},
        {Lightning, 4, WeatherHeavyRain, 80, 1}, {Lightning, 4, WeatherClear, 100, 0},
        {Lightning, 11, WeatherRain, 100, 0},   {Meteor, 8, WeatherClear, 80, 1},
        {Meteor, 8, WeatherClear, 79, 0},       {Meteor, 7, WeatherClear, 100, 0},
    };
    for (const auto& c : cases) {
        // The bonuses 14, 11 and 7 are fifteen without the tested tactic's own bit, which shows
        // that the other bits do not open it. The stamina pairs 50 and 49, 30 and 29, 80 and 79
        // stand on either side of a limit.
        GetBattleState().castleBonusFlags = static_cast<uint32_t>(c.bonus);
        SetWeather(c.weather);
        SetUnitStamina(kCaster, c.stamina);
        // The checks of the four special tactics start at index 4 of this table.
        EXPECT_EQ(SpecialTacticTable[4 + c.tactic](kCaster), c.expected)
            << c.tactic << " " << c.bonus << " " << c.weather << " " << c.stamina;
    }
    // Off the castle cell nothing is open.
    GetBattleState().castleBonusFlags = 15;
    SetUnitStamina(kCaster, 100);
    Kind(5, 5, 1);
    SetWeather(WeatherClear);
    EXPECT_FALSE(CanUseSpecialTactic(kCaster));
}

// Replies for the cell prompt, handed out in order. They stand at namespace scope so that the
// service's lambda can reach them without capturing.
int Clicks[4];
int NextClick = 0;

TEST_F(TacticTest, APickIgnoresClicksOffTheCandidates) {
    GetTacticServices().askCell = [](int, const char*, int) { return Clicks[NextClick++]; };
    uint16_t candidates[] = {kEnemy, 0xFFFF};
    // An empty cell, the caster's own cell, then the enemy.
    Clicks[0] = 10000 + 0;
    Clicks[1] = 10000 + 5 + 25 * 5;
    Clicks[2] = 10000 + 6 + 25 * 5;
    NextClick = 0;
    EXPECT_EQ(PickTargetUnit(kCaster, candidates, 21082), kEnemy);
    // Three questions were asked: the two wrong clicks were passed over and the third, 10000 + 6 +
    // 25 * 5 = 10131, is the enemy's cell.
    EXPECT_EQ(NextClick, 3);
    // This reply is no cell at all and ends the pick without a target, where a wrong cell would
    // bring another question.
    Clicks[0] = 0xFFFF;
    NextClick = 0;
    EXPECT_EQ(PickTargetUnit(kCaster, candidates, 21082), kBattleNone);
}

TEST_F(TacticTest, ADuelReliefComesFromTheChallengedSideItself) {
    Deploy(kOther, 1, 6, 6, 3000, {.war = 90});
    Deploy(12, 1, 7, 6, 3000, {.war = 95});
    // Makes side 2 a separate ruler in the defending camp: an ally of the challenged officer, but
    // not his own side.
    SetSideRuler(2, 1);
    SetSideCamp(2, CampDefence);
    Deploy(13, 2, 6, 4, 3000, {.war = 99});  // the ally's: never
    SetOfficerWar(kCaster, 80);
    // Of his own comrades with 90 and 95 the stronger is picked; the ally's 99 is passed over.
    EXPECT_EQ(FindDuelRelief(kCaster, kEnemy), 12);
    SetOfficerWar(kCaster, 96);
    // At 96 the challenger outdoes both comrades, so nobody steps in, though the ally would still
    // be strong enough.
    EXPECT_EQ(FindDuelRelief(kCaster, kEnemy), kBattleNone);
}

TEST_F(TacticTest, UnitCommandsHaveTheirOwnTests) {
    EXPECT_EQ(CanUseFury(kCaster), 0);
    LearnOfficerTactic(kCaster, SkillFury);
    EXPECT_EQ(CanUseFury(kCaster), 1);
    // Fury costs 30, so 29 is just too little.
    SetUnitStamina(kCaster, 29);
    EXPECT_EQ(CanUseFury(kCaster), 0);
    SetUnitStamina(kCaster, 100);
    LearnOfficerTactic(kCaster, SkillVolley);
    // One enemy in reach is enough for the command to be allowed, whereas the computer's own
    // choice waits for two.
    EXPECT_EQ(CanUseVolley(kCaster), 1);
    LearnOfficerTactic(kCaster, 20);
    EXPECT_EQ(CanUseQuickAttack(kCaster), 1);
    EXPECT_EQ(ExecuteQuickAttack(kCaster), 1);
    EXPECT_EQ(GetUnitStamina(kCaster), 75);
    // The second quick attack of a day is refused.
    EXPECT_EQ(CanUseQuickAttack(kCaster), 0);
}

}  // namespace
