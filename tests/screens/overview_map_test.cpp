// The overview map: drawn from its file where a window puts it, black boxes
// on marked cities, the owners' flags, the name box, and clicks that count
// only inside a city's box.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "baselib/primitives.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "host/host.h"
#include "screens/overview_map.h"
#include "tests/screens/map_fixture.h"

namespace {

TEST_F(MapTest, TheOverviewMapWithBlackBoxesFlagsAndTheNameBox) {
    WriteOverviewFlagMask();
    const std::string name = host::Utf8ToSjis("曹操");
    std::memcpy(OfficerProfileTable[4].name, name.data(), name.size() + 1);
    RulerTable[0].officer = 5;
    Own(11, 1, 3);
    Own(41, 1, 3);
    Own(19, 2, 12);
    ClearScreen();
    Canvas window;
    window.SetArea(140, 60, 360, 360);
    DrawOverviewMap(window, 0, 0);
    for (int city : {11, 19, 41}) DrawOverviewFlag(window, city);
    for (int city : {13, 26}) DrawOverviewCityMarker(window, city, MarkerBlack);
    DrawOverviewCityMarker(window, 255, MarkerBlack);
    DrawOverviewFlag(window, 255);
    DrawOverviewCityBox(window, 11);
    ExpectFrame("overview-map");
    // A vacant city and no city keep the box's frame; no city has no text.
    std::vector<uint8_t> box(112 * 18), empty(112 * 18);
    DrawOverviewCityBox(window, 13);
    window.GetImage256(32, 9, 112, 18, box.data());
    DrawOverviewCityBox(window, 255);
    window.GetImage256(32, 9, 112, 18, empty.data());
    EXPECT_NE(box, empty);
    EXPECT_EQ(std::set<uint8_t>(empty.begin(), empty.end()), (std::set<uint8_t>{16}));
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
