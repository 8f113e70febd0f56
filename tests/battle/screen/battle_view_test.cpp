// The battle map view and its status bar on the headless screen, each frame
// compared with the PNG committed beside this test (OSK_REGENERATE=1 writes
// them anew): the map of each battlefield class with both camps deployed,
// the status bar's day count, the 800-wide screen, a unit's move range, and
// the castle's taken look.
#include "battle_screen_fixture.h"

namespace {

class BattleViewTest : public BattleScreenTest {};

// A flat, a mountain and a water battlefield at the start of the battle.
TEST_F(BattleViewTest, EachBattlefieldClassIsDrawnWithBothCampsDeployed) {
    struct Case {
        std::vector<int> cities;  // of the class; the first with a ruler is fought for
        const char* name;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 6, 7, 8, 9, 12, 13, 14, 18, 19, 20, 22}, "start_flat"},
        {{5, 10, 15, 16, 17, 21, 23, 42, 43, 46}, "start_mountain"},
        {{11, 26, 28, 29, 30, 33, 35, 36, 37, 44, 45, 47}, "start_water"},
    };
    for (const Case& c : cases) {
        int city = 0;
        for (int k : c.cities)
            if (city == 0 && GetCityRuler(k) != 255) city = k;
        ASSERT_NE(city, 0) << c.name;
        SetRandomSeed(3);
        MakeBattle(city);
        StartShownBattle();
        for (int side : {1, 3})
            EXPECT_EQ(CollectBattleUnits(side, 0x804, nullptr, nullptr), CollectBattleUnits(side, 0x04, nullptr, nullptr))
                << c.name << ": every unit of side " << side << " on the map";
        EXPECT_NE(GetProvisionsDepotCell().x, kBattleNone) << c.name;
        ExpectBattleFrame(c.name);
    }
}

// The days left read "30" on the first day and " 1" on the last.
TEST_F(BattleViewTest, TheStatusBarCountsTheDaysLeft) {
    SetRandomSeed(3);
    MakeBattle();
    StartShownBattle();
    DrawDaysLeft();
    ExpectBattleFrame("status_day0");
    SetBattleDay(29);
    DrawDaysLeft();
    ExpectBattleFrame("status_day29");
}

TEST_F(BattleViewTest, TheWideScreenShowsTheWholeWidthBetweenTheFillers) {
    UseWideScreen();
    SetupBattleView();
    SetRandomSeed(3);
    MakeBattle();
    StartShownBattle(true);
    EXPECT_EQ(TheBattleView.columns, 25);
    TheBattleView.Scroll(EdgeRight);
    EXPECT_EQ(TheBattleView.scrollColumn, 0) << "the whole width is shown: no sideways scroll";
    ExpectBattleFrame("wide");
}

// A selected unit's reachable cells stand out, the rest is shaded; hiding
// the range gives the map back as it was.
TEST_F(BattleViewTest, ASelectedUnitShowsItsMoveRange) {
    SetRandomSeed(3);
    MakeBattle();
    StartShownBattle();
    const int unit = GetSideUnitHead(3);
    CentreOnUnit(unit);
    const host::headless::FrameShot before = host::headless::CurrentFrame();
    SetUnitMoves(unit, GetUnitDailyMoves(unit));
    ShowUnitMoveRange(unit);
    ExpectBattleFrame("move_range");
    HideMoveRange(unit);
    EXPECT_TRUE(host::headless::CurrentFrame().pixels == before.pixels);
}

// A taken castle's cell shows the tiles four places on in the set.
TEST_F(BattleViewTest, ATakenCastleShowsTheTilesFourPlacesOn) {
    MakeBattle();
    PrepareFieldBattle();
    ASSERT_GT(GetCastleCount(), 0);
    const Point c = GetCastleCell(1);
    int before[4];
    for (int q = 0; q < 4; ++q) before[q] = GetMapTile(2, 2 * c.x + (q & 1), 2 * c.y + q / 2);
    MarkCastleTaken(1);
    LoadBattleMap();
    for (int q = 0; q < 4; ++q)
        if (before[q] != 255) {
            EXPECT_EQ(GetMapTile(2, 2 * c.x + (q & 1), 2 * c.y + q / 2), before[q] + 4) << q;
        }
}

// Castles are numbered row by row, left to right.
TEST_F(BattleViewTest, CastlesAreNumberedRowByRow) {
    MakeBattle();
    PrepareFieldBattle();
    for (int k = 2; k <= GetCastleCount(); ++k) {
        const Point a = GetCastleCell(k - 1), b = GetCastleCell(k);
        EXPECT_TRUE(a.y < b.y || (a.y == b.y && a.x < b.x)) << k;
    }
}

}  // namespace
