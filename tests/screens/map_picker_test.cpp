// The map picker over a loaded scenario: the realm's cities with marks
// (data/map-picker-marks.png), marking by a drag across cities, a single
// choice that ends on release, rulers picked by any of their cities, the
// cycle of city events, and the keys. OSK_REGENERATE=1 writes the expected
// frame anew.
#include <gtest/gtest.h>

#include <memory>

#include "data/city_table.h"
#include "baselib/screen.h"
#include "data/city_rules.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "pick_list_fixture.h"
#include "screens/map_picker.h"
#include "screens/overview_map.h"

namespace {

// Shows the map picker over a loaded scenario and feeds it scripted clicks, drags and keys, then
// reads what it leaves in DialogResult and ListMarks. Marks are kept by position in the list
// handed over, so city c is at c - 1 for the full city list, while a ruler is at its place in the
// rulers array. Screen points are worked out from the window's position, so a window has to be
// shown before a script for it is built.
class MapPicker : public PickListTest {
protected:
    // The screen point in the middle of a city's box.
    static Point OnCity(const MapPickerWindow& window, int city) {
        const Point p = GetCityOverviewPos(city);
        return Point(window.position.x + p.x + 10, window.position.y + p.y + 10);
    }
    // Builds a script that presses at the first point, moves through the others and releases at
    // the last, with a wait between the steps. The list must not be empty, as the first and last
    // points are read unchecked.
    static std::string Drag(const std::vector<Point>& points) {
        std::string s = "wait 20\ndown " + std::to_string(points[0].x) + " " + std::to_string(points[0].y) + "\n";
        for (size_t i = 1; i < points.size(); ++i)
            s += "wait 20\nmove " + std::to_string(points[i].x) + " " + std::to_string(points[i].y) + "\n";
        s += "wait 20\nup " + std::to_string(points.back().x) + " " + std::to_string(points.back().y) + "\nwait 20\n";
        return s;
    }
};

TEST_F(MapPicker, TheRealmsCitiesWithTheirMarks) {
    std::vector<uint32_t> cities = AllCities();
    // Set before the window is shown: ListKeepMarks makes it take over marks already there, which
    // is why markCount starts at 3.
    for (int c : {5, 11, 30}) ListMarks[c - 1] = 1;
    auto window = std::make_unique<MapPickerWindow>();
    window->ShowCities(cities.data(), 10, ListKeepMarks | ListMapButton);
    EXPECT_EQ(window->markCount, 3u);
    EXPECT_EQ(window->position.x, 144) << "centred on 8-pixel columns";
    EXPECT_EQ(window->position.y, 64);
    ExpectFrame("map-picker-marks");
    Run(Click(Point(window->position.x + window->okButton->rect.x + 8, window->position.y + window->okButton->rect.y + 8)));
    // Without ListReportRow the result is the number of marks, not a city.
    EXPECT_EQ(DialogResult.result, 3);
    window->Close();
}

TEST_F(MapPicker, ADragMarksEachCityPassedOnceAndASingleChoiceEndsOnRelease) {
    std::vector<uint32_t> cities = AllCities();
    auto window = std::make_unique<MapPickerWindow>();
    window->ShowCities(cities.data(), 10, 0);
    // City 12 lies between the ends of the drag and is marked just by being passed; each city
    // counts once, giving 3.
    Run(Drag({OnCity(*window, 11), OnCity(*window, 12), OnCity(*window, 13)}));
    EXPECT_EQ(window->markCount, 3u);
    for (int c : {11, 12, 13}) EXPECT_EQ(ListMarks[c - 1], 1u) << c;
    // With several choices allowed, the release leaves the picker waiting.
    EXPECT_EQ(DialogResult.done, 0);
    window->Close();

    window = std::make_unique<MapPickerWindow>();
    window->ShowCities(cities.data(), 1, ListSingleChoice);
    // A single choice ends on release, so there is no OK button to press.
    EXPECT_EQ(window->okButton->state & PushButtonVisible, 0);
    // The press marks city 20 (index 19); moving on to city 21 (index 20) takes the mark along, so
    // one mark is left at the release.
    Run(Drag({OnCity(*window, 20), OnCity(*window, 21)}));
    EXPECT_EQ(DialogResult.result, 1);
    EXPECT_EQ(ListMarks[19], 0u) << "the city left behind is unmarked";
    EXPECT_EQ(ListMarks[20], 1u) << "the choice stays marked";
    window->Close();
}

TEST_F(MapPicker, ARulerIsPickedByAnyOfItsCities) {
    // The test needs a second city of ruler 1, or the next-city link would lead to no city of that
    // ruler.
    ASSERT_GE(CountRulerCities(1), 2);
    const int first = GetRulerFirstCity(1), second = GetNextCity(first);
    std::vector<uint32_t> rulers = {3, 1, 2, 255};
    auto window = std::make_unique<MapPickerWindow>();
    window->ShowRulers(rulers.data(), 1, ListSingleChoice | ListReportRow);
    // Ruler 1 stands at index 1 of the array, and both of its cities must lead to that one entry.
    EXPECT_EQ(window->IndexOfCity(first), 1u);
    EXPECT_EQ(window->IndexOfCity(second), 1u);
    Run(Click(OnCity(*window, second)));
    // With ListReportRow the result carries the list index plus the flag: 1 + 0x80 = 129.
    EXPECT_EQ(DialogResult.result, 1 + kListRowReported) << "the index reported with flag 0x80";
    EXPECT_EQ(ListMarks[1], 1u);
    window->Close();
}

TEST_F(MapPicker, TheEventButtonCyclesThroughTheSixEventsAndBack) {
    std::vector<uint32_t> cities = AllCities();
    SetCityPlague(7);
    MapPickerWindow window;
    window.ShowInfoMenu(cities.data(), 1, ListSingleChoice | ListReportRow);
    const IconPictureButton& events = window.sideButtons[5];
    EXPECT_TRUE(events.state & PushButtonVisible);
    const Point at(window.position.x + events.rect.x + 8, window.position.y + events.rect.y + 8);
    std::vector<uint32_t> seen;
    // Six presses step through attributes 8 to 13 and the seventh returns to 0xFFFF, where no
    // event is shown.
    for (int press = 0; press < 7; ++press) {
        Run(Click(at));
        seen.push_back(window.shownAttribute);
    }
    EXPECT_EQ(seen, (std::vector<uint32_t>{8, 9, 10, 11, 12, 13, 0xFFFF}));
    Run(Click(Point(window.position.x + window.sideButtons[2].rect.x + 8, window.position.y + window.sideButtons[2].rect.y + 8)));
    EXPECT_EQ(DialogResult.result, 258) << "own cities";
    window.Close();
}

TEST_F(MapPicker, KeysWalkTheCitiesAndChoose) {
    std::vector<uint32_t> cities = AllCities();
    MapPickerWindow window;
    window.ShowCities(cities.data(), 1, ListSingleChoice);
    Run(Key("Right"));
    const int start = window.keyCity;
    // 255 means the keys have not reached a city yet; the position lookups and the mark index
    // below need a real one.
    ASSERT_NE(start, 255);
    Run(Key("Down"));
    EXPECT_NE(window.keyCity, start);
    // Screen y grows downwards, so a larger y is a city further down.
    EXPECT_GT(GetCityOverviewPos(window.keyCity).y, GetCityOverviewPos(start).y);
    Run(Key("Enter"));
    EXPECT_EQ(DialogResult.result, 1);
    EXPECT_EQ(ListMarks[window.keyCity - 1], 1u);
    // Clears what Enter left behind; otherwise the old result of 1 would still be there when
    // Escape is checked.
    DialogResult = DialogResultState{};
    Run(Key("Escape"));
    EXPECT_EQ(DialogResult.result, kNoDialogResult);
    EXPECT_EQ(DialogResult.done, 1);
    window.Close();
}

TEST_F(MapPicker, DuringATurnOnlyOwnAndAlliedCitiesOfTheWholeRealmGetASquare) {
    // Two rows above each city's marker belong to its square alone.
    auto rowsAbove = [](const MapPickerWindow& window, int city) {
        const Point p = GetCityOverviewPos(city);
        std::vector<uint8_t> pixels;
        // Reads 2 rows of 24 pixels, 48 bytes, from the screen itself, so each sample must be
        // taken before the next paint.
        for (int y = p.y - 2; y < p.y; ++y)
            for (int x = p.x - 2; x < p.x + 22; ++x)
                pixels.push_back(*PixelAddress(window.position.x + x, window.position.y + y));
        return pixels;
    };
    // 255 stands for not found yet; the loop keeps the first match of each kind.
    int own = 255, other = 255;
    for (int c = 1; c <= kCityCount; ++c) {
        if (GetCityRuler(c) == 1 && own == 255) own = c;
        // An allied city would get a square too, and a vacant one has no owner, so neither can
        // serve as the other ruler's city.
        if (GetCityRuler(c) != 1 && !IsCityVacant(c) && !AreAllied(1, GetCityRuler(c)) && other == 255) other = c;
    }
    ASSERT_NE(own, 255);
    ASSERT_NE(other, 255);
    std::vector<uint32_t> cities = AllCities();
    // In each pair index 0 is the own city and index 1 the other ruler's.
    std::vector<uint8_t> bare[2], turn[2], outside[2];
    {
        MapPickerWindow window;
        window.ShowCities(cities.data(), 1, 0);
        // Paints the map alone over the picker's contents, giving the baseline without squares
        // that the later samples are compared with.
        DrawOverviewMap(window.canvas, 0, 0);
        bare[0] = rowsAbove(window, own), bare[1] = rowsAbove(window, other);
        window.PaintContents();
        turn[0] = rowsAbove(window, own), turn[1] = rowsAbove(window, other);
        // Leaves the turn by setting no current ruler; this must follow the turn samples, since
        // the next PaintContents draws by it.
        CurrentRuler = 255;
        window.PaintContents();
        outside[0] = rowsAbove(window, own), outside[1] = rowsAbove(window, other);
        window.Close();
    }
    EXPECT_NE(turn[0], bare[0]) << "the own city's square";
    EXPECT_EQ(turn[1], bare[1]) << "no square for another ruler's city";
    EXPECT_NE(outside[1], bare[1]) << "outside a turn every owner's colours";
}

}  // namespace
