// The strategic map view as the player sees it: scrolled to each corner and
// centred on a city, the whole map in every season, the flags, the city
// animations, the clicks on cities and the edge zones with their cursors.
#include <gtest/gtest.h>

#include <vector>

#include "baselib/panel_manager.h"
#include "baselib/platform.h"
#include "media/base_palette.h"
#include "media/palette_ops.h"
#include "screens/city_animation.h"
#include "screens/city_flags.h"
#include "tests/screens/map_fixture.h"

namespace {

// Drives the map view through the MapTest fixture and judges it in two ways: by stored frames
// through ExpectFrame, and by copies of the headless host's pixels or of the map picture, compared
// before and after an action. MapScroll is the state the tests share: stripX counts strips of 16
// pixels, y counts rows, and 10 and 112 are the far ends on the normal screen. Tests set it
// directly where only coordinates matter and call the drawing functions where the picture does.
// City numbers start at 1, their tables at 0.
std::vector<uint8_t> Screen() { return host::headless::CurrentFrame().pixels; }

TEST_F(MapTest, ScrolledToEachCornerAndCentredOnACity) {
    ShowThreeRulersFlags();
    ExpectFrame("map-corner-top-left");
    ScrollMapTo(10, 0);
    ExpectFrame("map-corner-top-right");
    ScrollMapTo(10, 112);
    ExpectFrame("map-corner-bottom-right");
    ScrollMapTo(0, 112);
    ExpectFrame("map-corner-bottom-left");
    // Scrolled step by step, the picture is the one drawn afresh.
    const std::vector<uint8_t> scrolled = Screen();
    DrawMapView();
    EXPECT_EQ(Screen(), scrolled);
    // The result is 1 when the view had to move and 0 when it already stood right, as the repeated
    // call below shows.
    EXPECT_EQ(CenterMapOnCity(11, 1), 1);
    ExpectFrame("map-centred-on-luoyang");
    EXPECT_EQ(CenterMapOnCity(11, 1), 0);
}

TEST_F(MapTest, TheWholeMapInEachSeason) {
    UseWideScreen();
    static const char* const kNames[4] = {"map-spring", "map-summer", "map-autumn", "map-winter"};
    for (int season = 0; season < 4; ++season) {
        SetSeason(season);
        ResetMapView();
        ExpectFrame(kNames[season]);
    }
    // The whole map fits: nothing to centre on.
    EXPECT_EQ(CenterMapOnCity(47, 1), 0);
    EXPECT_EQ(MapScroll.stripX, 0);
}

TEST_F(MapTest, CentringStopsAtTheMapsEdges) {
    // The third case fits centring on the middle of a 32 by 32 box in a 640 by 480 view: 400 + 16
    // - 320 = 96 is 6 strips, and 300 + 16 - 240 = 76 is cut down to a multiple of 16, 64. The
    // first two would pass the ends and are held at 0, 10 or 112.
    const struct {
        int city, mapX, mapY, stripX, y;
    } cases[] = {{1, 760, 16, 10, 0}, {44, 8, 560, 0, 112}, {20, 400, 300, 6, 64}};
    for (const auto& c : cases) {
        CityProfileTable[c.city - 1].mapX = static_cast<uint16_t>(c.mapX);
        CityProfileTable[c.city - 1].mapY = static_cast<uint16_t>(c.mapY);
        // Starting between the ends makes each case move on both axes instead of inheriting the
        // previous result.
        MapScroll = {5, 48};
        CenterMapOnCity(c.city, 1);
        EXPECT_EQ(MapScroll.stripX, c.stripX) << c.city;
        EXPECT_EQ(MapScroll.y, c.y) << c.city;
    }
}

TEST_F(MapTest, ACityAnimationLeavesTheScreenAsItWas) {
    Own(26, 4, 5);
    DrawAllCityFlags();
    ResetMapView();
    CenterMapOnCity(26, 1);
    const std::vector<uint8_t> before = Screen();
    for (int kind : {AnimRevolt, AnimSabotage, AnimWar}) {
        const uint64_t start = GetTick();
        PlayCityAnimation(26, kind);
        EXPECT_EQ(Screen(), before) << "kind " << kind;
        EXPECT_GE(GetTick() - start, 2u) << "ten frames of six sixtieths";
    }
    // 255 stands for no city, as in FindMapCityAt's result, so nothing may change on the screen.
    PlayCityAnimation(255, AnimWar);
    EXPECT_EQ(Screen(), before);
}

TEST_F(MapTest, FlagsPaintTheMapAndAVacatedCityGetsItsGroundBack) {
    // Flags are painted into the map picture itself, so the whole picture is kept here to prove
    // later that the ground came back byte for byte.
    std::vector<uint8_t> ground(MGMem.pointer, MGMem.pointer + MapPictureBytes());
    Own(41, 5, 10);
    DrawCityFlag(41);
    EXPECT_NE(std::vector<uint8_t>(MGMem.pointer, MGMem.pointer + MapPictureBytes()), ground);
    ResetMapView();
    // The city has to be in view, or the screen comparison at the end would hold without any
    // refresh.
    CenterMapOnCity(41, 1);
    CityStateTable[40].ruler = 255;
    UpdateCityFlag(41);
    EXPECT_EQ(std::vector<uint8_t>(MGMem.pointer, MGMem.pointer + MapPictureBytes()), ground);
    const std::vector<uint8_t> shown = Screen();
    DrawMapView();
    EXPECT_EQ(Screen(), shown) << "the flag's place on the screen was refreshed";
}

TEST_F(MapTest, FlagsStayInsideTheMapWhereverTheCityStands) { ExpectFlagsCutAtTheMapsEdges(); }

TEST_F(MapTest, ClicksFindTheCityUnderThePoint) {
    Own(11, 1, 3);
    const Point luoyang = GetCityMapPos(11), xian = GetCityMapPos(13);
    // With no scroll, map positions and screen points are the same numbers.
    MapScroll = {0, 0};
    // An owned city's box starts 16 rows above its place, a vacant one's at it.
    EXPECT_EQ(FindMapCityAt(luoyang.x, luoyang.y - 16), 11);
    // The box is 32 pixels wide: 31 to the right is still inside, 32 is not.
    EXPECT_EQ(FindMapCityAt(luoyang.x + 31, luoyang.y + 31), 11);
    EXPECT_EQ(FindMapCityAt(luoyang.x + 32, luoyang.y), 255);
    EXPECT_EQ(FindMapCityAt(xian.x, xian.y - 1), 255);
    EXPECT_EQ(FindMapCityAt(xian.x, xian.y), 13);
    MapScroll = {2, 16};
    // Two strips are 32 pixels, so the same place on the map now shows 32 further left and 16
    // higher.
    EXPECT_EQ(FindMapCityAt(xian.x - 32, xian.y - 16), 13);
    // A panel over the point hides the city.
    Panel over(5, 0, xian.x - 40, xian.y - 24, 24, 24);
    over.Open();
    EXPECT_EQ(FindMapCityAt(xian.x - 32, xian.y - 16), 255);
    over.Close();
}

// RecordCursor is passed as a plain function and can carry no state, so its codes are collected
// here; clear the list before each use.
std::vector<unsigned> ShownCursors;
void RecordCursor(unsigned code) { ShownCursors.push_back(code); }
uint16_t BattleZone() { return 6; }

TEST_F(MapTest, EdgeZonesAndTheirCursors) {
    // The zones add up from 1 for up, 2 for down, 4 for right and 8 for left: the top left corner
    // is 1 + 8 = 9, the bottom right 2 + 4 = 6. 0xFFFF means no zone, which is also the answer in
    // a corner where the map is already scrolled to its end.
    const struct {
        int stripX, y, x, py;
        unsigned zone;
    } cases[] = {
        {5, 48, 5, 5, 9},       {5, 48, 320, 5, 1},     {5, 48, 630, 5, 5},   {5, 48, 630, 240, 4},
        {5, 48, 630, 470, 6},   {5, 48, 320, 470, 2},   {5, 48, 5, 470, 10},  {5, 48, 5, 240, 8},
        {5, 48, 320, 240, 0xFFFF}, {0, 0, 5, 5, 0xFFFF}, {10, 112, 630, 470, 0xFFFF},
        {5, 48, 0, 240, 0xFFFF},   {5, 48, 639, 240, 0xFFFF},  // the outermost pixels are no zone
    };
    for (const auto& c : cases) {
        MapScroll = {c.stripX, c.y};
        EXPECT_EQ(EdgeScrollZone(Point(c.x, c.py)), c.zone) << c.x << "," << c.py;
    }
    SetZoneCursorHook(RecordCursor);
    SetBattleViewEdgeZone(BattleZone);
    ShownCursors.clear();
    MapScroll = {5, 48};
    EXPECT_EQ(CurrentCursorIndex(), 6) << "the battle view's zone outside edge scrolling";
    EdgeScrollEnabled = true;
    for (const Point p : {Point(5, 5), Point(630, 470), Point(320, 240)}) {
        host::headless::MovePointer(p.x, p.y);
        // The move has to be pumped before the cursor update, which works from the pointer's
        // handled position.
        PumpMessages();
        UpdateEdgeScrollCursor();
        // In the middle the hook is given 0xFFFF, while CurrentCursorIndex falls back to the
        // battle view's 6, so the two differ there.
        if (p.x != 320) {
            EXPECT_EQ(CurrentCursorIndex(), EdgeScrollZone(p));
        }
    }
    EXPECT_EQ(ShownCursors, (std::vector<unsigned>{9, 6, 0xFFFF}));
    EXPECT_EQ(CurrentCursorIndex(), 6);
    SetZoneCursorHook(nullptr);
    SetBattleViewEdgeZone(nullptr);
    EXPECT_EQ(CurrentCursorIndex(), 0xFFFF);
    UseWideScreen();
    MapScroll = {};
    EXPECT_EQ(EdgeScrollZone(Point(5, 5)), 0xFFFFu) << "no zones when the whole map shows";
}

}  // namespace

namespace {

TEST_F(MapTest, TheSeasonFadeBringsBackEveryEntryFromBlack) {
    SetSeason(2);
    // From black, the colours checked below can only come from the fade, not from an earlier
    // palette.
    SetBlackPalette();
    FadeToSeasonPalette();
    // The season's block at entries 16..228, the base palette above it.
    const uint8_t* autumn = Pal256Mem.pointer + 2 * kSeasonPaletteBlock;
    for (int entry : {16, 31, 100, 228}) {
        EXPECT_EQ(ShownEntry(entry).blue, autumn[(entry - 16) * 3]) << entry;
        EXPECT_EQ(ShownEntry(entry).red, autumn[(entry - 16) * 3 + 1]) << entry;
    }
    EXPECT_EQ(ShownEntry(240).red, BasePalette256[(240 - 16) * 3 + 1]);
    EXPECT_EQ(ShownEntry(240).green, BasePalette256[(240 - 16) * 3 + 2]);
}

TEST_F(MapTest, OnTheFourHundredLineDisplayTheSeasonSetsEightOfSixteenColours) {
    // The screens are released before the size changes and created again after it, so that they
    // are made for 400 lines.
    ReleaseScreens();
    ResizeScreen(640, 400);
    CreateScreens();
    const struct {
        int season, colour, blue, red, green;
    } cases[] = {{0, 2, 2, 8, 5}, {2, 2, 0, 8, 5}, {3, 7, 4, 8, 8}, {1, 9, 7, 1, 4}, {3, 15, 12, 14, 13}};
    for (const auto& c : cases) {
        SetSeason(c.season);
        SetBlackPalette();
        FadeToSeasonPalette();
        // The sixteen colours are shown from entry 16 on. Their four-bit values land in the upper
        // half of the byte: 8 becomes 128.
        const host::Rgb shown = ShownEntry(16 + c.colour);
        EXPECT_EQ(shown.blue, c.blue << 4) << c.season << "/" << c.colour;
        EXPECT_EQ(shown.red, c.red << 4) << c.season << "/" << c.colour;
        EXPECT_EQ(shown.green, c.green << 4) << c.season << "/" << c.colour;
    }
}

}  // namespace
