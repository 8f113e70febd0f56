/*
 * Runs the information menu: a map on which cities are picked directly and buttons lead to lists.
 * InfoCommand alternates between the menu and the chosen list until the menu is cancelled.
 * ShowInfoMenuMap handles city picks itself and returns only for other results. The menu and its
 * caller share a city list ended by 255, and picks are found through the global ListMarks, whose
 * positions match that list.
 */
#include "screens/info_command.h"

#include <vector>

#include "baselib/platform_help.h"
#include "data/city_table.h"
#include "data/current_ruler.h"
#include "data/entity_queries.h"
#include "data/ruler_table.h"
#include "screens/city_list.h"
#include "screens/city_window.h"
#include "screens/command_panel.h"
#include "screens/map_panels.h"
#include "screens/map_picker.h"
#include "screens/ruler_list.h"
#include "screens/ruler_window.h"
#include "ui/dialog_result.h"
#include "ui/table_list.h"

const int kInfoListHelpContexts[5] = {4440, 4450, 4460, 4470, 4480};

namespace {

constexpr int kOwnOfficers = 256, kAllOfficers = 257, kOwnCities = 258, kAllCities = 259, kForces = 260;
// Every city; the cities of the reference city's ruler.
constexpr uint32_t kAllCitiesFilter = 0x20, kSameRulerFilter = 0x01;
// "君主名" "太守名" "兵士数" "民忠" "開発" "治水" "商業" "防御" "武将"
constexpr uint32_t kCityColumns = 4054;
// "所在" "名声" "金" "兵糧"
constexpr uint32_t kRulerColumns = 30;
// The list stays open between two picks.
constexpr uint32_t kKeepOpen = 0x80;
// The menu: a single choice that ends at once; a click outside closes it.
constexpr uint32_t kMenuFlags = 0x8100;

void SetEdgeScrolling(bool on) {
    EdgeScrollEnabled = on;
    UpdateEdgeScrollCursor();
}

void ShowForces() {
    // One entry more than there are rulers, for the end mark.
    uint32_t rulers[kRulerCount + 1];
    ListRulers(0, rulers);
    for (;;) {
        const int ruler = ChooseRuler(CurrentRuler, rulers, kRulerColumns, kKeepOpen, nullptr);
        if (ruler == 255) return;
        ShowRulerWindow(ruler);
    }
}

}  // namespace

// The bound on kListMarkCount comes first, so neither array is read past the marks even if no 255
// is met.
int FirstMarkedIndex(const uint32_t* list) {
    for (int i = 0; i < kListMarkCount && list[i] != 255; ++i)
        if (ListMarks[i] != 0) return i;
    return 0xFFFF;
}

int ShowInfoMenuMap(uint32_t* list) {
    MapPickerWindow picker;
    ListCities(kAllCitiesFilter, list);
    picker.ShowInfoMenu(list, 1, kMenuFlags);
    int result = WaitDialogResult();
    for (;;) {
        const int index = FirstMarkedIndex(list);
        // Result 1 together with a mark is a city pick and keeps the loop going; a list button, a
        // cancel or a 1 without a mark leaves it.
        if (result != 1 || index == 0xFFFF) break;
        // Hovering is off while the city window lies over the map and comes back before the next
        // wait.
        picker.hover = false;
        ShowCityWindow(static_cast<int>(list[index]));
        // The mark is cleared before the redraw so the entry is drawn unselected; left set, it
        // could also be found again in place of the next pick.
        ListMarks[index] = 0;
        picker.RedrawEntry(static_cast<uint32_t>(index));
        picker.hover = true;
        result = WaitDialogResult();
    }
    picker.Close();
    return result;
}

void ShowCityList(int city, uint32_t flags, const char* title) {
    uint32_t cities[kCityCount + 1];
    if (city == 255)
        ListCities(kAllCitiesFilter, cities);
    else
        ListCitiesFromCity(kSameRulerFilter, city, cities);
    // The cities are collected once, before the loop, so the list keeps its entries while city
    // windows open and close.
    for (;;) {
        const int chosen = ChooseCity(cities, kCityColumns, flags | kKeepOpen, title);
        if (chosen == 255) return;
        ShowCityWindow(chosen);
    }
}

int InfoCommand(int item) {
    std::vector<uint32_t> list(kCityCount + 1, 255);
    for (;;) {
        // Edge scrolling is on only while the menu map waits, and is switched off before any list
        // opens.
        if (item != 0xFFFF) SetEdgeScrolling(true);
        const int result = ShowInfoMenuMap(list.data());
        SetEdgeScrolling(false);
        // This range check also guards the array index below: 258 gives index 2 and help context
        // 4460, while 0xFFFF ends the command.
        if (result < kOwnOfficers || result > kForces) return 0;
        PushHelpContext(kInfoListHelpContexts[result - kOwnOfficers]);
        switch (result) {
            case kOwnOfficers: ShowOfficerList(CurrentRuler); break;
            case kAllOfficers: ShowOfficerList(255); break;
            case kOwnCities: ShowCityList(GetRulerFirstCity(CurrentRuler), 0, nullptr); break;
            case kAllCities: ShowCityList(255, 0, nullptr); break;
            case kForces: ShowForces(); break;
        }
        PopHelpContext();
    }
}
