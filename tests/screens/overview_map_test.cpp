// The overview map: drawn from its file where a window puts it, black boxes
// on marked cities, and clicks that count only inside a city's box.
#include <gtest/gtest.h>

#include "baselib/primitives.h"
#include "screens/overview_map.h"
#include "tests/screens/map_fixture.h"

namespace {

TEST_F(MapTest, TheOverviewMapWithBlackBoxes) {
    ClearScreen();
    Canvas window;
    window.SetArea(140, 60, 360, 360);
    DrawOverviewMap(window, 0, 0);
    for (int city : {11, 13, 41}) DrawOverviewCityMarker(window, city, MarkerBlack);
    DrawOverviewCityMarker(window, 255, MarkerBlack);
    ExpectFrame("overview-map");
}

TEST_F(MapTest, OverviewClicksCountOnlyInsideABox) {
    const Point p = GetCityOverviewPos(11);
    EXPECT_EQ(FindOverviewCity(Point(p.x + 1, p.y + 1)), 11);
    EXPECT_EQ(FindOverviewCity(Point(p.x + 18, p.y + 18)), 11);
    EXPECT_EQ(FindOverviewCity(Point(p.x, p.y + 5)), 255) << "the border pixel";
    EXPECT_EQ(FindOverviewCity(Point(p.x + 19, p.y + 5)), 255);
    EXPECT_EQ(FindOverviewCity(Point(350, 350)), 255);
}

}  // namespace

namespace {

TEST_F(MapTest, AMissingOrShortMapFileIsNamed) {
    CloseMapFiles();
    std::string error;
    std::filesystem::remove("MAP256.Q7");
    EXPECT_FALSE(OpenMapFiles(error));
    EXPECT_EQ(error, "MAP256.Q7 is missing");
    std::ofstream("MAP256.Q7", std::ios::binary) << std::string(1000, '\x20');
    EXPECT_FALSE(OpenMapFiles(error));
    EXPECT_NE(error.find("MAP256.Q7 is shorter"), std::string::npos) << error;
    std::ofstream("PAL256.Q7", std::ios::binary) << std::string(100, '\x20');
    EXPECT_FALSE(OpenMapFiles(error));
    EXPECT_NE(error.find("PAL256.Q7"), std::string::npos) << error;
    EXPECT_FALSE(ReloadMapPicture(error));
}

}  // namespace
