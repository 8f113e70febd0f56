// The information command on scenario 3 during a person's turn: the map
// menu opens a city's window on a click, and its buttons open the lists
// whose choices open the officer, city and ruler windows; each reached
// window is compared with a committed frame (data/command-*.png;
// OSK_REGENERATE=1 writes them anew).
#include <gtest/gtest.h>

#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/ruler_table.h"
#include "info_window_fixture.h"
#include "screens/command_panel.h"
#include "screens/info_command.h"
#include "screens/map_picker.h"
#include "screens/officer_detail_window.h"
#include "screens/officer_table.h"
#include "ui/table_list.h"

namespace {

// Adapts ChooseOfficer to the command panel's chooseOfficer slot. The slot passes a const list
// while ChooseOfficer takes a plain pointer, so the cast drops the qualifier and the choice is
// returned unchanged.
int ChooseFromTable(const uint32_t* list, uint32_t columns, uint32_t flags, const char* title) {
    return ChooseOfficer(const_cast<uint32_t*>(list), columns, flags, title);
}

class InfoCommandTest : public InfoWindowTest {
protected:
    // The base comes first because loading a scenario needs the files and memory blocks it
    // prepares. The ruler of person 0's officer then gets the turn under player control, and the
    // panel's services are set to the real list and officer window so that choices lead to real
    // windows.
    void SetUp() override {
        InfoWindowTest::SetUp();
        LoadOnTheMap(3);
        ruler_ = GetOfficerRuler(Person(0));
        CurrentRuler = ruler_;
        CurrentRulerOfficer = GetRulerOfficer(ruler_);
        SetPlayerControl(ruler_);
        // The scripted clicks count on the menu's corner being at 144, 64, so a place kept from an
        // earlier test must not carry over.
        MapPickerPosition = Point(0xFFFF, 0xFFFF);
        CommandPanelServices services;
        services.chooseOfficer = ChooseFromTable;
        services.showOfficerDetail = ShowOfficerDetail;
        SetCommandPanelServices(services);
    }
    void TearDown() override {
        SetCommandPanelServices(CommandPanelServices{});
        InfoWindowTest::TearDown();
    }
    // The map menu's corner: centred on the 640 x 480 screen.
    static constexpr int kMenuX = 144, kMenuY = 64;
    // The overview position is relative to the menu, so the menu's corner is added. Ten more
    // pixels on both axes move the press off the corner of the city's spot.
    static std::string ClickCity(int city) {
        const Point p = GetCityOverviewPos(city);
        return Click(kMenuX + p.x + 10, kMenuY + p.y + 10);
    }
    // Buttons are named by their result, counted from 256 and standing 20 pixels apart. Result 260
    // gives y = 64 + 8 + 80 + 10 = 162, the middle of the fifth row.
    static std::string ClickButton(int result) {
        return Click(kMenuX + 312 + 20, kMenuY + 8 + 20 * (result - 256) + 10);
    }
    static std::string Shot(const std::string& name) { return "wait 100\nshot " + name + ".png\n"; }
    // The point lies left of the menu, near the bottom of the screen. One such click closes one
    // level, so a script needs one for the open window and another for the menu below it.
    static std::string CloseByRightClick() { return RightClick(4, 470); }
    int ruler_ = 255;
};

TEST_F(InfoCommandTest, ACityClickedTwiceInTheMapMenuOpensItsWindowEachTimeAndCancelEnds) {
    const int city = GetRulerFirstCity(ruler_);
    // InfoCommand runs its own event loop, so the whole script is loaded before the call. The
    // first two right clicks close the two city windows and the third ends the menu.
    Script(ClickCity(city) + Shot("command-city") + CloseByRightClick() + ClickCity(city) + CloseByRightClick() +
           Shot("command-menu-after-city") + CloseByRightClick());
    EXPECT_EQ(InfoCommand(0), 0);
    ExpectShot("command-city");
    ExpectShot("command-menu-after-city");
    EXPECT_EQ(ListMarks[static_cast<size_t>(city - 1)], 0u) << "the city's mark is cleared after its window";
    EXPECT_EQ(GamePanelManager.top, nullptr);
    EXPECT_FALSE(EdgeScrollEnabled);
}

TEST_F(InfoCommandTest, TheOwnOfficersListOpensTheOfficerWindow) {
    // The list stays open beneath the officer window. The right click closes the officer, Escape
    // leaves the list, and the last right click leaves the menu.
    Script(ClickButton(256) + Shot("command-own-officers") + "key Down\nkey Enter\n" + Shot("command-officer") +
           CloseByRightClick() + "key Escape\n" + CloseByRightClick());
    EXPECT_EQ(InfoCommand(0), 0);
    ExpectShot("command-own-officers");
    ExpectShot("command-officer");
    EXPECT_EQ(GamePanelManager.top, nullptr);
}

TEST_F(InfoCommandTest, TheForcesListOpensTheRulerWindowAndCancelReturnsToTheMenu) {
    Script(ClickButton(260) + "key Down\nkey Enter\n" + Shot("command-ruler") + CloseByRightClick() +
           "key Escape\n" + Shot("command-menu-again") + CloseByRightClick());
    EXPECT_EQ(InfoCommand(0), 0);
    ExpectShot("command-ruler");
    ExpectShot("command-menu-again");
}

TEST_F(InfoCommandTest, TheAllCitiesListOpensTheCityWindow) {
    Script(ClickButton(259) + "key Down\nkey Enter\n" + Shot("command-list-city") + CloseByRightClick() +
           "key Escape\n" + CloseByRightClick());
    EXPECT_EQ(InfoCommand(0), 0);
    ExpectShot("command-list-city");
}

TEST_F(InfoCommandTest, TheOwnCitiesOfARulerWithoutCitiesAreAllCities) {
    // One entry more than there are cities; FirstMarkedIndex is handed no count.
    uint32_t list[kCityCount + 1];
    EXPECT_EQ(ListCities(0x20, list), kCityCount);
    EXPECT_EQ(FirstMarkedIndex(list), 0xFFFF);
    // With all cities listed, entry 3 is city 4, whose mark is ListMarks[3]. The mark is global
    // and is cleared by hand below.
    ListMarks[3] = 1;
    EXPECT_EQ(FirstMarkedIndex(list), 3);
    ListMarks[3] = 0;
}

}  // namespace

namespace {

TEST_F(InfoCommandTest, TheDetailWindowsButtonsOpenTheItemListItsItemsAndTheBiography) {
    const int lubu = Person(2);
    // The window's place is worked out before it opens, since the clicks are scripted in advance.
    // This holds because the fixture has reset the remembered corners.
    const Point at = CentredInfoWindowPlace(OfficerDetailWindow::kWidth, OfficerDetailWindow::kHeight);
    Script(Click(at.x + 136, at.y + 18) + "key Down\nkey Enter\n" + Shot("command-officer-item") + RightClick(4, 470) +
           "key Escape\n" + Click(at.x + 176, at.y + 18) + Shot("command-officer-biography") + RightClick(4, 470) +
           RightClick(4, 470));
    ShowOfficerDetail(lubu);
    ExpectShot("command-officer-item");
    ExpectShot("command-officer-biography");
    EXPECT_EQ(GamePanelManager.top, nullptr);
}

}  // namespace
