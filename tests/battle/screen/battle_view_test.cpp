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
            EXPECT_EQ(CollectBattleUnits(side, 0x804, nullptr, nullptr),
                      CollectBattleUnits(side, 0x04, nullptr, nullptr))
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

namespace {

class BattleGeometryTest : public BattleScreenTest {};

// Centring keeps the view on the map; the status bar and the lines below
// the view are no cell.
TEST_F(BattleGeometryTest, TheViewCentresWithinTheMapAndKnowsItsCells) {
    BattleView& v = TheBattleView;
    v.Init(0, kStatusBarHeight, 20, 13);
    SetBattleUnseen(1);  // the scroll without drawing
    struct Case {
        int x, y, column, row;
    };
    for (const Case c : {Case{0, 0, 0, 0}, Case{24, 23, 5, 11}, Case{12, 12, 2, 6}, Case{3, 20, 0, 11}}) {
        v.CentreOn(c.x, c.y);
        EXPECT_EQ(v.scrollColumn, c.column) << c.x << "," << c.y;
        EXPECT_EQ(v.scrollRow, c.row) << c.x << "," << c.y;
        EXPECT_TRUE(v.IsCellInView(c.x, c.y));
    }
    v.CentreOn(12, 12);
    EXPECT_EQ(v.PixelToCell(Point(40, 20)).x, kBattleNone) << "the status bar";
    EXPECT_EQ(v.PixelToCell(Point(40, kStatusBarHeight + 32 * 13)).x, kBattleNone) << "below the view";
    EXPECT_EQ(v.PixelToCell(Point(40, kStatusBarHeight + 33)).x, 3);
    EXPECT_EQ(v.PixelToCell(Point(40, kStatusBarHeight + 33)).y, 7);
    EXPECT_EQ(v.CellToPixel(1, 12).x, kBattleNone) << "left of the view";
    EXPECT_EQ(v.CellToPixel(5, 8).x, 96);
    EXPECT_EQ(v.CellToPixel(5, 8).y, 64);
}

// A zone is found wherever the search starts, and an empty zone gives none.
TEST_F(BattleGeometryTest, AZoneCellIsFoundFromAnyStart) {
    MakeBattle();
    for (uint32_t seed = 1; seed < 20; ++seed) {
        SetViewRandomSeed(seed);
        const Point c = FindZoneCell(6);
        ASSERT_NE(c.x, kBattleNone);
        EXPECT_TRUE(CanStandInZone(c.x, c.y, 6, false));
    }
    for (uint8_t& z : EntryZoneGrid)
        if (z == 5) z = 255;
    EXPECT_EQ(FindZoneCell(5).x, kBattleNone);
}

// Outside the north the second and fourth seasons take sets 4 and 5.
TEST_F(BattleGeometryTest, TheBattleColoursFollowTheSeasonAndTheNorth) {
    int north = 0, south = 0;
    for (int c = 1; c <= kCityCount; ++c) (IsNorthernCity(c) ? north : south) = c;
    ASSERT_NE(north, 0);
    ASSERT_NE(south, 0);
    struct Case {
        int city, season, set;
    };
    for (const Case k :
         {Case{north, 1, 1}, Case{north, 3, 3}, Case{south, 1, 4}, Case{south, 3, 5}, Case{south, 0, 0}}) {
        GetBattleContext().targetCity = k.city;
        SetSeason(k.season);
        uint8_t colours[48];
        BuildBattlePalette(colours);
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 3; ++j)
                EXPECT_EQ(colours[3 * i + j], BattlePaletteSets[k.set][i][j]) << k.city << " " << k.season;
        EXPECT_EQ(colours[3 * 15], 12);
    }
}

}  // namespace
