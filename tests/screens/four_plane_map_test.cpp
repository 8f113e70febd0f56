// The strategic map on the 400-line display, whose picture is held in strips
// of four bit planes and shown in 16 colours: scrolled to the corners and
// centred on a city in two seasons, a flag that changes owner, a city
// animation, the overview map with its marks, and the file it reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "baselib/pixels.h"
#include "baselib/platform.h"
#include "media/display_kind.h"
#include "screens/city_animation.h"
#include "screens/city_flags.h"
#include "screens/overview_map.h"
#include "tests/screens/map_fixture.h"

namespace {

std::vector<uint8_t> Screen() { return host::headless::CurrentFrame().pixels; }
std::vector<uint8_t> Picture() { return std::vector<uint8_t>(MGMem.pointer, MGMem.pointer + MapPictureBytes()); }

class FourPlaneMap : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        UseFourHundredLineScreen();
        ASSERT_TRUE(IsLowResDisplay());
    }
};

TEST_F(FourPlaneMap, ScrolledToTheCornersAndCentredOnACityInTwoSeasons) {
    EXPECT_EQ(MapStripBytes(), 4736);
    EXPECT_EQ(CityPieceBytes(), 768);
    ShowThreeRulersFlags();
    ExpectFrame("map16-corner-top-left");
    // Diagonally, then straight down: every kind of step's uncovered column
    // and row.
    ScrollMapTo(10, 192);
    ExpectFrame("map16-corner-bottom-right");
    const std::vector<uint8_t> scrolled = Screen();
    DrawMapView();
    EXPECT_EQ(Screen(), scrolled) << "scrolled step by step, the picture is the one drawn afresh";
    ScrollMapTo(0, 192);
    ScrollMapTo(0, 0);
    EXPECT_EQ(CenterMapOnCity(11, 1), 1);
    ExpectFrame("map16-centred-on-luoyang-spring");
    SetSeason(2);
    FadeToSeasonPalette();
    ExpectFrame("map16-centred-on-luoyang-autumn");
    const std::vector<uint8_t> centred = Screen();
    DrawMapView();
    EXPECT_EQ(Screen(), centred);
}

TEST_F(FourPlaneMap, AFlagChangesOwnerAndAVacatedCityGetsItsGroundBack) {
    const std::vector<uint8_t> ground = Picture();
    ResetMapView();
    CenterMapOnCity(11, 1);
    Own(11, 1, 3);
    UpdateCityFlag(11);
    EXPECT_NE(Picture(), ground);
    Own(11, 2, 12);
    UpdateCityFlag(11);
    ExpectFrame("map16-flag-changed");
    const std::vector<uint8_t> shown = Screen();
    DrawMapView();
    EXPECT_EQ(Screen(), shown) << "the flag's place on the screen was refreshed";
    CityStateTable[10].ruler = 255;
    UpdateCityFlag(11);
    EXPECT_EQ(Picture(), ground);
    // Every city's piece has a place of its own in the store.
    for (int c = 1; c <= kCityCount; ++c) Own(c, 1 + c % 21, c % 16);
    DrawAllCityFlags();
    for (int c = 1; c <= kCityCount; ++c) CityStateTable[c - 1].ruler = 255;
    DrawAllCityFlags();
    EXPECT_EQ(Picture(), ground);
}

TEST_F(FourPlaneMap, FlagsStayInsideTheMapWhereverTheCityStands) {
    const std::vector<uint8_t> store(MapBackMem.pointer, MapBackMem.pointer + MapBackMem.size);
    ExpectFlagsCutAtTheMapsEdges();
    // Only the last city's piece changed in the store.
    const std::vector<uint8_t> after(MapBackMem.pointer, MapBackMem.pointer + MapBackMem.size);
    EXPECT_TRUE(std::equal(store.begin(), store.begin() + 46 * 768, after.begin()));
}

TEST_F(FourPlaneMap, ACityAnimationShowsOverTheCityAndLeavesTheScreenAsItWas) {
    Own(26, 4, 5);
    DrawAllCityFlags();
    ResetMapView();
    CenterMapOnCity(26, 1);
    const std::vector<uint8_t> before = Screen();
    const std::filesystem::path shots = std::filesystem::current_path();
    host::headless::SetShotFolder(shots.string());
    std::string error;
    ASSERT_TRUE(host::headless::LoadScript("wait 120\nshot war.png\n", error)) << error;
    PlayCityAnimation(26, AnimWar);
    EXPECT_EQ(Screen(), before);
    host::headless::FrameShot war;
    ASSERT_TRUE(host::headless::ReadPng((shots / "war.png").string(), war));
    EXPECT_NE(war.pixels, before) << "a frame of the war was on the screen";
    ExpectShotMatchesPng(war, std::string(OSK_TEST_DATA) + "/map16-war.png");
    host::headless::SetShotFolder("");
    for (int kind : {AnimRevolt, AnimSabotage}) {
        PlayCityAnimation(26, kind);
        EXPECT_EQ(Screen(), before) << "kind " << kind;
    }
}

TEST_F(FourPlaneMap, TheOverviewMapWithItsMarksInSixteenColours) {
    // An unmarked city's frame in colour 14 and a marked one's in colour 9.
    for (const auto& [offset, colour] : {std::pair{13680, 14}, std::pair{13440, 9}}) {
        std::vector<uint8_t> pixels(24 * 20, 0), planes(24 * 20 / 2);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                if (x == 0 || y == 0 || x == 19 || y == 19) pixels[y * 24 + x] = static_cast<uint8_t>(colour);
        PixelsToPlanes(24, 20, pixels.data(), planes.data(), 4);
        GraphMem.Write(offset, planes.data(), static_cast<int>(planes.size()));
    }
    WriteOverviewFlagMask();
    Own(11, 1, 3);
    Own(19, 2, 12);
    ClearScreen();
    Canvas window;
    window.SetArea(140, 20, 360, 360);
    DrawOverviewMap(window, 0, 0);
    for (int city = 1; city <= kCityCount; ++city) DrawOverviewCityMarker(window, city, city % 5 == 0 ? 1 : 0);
    for (int city : {11, 19}) DrawOverviewFlag(window, city);
    DrawOverviewCityMarker(window, 26, MarkerBlack);
    DrawOverviewCityBox(window, 19);
    ExpectFrame("map16-overview");
}

TEST_F(FourPlaneMap, TheFourHundredLineDisplayReadsItsOwnMapFile) {
    CloseMapFiles();
    std::string error;
    // The season palettes are not needed on this display.
    std::filesystem::remove("PAL256.Q7");
    EXPECT_TRUE(OpenMapFiles(error)) << error;
    std::ofstream("MAINMAP.Q7", std::ios::binary) << std::string(4736 * 50 - 1, '\x20');
    EXPECT_FALSE(OpenMapFiles(error));
    EXPECT_NE(error.find("MAINMAP.Q7 is shorter"), std::string::npos) << error;
    std::filesystem::remove("MAINMAP.Q7");
    EXPECT_FALSE(OpenMapFiles(error));
    EXPECT_EQ(error, "MAINMAP.Q7 is missing");
    EXPECT_FALSE(ReloadMapPicture(error));
    EXPECT_EQ(error, "MAINMAP.Q7 is not open");
}

TEST_F(FourPlaneMap, TheEdgeZonesFollowTheShorterView) {
    const struct {
        int y, py;
        unsigned zone;
    } cases[] = {{0, 390, MapDown}, {192, 390, 0xFFFF}, {192, 5, MapUp}, {96, 383, 0xFFFF}, {96, 384, MapDown}};
    for (const auto& c : cases) {
        MapScroll = {5, c.y};
        EXPECT_EQ(EdgeScrollZone(Point(320, c.py)), c.zone) << c.y << "/" << c.py;
    }
}

}  // namespace

namespace {

TEST_F(MapTest, TheMapPictureFollowsADisplayChosenAfterItsFilesWereOpened) {
    // The files were opened on the 480-line screen; the player's display
    // then comes out 400 lines high.
    ReleaseScreens();
    ResizeScreen(640, 400);
    CreateScreens();
    SetDrawClip(FullScreenRect());
    FitScreenCanvasToScreen();
    std::string error;
    ASSERT_TRUE(ReloadMapWithFlags(error)) << error;
    ShowThreeRulersFlags();
    ExpectFrame("map16-corner-top-left");
}

}  // namespace
