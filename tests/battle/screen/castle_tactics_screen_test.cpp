// A castle's defender under the castle's blessing on the battle screen: the
// computer's choice among the castle's special tactics picks 雷光, 火壁,
// 大蛇薙 and 隕石 on attackers standing where each strikes best, and its
// divination reads fire; each caught in the middle of its picture and at
// what it leaves on the map, in frames committed beside this test.
#include "battle_screen_fixture.h"

#include <initializer_list>
#include <string>

#include "battle/battle_screen_wiring.h"
#include "battle/castle_tactics.h"
#include "battle/tactic_choice.h"
#include "battle/tactics.h"
#include "data/game_state.h"
#include "data/ruler_table.h"

namespace {

// One special tactic's scene: the city's defence that grants it (and the
// lesser ones below it), the weather, the attackers' cells, the defender's
// stamina after the tactic, when its picture is caught and the view's top
// row (-1: the view on the castle).
struct Scene {
    const char* name;
    int defence, weather;
    Point a, b, c;
    int staminaLeft, middleMs, topRow;
};

class CastleTacticsScreenTest : public BattleScreenTest {
protected:
    void TearDown() override {
        GetTacticServices() = TacticServices{};
        SetSystemFlags(0);
        SetDifficulty(0);
        BattleScreenTest::TearDown();
    }

    // The castle's blessing as a fictional game on the advanced level
    // grants it: the defending ruler famous, the city's defence as given.
    static void StartBlessedBattle(int defence) {
        SetRandomSeed(3);
        const int city = RuledCity();
        const int ruler = GetCityRuler(city);
        SetSystemFlags(SystemFictionalMode);
        SetDifficulty(2);
        SetRulerFamePoints(ruler, 1000);
        // The empty cities join him too, all of them loyal.
        for (int c = 1; c <= kCityCount; ++c) {
            if (GetCityRuler(c) == 255) SetCityRuler(c, ruler);
            if (GetCityRuler(c) == ruler) SetCityLoyalty(c, 100);
        }
        ASSERT_GE(GetRulerFame(ruler), 900);
        SetCityDefence(city, defence);
        MakeBattle(city);
        StartShownBattle();
        RegisterBattleScreenServices();
        RegisterBattleScreen();
    }

    static int Defender() { return GetSideUnitHead(1); }

    static int AttackersTroops() {
        int troops = 0;
        for (int u = GetSideUnitHead(3); u != kBattleNone; u = GetOfficerNext(u)) troops += GetUnitTroops(u);
        return troops;
    }

    // The defender on the castle and its two comrades out of the way, the
    // attackers where the scene puts them.
    static void Arrange(std::initializer_list<Point> attackers) {
        auto put = [](int unit, Point p) {
            PlaceUnitOnGrid(unit, false);
            SetUnitCell(unit, p.x, p.y);
            PlaceUnitOnGrid(unit, true);
        };
        const int d = Defender();
        put(d, GetCastleCell(1));
        int k = 0;
        for (int u = GetOfficerNext(d); u != kBattleNone; u = GetOfficerNext(u)) put(u, Point(7 + k++, 11));
        auto it = attackers.begin();
        for (int u = GetSideUnitHead(3); u != kBattleNone && it != attackers.end(); u = GetOfficerNext(u))
            put(u, *it++);
        CentreOnUnit(d);
    }

    // The computer's choice for the defender on the castle, shown: the
    // frame in the middle of the tactic's picture and the one it leaves.
    static void PlayScene(const Scene& s) {
        StartBlessedBattle(s.defence);
        ASSERT_NE(GetBattleState().castleBonusFlags, 0u);
        Arrange({s.a, s.b, s.c});
        SetOfficerIntelligence(Defender(), 100);
        SetOfficerTraining(Defender(), 100);
        SetWeather(s.weather);
        if (s.topRow >= 0) TheBattleView.scrollRow = s.topRow;
        RedrawBattleStatusBar();
        RedrawWholeMap();
        const int troops = AttackersTroops();
        SetRandomSeed(1);
        const std::string middle = std::string("battle_castle_") + s.name;
        Script("wait " + std::to_string(s.middleMs) + "\nshot " + middle + ".png\n");
        EXPECT_EQ(TrySpecialTactic(Defender()), 1);
        EXPECT_EQ(GetUnitStamina(Defender()), s.staminaLeft) << "another tactic than " << s.name << " was chosen";
        ExpectShot(middle);
        ExpectFrame(middle + "_result");
        EXPECT_LT(AttackersTroops(), troops) << s.name << " struck no attacker";
    }
};

// Three attackers within three steps of the castle in the rain: only the
// lightning is open, a stroke called on each.
TEST_F(CastleTacticsScreenTest, TheCastleCallsDownLightning) {
    PlayScene({"lightning", 950, WeatherRain, Point(10, 8), Point(11, 7), Point(12, 8), 20, 5100, -1});
    EXPECT_EQ(SpecialTacticNet(Lightning), 3);
}

// Below 850 the castle has only the fire wall: the line out to the column
// of attackers burns.
TEST_F(CastleTacticsScreenTest, AFireWallBurnsTheColumnBeforeTheCastle) {
    PlayScene({"fire_wall", 800, WeatherClear, Point(11, 7), Point(11, 6), Point(11, 5), 70, 3850, -1});
    for (int y : {5, 6, 7}) EXPECT_TRUE(TestCellOverlay(11, y, CellBurning)) << y;
}

// With the serpent and the fire wall open, the serpent's sweep northwards
// catches the three attackers off the wall's line.
TEST_F(CastleTacticsScreenTest, TheSerpentSweepsTheAttackersNorthOfTheCastle) {
    PlayScene({"serpent", 850, WeatherClear, Point(10, 6), Point(11, 5), Point(12, 6), 50, 4300, -1});
    EXPECT_EQ(SpecialTacticNet(SerpentSweep), 3);
}

// A knot of attackers eight steps off, out of the serpent's reach: the
// meteor falls among them.
TEST_F(CastleTacticsScreenTest, AMeteorFallsOnTheAttackersFarOff) {
    PlayScene({"meteor", 900, WeatherClear, Point(14, 5), Point(15, 5), Point(14, 6), 20, 4300, 1});
    EXPECT_EQ(SpecialTacticNet(Meteor), 3);
}

// The castle's diviner reads fire for the attackers: the computer's
// divination, used one time in ten, on a day its draw comes up fire.
TEST_F(CastleTacticsScreenTest, TheDivinerCallsFireOnTheAttackers) {
    StartBlessedBattle(950);
    Arrange({Point(10, 6), Point(11, 5), Point(12, 6)});
    LearnOfficerTactic(Defender(), SkillDivination);
    SetWeather(WeatherClear);
    RedrawBattleStatusBar();
    RedrawWholeMap();
    // The decider's two draws: its one time in ten, then the outcome.
    uint32_t seed = 0;
    for (; seed < 1000; ++seed) {
        SetRandomSeed(seed);
        if (!PercentChance(90) && RandomBelow(11) == DivineFire) break;
    }
    ASSERT_LT(seed, 1000u);
    const int troops = AttackersTroops();
    SetRandomSeed(seed);
    Script("wait 4350\nshot battle_castle_divination.png\n");
    EXPECT_EQ(AiDivination(Defender()), 1);
    ExpectShot("battle_castle_divination");
    ExpectFrame("battle_castle_divination_result");
    EXPECT_LT(AttackersTroops(), troops);
    for (int u = GetSideUnitHead(3); u != kBattleNone; u = GetOfficerNext(u))
        EXPECT_TRUE(TestCellOverlay(GetUnitX(u), GetUnitY(u), CellBurning)) << u;
}

}  // namespace
