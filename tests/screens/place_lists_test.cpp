// The city and ruler pick lists over a loaded scenario: a city list in the
// map view (data/city-list-map.png), a cancelled choice, a multiple pick
// that cuts the caller's list, a list of city bytes, the switch between the views that keeps the
// marks and the table's state, and the columns a list offers.
// OSK_REGENERATE=1 writes the expected frame anew.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/ruler_table.h"
#include "pick_list_fixture.h"
#include "screens/city_list.h"
#include "screens/place_picker.h"
#include "screens/map_picker.h"
#include "screens/ruler_list.h"

namespace {

class PlaceLists : public PickListTest {
protected:
    static std::vector<uint32_t> RulerCities(int r) {
        std::vector<uint32_t> cities;
        for (int c = GetRulerFirstCity(r); c >= 1 && c <= kCityCount; c = GetNextCity(c))
            cities.push_back(static_cast<uint32_t>(c));
        cities.push_back(255);
        return cities;
    }
    static Point OnCity(int x, int y, int city) {
        const Point p = GetCityOverviewPos(city);
        return Point(x + p.x + 10, y + p.y + 10);
    }
    static Point OnButton(const Panel& window, const Control& button) {
        return Point(window.position.x + button.rect.x + 8, window.position.y + button.rect.y + 8);
    }
};

TEST_F(PlaceLists, ACityListInTheMapViewReportsACityAndStaysOpen) {
    std::vector<uint32_t> cities = RulerCities(1);
    ASSERT_GE(cities.size(), 3u);
    CityListState.flags |= kListMapView;
    // The map opens centred; a click on the second city of the list reports
    // it while the map stays on the screen.
    Script(Click(OnCity(144, 64, static_cast<int>(cities[1]))));
    EXPECT_EQ(PickCities(cities.data(), 1, 0x7F, ListSingleChoice | ListReportRow, 0, nullptr), 1);
    EXPECT_TRUE(CityListState.flags & ListWindowKept);
    auto* map = dynamic_cast<MapPickerWindow*>(GamePanelManager.top);
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->hover) << "the name box rests while the caller works";
    EXPECT_EQ(ListMarks[1], 1u);
    ExpectFrame("city-list-map");
    // The next call clears the mark and waits in the same window.
    Script(Key("Escape"));
    EXPECT_EQ(ChooseCity(cities.data(), 0x7F, ListReportRow, nullptr), 255);
    EXPECT_EQ(ListMarks[1], 0u);
    EXPECT_EQ(GamePanelManager.top, nullptr);
    EXPECT_TRUE(CityListState.flags & kListMapView) << "the map view stays chosen";
}

TEST_F(PlaceLists, ACancelledChoiceGivesNoCityAndLeavesTheList) {
    std::vector<uint32_t> cities = RulerCities(1);
    const std::vector<uint32_t> before = cities;
    Script(Key("Down") + Key("Escape"));
    EXPECT_EQ(ChooseCitySorted(cities.data(), 0x1F, 0, 0, nullptr), 255);
    EXPECT_EQ(cities, before);
    cities = AllCities();
    Script(Key("Down") + Key("Down") + Space());
    EXPECT_EQ(ChooseCity(cities.data(), 0x1F, 0, nullptr), 2) << "sorted by number, the second row";
}

TEST_F(PlaceLists, AByteListOffersItsCountedCitiesOnly) {
    // Two cities counted, a third behind them that is no part of the list.
    const uint8_t cities[] = {3, 7, 9};
    Script(Keys("Down", 4) + Space());
    EXPECT_EQ(ChooseCityOf(cities, 2, 0x1F, nullptr), 7) << "the last row is the second city";
    Script(Key("Down") + Space());
    EXPECT_EQ(ChooseCityOf(cities, 2, 0x1F, nullptr), 3);
    const uint8_t ended[] = {5, 255, 9};
    Script(Keys("Down", 3) + Space());
    EXPECT_EQ(ChooseCityOf(ended, 3, 0x1F, nullptr), 5) << "255 ends the list";
    EXPECT_EQ(ChooseCityOf(ended, 0, 0x1F, nullptr), 255) << "nothing offered, nothing waited for";
}

TEST_F(PlaceLists, AMultiplePickCutsTheListToTheMarkedCitiesInOrder) {
    std::vector<uint32_t> cities = AllCities();
    Script(Keys("Down", 3) + Space() + Keys("Down", 2) + Space() + Key("Enter"));
    EXPECT_EQ(PickCitiesByNumber(cities.data(), 10, 0x1F, ListCompactMarks, nullptr), 2);
    EXPECT_EQ(cities[0], 3u);
    EXPECT_EQ(cities[1], 5u);
    EXPECT_EQ(cities[2], 255u);
}

TEST_F(PlaceLists, SwitchingViewsKeepsTheMarksAndTheTablesState) {
    std::vector<uint32_t> cities = AllCities();
    // Where the table puts its map button: a table of the same columns.
    uint32_t shown[8], offered[kCityColumnCount + 1];
    BuildShownColumns(0x1F, kCityColumnCount, shown);
    for (uint32_t c = 0; c <= kCityColumnCount; ++c) offered[c] = c < kCityColumnCount ? c : 255;
    Point mapButton;
    {
        CityTableWindow probe;
        probe.Setup(cities.data());
        probe.Create(&CityListState, shown, offered, kCityCount, 10, ListCompactMarks | ListMapButton, 0, nullptr);
        mapButton = OnButton(probe, probe.mapButton);
        probe.Teardown();
    }
    ResetPickListStates(640, 480);
    // Cities 2 and 3 in the table, a page down, the map, city 9 there, back
    // to the table (the switch sits under OK and cancel), and OK.
    Script(Keys("Down", 2) + Space() + Key("Down") + Space() + Key("PageDown") + Click(mapButton) +
           Click(OnCity(144, 64, 9)) + Click(Point(144 + 312 + 8, 64 + 48 + 8)) + Key("Enter"));
    EXPECT_EQ(PickCitiesByNumber(cities.data(), 10, 0x1F, ListCompactMarks, nullptr), 3);
    EXPECT_EQ(cities[0], 2u);
    EXPECT_EQ(cities[1], 3u);
    EXPECT_EQ(cities[2], 9u);
    EXPECT_EQ(cities[3], 255u);
    EXPECT_FALSE(CityListState.flags & kListMapView) << "back in the table";
    EXPECT_GT(CityListState.firstRow, 0u) << "the third opening took back the scrolled table";
}

TEST_F(PlaceLists, TheColumnsOfferedFollowTheViewingRulerAndTheTurn) {
    std::vector<uint32_t> rulers = {1, 2, 3, 255};
    Script(Key("Down") + Space());
    EXPECT_EQ(PickRulers(255, rulers.data(), 1, 0x7FF, ListSingleChoice | ListReportRow, nullptr), 1);
    auto* table = dynamic_cast<RulerTableWindow*>(GamePanelManager.top);
    ASSERT_NE(table, nullptr);
    std::vector<uint32_t> offered;
    for (const uint32_t* c = table->detailedColumns; *c != 255; ++c) offered.push_back(*c);
    EXPECT_EQ(offered, (std::vector<uint32_t>{0, 1, 3, 4, 5, 9, 10})) << "no fame, hostility, alliance or border";
    Script(Key("Escape"));
    EXPECT_EQ(ChooseRuler(255, rulers.data(), 0x7FF, ListReportRow, nullptr), 255);

    CurrentRuler = 255;
    std::vector<uint32_t> cities = AllCities();
    Script(Key("Down") + Space());
    EXPECT_EQ(PickCities(cities.data(), 1, 0x3FFFFF, ListSingleChoice | ListReportRow, 0, nullptr), 1);
    auto* cityTable = dynamic_cast<CityTableWindow*>(GamePanelManager.top);
    ASSERT_NE(cityTable, nullptr);
    offered.clear();
    for (const uint32_t* c = cityTable->detailedColumns; *c != 255; ++c) offered.push_back(*c);
    EXPECT_EQ(offered.size(), 21u);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), 15u), 0) << "no border column outside a turn";
    Script(Key("Escape"));
    EXPECT_EQ(ChooseCity(cities.data(), 0x3FFFFF, ListReportRow, nullptr), 255);
}

}  // namespace
