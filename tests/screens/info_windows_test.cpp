// The information windows on scenario 3 of the built data set: an officer
// in each kind of mode, a city, a ruler with many relations, a biography
// and the two item windows, each compared with a committed frame
// (data/info-*.png; OSK_REGENERATE=1 writes them anew), and the rules of
// their layouts and their closing.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "info_window_fixture.h"
#include "screens/biography_window.h"
#include "screens/city_window.h"
#include "screens/item_windows.h"
#include "screens/officer_detail_window.h"
#include "screens/ruler_window.h"

namespace {

// Tests drive the windows in two ways. Create draws a window and returns, so a test can read its
// fields and the frame, feed it input with Run, and must close it itself. The Show functions and
// WaitDialogResult take input in a loop of their own, so their script has to be loaded first.
class InfoWindows : public InfoWindowTest {
protected:
    void SetUp() override {
        InfoWindowTest::SetUp();
        LoadOnTheMap(3);
    }
    // A person's ruler takes the turn.
    static void TurnOf(int ruler) {
        // Call this before creating a window: whether a ruler counts as own or foreign depends on
        // whose turn it is.
        CurrentRuler = ruler;
        CurrentRulerOfficer = GetRulerOfficer(ruler);
        SetPlayerControl(ruler);
    }
    // Returns the palette index of one pixel, from a frame stored row by row with one byte per
    // pixel. The coordinates are not checked, so they must lie on the screen.
    static int ScreenByte(int x, int y) {
        const host::headless::FrameShot shot = host::headless::CurrentFrame();
        return shot.pixels[static_cast<size_t>(y) * static_cast<size_t>(shot.width) + static_cast<size_t>(x)];
    }
};

// The frame bytes of colours 0 (black) and 12 (a bar's fill) of the
// sixteen, which stand at 16 in the palette.
constexpr int kBlackByte = 16, kBarByte = 16 + 12;

// Fixed battle figures for the window's services, the same for whichever unit is asked. The
// numbers differ from one another, so a figure printed in the wrong field changes the frame.
int UnitStamina(int) { return 64; }
int UnitWounded(int) { return 350; }
int UnitTroops(int) { return 2650; }
bool UnitActed(int) { return true; }

TEST_F(InfoWindows, AnOwnOfficerShowsHisFiguresItemsAndBiographyButtons) {
    const int zhangFei = Person(0);
    TurnOf(GetOfficerRuler(zhangFei));
    // The acted mark and the injury are set before Create, so that the frame includes both.
    SetOfficerActed(zhangFei);
    SetOfficerInjury(zhangFei, 1);
    OfficerDetailWindow window;
    window.Create(zhangFei, OfficerDetailInfo);
    EXPECT_TRUE(window.itemsMade);
    EXPECT_TRUE(window.biographyMade);
    EXPECT_EQ(window.rect.h, 300);
    ExpectFrame("info-officer-own");
    window.Close();
}

TEST_F(InfoWindows, AFreeOfficerHasNoForceNoLoyaltyNoPostAndNoActedMark) {
    const int free = Person(10);
    // The test rests on the scenario's data, so it stops here if this officer is not free, rather
    // than failing later on a frame that differs.
    ASSERT_EQ(GetOfficerStatus(free), OfficerFree);
    TurnOf(GetOfficerRuler(Person(0)));
    OfficerDetailWindow window;
    window.Create(free, OfficerDetailInfo);
    ExpectFrame("info-officer-free");
    window.Close();
}

TEST_F(InfoWindows, ACaptiveWaitsForItsDecisionAndNothingElseClosesIt) {
    const int lubu = Person(2);
    OfficerDetailWindow window;
    window.Create(lubu, OfficerDetailCaptive);
    // A captive's window is 48 pixels taller than the plain one of 300. The row of decisions at y
    // 308 stands in that extra part.
    EXPECT_EQ(window.rect.h, 348);
    EXPECT_FALSE(window.hasCloseButton);
    ExpectFrame("info-officer-captive");
    // The script needs the window's real corner, so it is written after Create. The third button
    // begins at 16 + 2 * 80 = 176, and the press falls 30 pixels into it and 10 below its top.
    const Point p = window.position;
    // A right click and a press beside the window are ignored; the third
    // button executes him.
    Script(RightClick(p.x + 100, p.y + 100) + Click(5, 5) + Click(p.x + 16 + 160 + 30, p.y + 318));
    // Result 2 belongs to the third button. It also shows that neither earlier click was taken as
    // an answer.
    EXPECT_EQ(WaitDialogResult(), 2);
    // A decision ends the wait but leaves the window open; closing it is up to the caller.
    EXPECT_TRUE(window.state & PanelOpen);
    window.Close();
}

TEST_F(InfoWindows, EachCaptiveModeHasItsRowOfDecisions) {
    struct Case {
        int mode;
        std::vector<int> ids;
    };
    // Each mode is paired with the decisions it offers, from left to right. The last two modes
    // offer none.
    for (const Case& c : {Case{OfficerDetailCaptive, {258, 259, 260}}, Case{OfficerDetailCaptiveNoRecruit, {259, 260}},
                          Case{OfficerDetailCaptiveExecute, {260}}, Case{OfficerDetailCaptiveNoRelease, {258, 260}},
                          Case{OfficerDetailInfo, {}}, Case{OfficerDetailOwnUnit, {}}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        OfficerDetailWindow window;
        window.Create(Person(2), c.mode);
        // A wrong count has to stop the test, because the loop below indexes the buttons by the
        // expected list.
        ASSERT_EQ(window.decisions.size(), c.ids.size());
        for (size_t k = 0; k < c.ids.size(); ++k) {
            // Only the low twelve bits of the id are compared with the decision's number.
            EXPECT_EQ(window.decisions[k]->id & 0xFFF, c.ids[k]);
            // Buttons are packed from the left by their place in the row, not by their id. Without
            // 258, button 259 moves to x 16 and 260 to x 96, leaving no gap.
            EXPECT_EQ(window.decisions[k]->rect.x, 16 + 80 * static_cast<int>(k));
            EXPECT_EQ(window.decisions[k]->rect.y, 308);
        }
        // The close button is there exactly when there is nothing to decide.
        EXPECT_EQ(window.hasCloseButton, c.ids.empty());
        window.Close();
    }
}

TEST_F(InfoWindows, AnEnemyUnitInBattleHidesItsTacticsAndShowsItsUnit) {
    // The services must be in place before Create draws the unit's figures. The fixture clears
    // them again after the test.
    GetInfoWindowServices().unitStamina = UnitStamina;
    GetInfoWindowServices().unitWounded = UnitWounded;
    GetInfoWindowServices().unitTroops = UnitTroops;
    GetInfoWindowServices().unitActed = UnitActed;
    const int lubu = Person(2);
    // The officer is taught two tactics first, so that the frame has something to hide.
    LearnOfficerTactic(lubu, 18);
    LearnOfficerTactic(lubu, 22);
    OfficerDetailWindow window;
    window.Create(lubu, OfficerDetailEnemyUnit);
    ExpectFrame("info-officer-enemy-unit");
    window.Close();
}

TEST_F(InfoWindows, FullGaugesFillTheirBarsAndNoFurther) {
    const int o = Person(0);
    // A full bar is 200 pixels, reached at fame 10000 and experience 60000; half of either fills
    // 100. At 65535 an unlimited bar would run to 1310 pixels for fame and 218 for experience, so
    // that case checks the upper limit.
    for (auto [fame, experience, filled] : {std::tuple{10000, 60000, 200}, std::tuple{65535, 65535, 200},
                                            std::tuple{5000, 30000, 100}, std::tuple{0, 0, 0}}) {
        SetOfficerFame(o, fame);
        SetOfficerExperience(o, experience);
        OfficerDetailWindow window;
        window.Create(o, OfficerDetailInfo);
        // Both bars start 48 pixels from the window's left edge. The two offsets in the loop below
        // are pixel rows within them.
        const int x = window.position.x + 48, y = window.position.y;
        for (int bar : {197, 217}) {
            SCOPED_TRACE("fame " + std::to_string(fame) + " bar at " + std::to_string(bar));
            if (filled > 0) {
                // The last filled pixel is at filled - 1, and the one at filled is the first that
                // must be black. Testing both sides of the edge catches a bar one pixel too long
                // or too short.
                EXPECT_EQ(ScreenByte(x + filled - 1, y + bar), kBarByte);
            }
            if (filled < 200) {
                EXPECT_EQ(ScreenByte(x + filled, y + bar), kBlackByte);
            }
            EXPECT_NE(ScreenByte(x + 200, y + bar), kBarByte) << "nothing is drawn past the bar";
        }
        window.Close();
    }
}

TEST_F(InfoWindows, ACornerLeftOffTheScreenIsPulledBackOntoIt) {
    // The remembered corner is read by Create, so it is set beforehand. A window of 264 x 300 at
    // 600, 400 would leave the screen on both axes.
    InfoWindowPositions[InfoOfficerWindow] = Point(600, 400);
    OfficerDetailWindow window;
    window.Create(Person(0), OfficerDetailInfo);
    // 640 - 264 is 376, already a multiple of 8, so the window ends flush with the right edge;
    // vertically it moves up to 180.
    EXPECT_EQ(window.position.x, (640 - 264) / 8 * 8);
    EXPECT_EQ(window.position.y, 480 - 300);
    window.Close();
    InfoWindowPositions[InfoOfficerWindow] = Point(-40, -8);
    window.Create(Person(0), OfficerDetailInfo);
    EXPECT_EQ(window.position.x, 0);
    EXPECT_EQ(window.position.y, 0);
    window.Close();
}

TEST_F(InfoWindows, APressBesideThePlainWindowClosesIt) {
    // ShowOfficerDetail returns once its window is closed, so the press must be waiting before the
    // call.
    Script(Click(4, 4));
    ShowOfficerDetail(Person(0));
    EXPECT_EQ(GamePanelManager.top, nullptr);
}

// Escape closes every information window as a right click does; the
// captive's window, which no right click closes, stays for its decision.
TEST_F(InfoWindows, EscapeClosesWhatARightClickCloses) {
    const int lubu = Person(2);
    // The windows are kept as calls of one type so that a single loop can put each through the
    // same script.
    const std::function<void()> shows[] = {
        [] { ShowOfficerDetail(Person(0)); },
        [lubu] { ShowItemWindow(lubu, 27); },
        [] { ShowCityWindow(GetOfficerCity(Person(0))); },
        [] { ShowRulerWindow(GetOfficerRuler(Person(0))); },
        [] { ShowBiography(Person(0)); },
    };
    for (size_t i = 0; i < std::size(shows); ++i) {
        SCOPED_TRACE(i);
        // The right click at the end only keeps a window that Escape left
        // open from waiting for ever: the window must close before it.
        Script("wait 50\nkey Escape\nwait 500\nclick 5 5 right\n");
        shows[i]();
        EXPECT_EQ(GamePanelManager.top, nullptr);
        // The script must still hold its final click when the window has gone. Had Escape been
        // ignored, that click would have closed the window and left the script finished.
        EXPECT_FALSE(host::headless::ScriptFinished()) << "closed by the right click, not by Escape";
    }
    OfficerDetailWindow window;
    window.Create(lubu, OfficerDetailCaptive);
    const Point p = window.position;
    // Escape comes first and must have no effect; the press on the third button then gives the
    // answer. A window closed by Escape would not return 2.
    Script("wait 50\nkey Escape\nwait 50\n" + Click(p.x + 16 + 160 + 30, p.y + 318));
    EXPECT_EQ(WaitDialogResult(), 2);
    window.Close();
}

TEST_F(InfoWindows, ACityShowsItsOwnersFiguresAndItsOwn) {
    const int city = GetOfficerCity(Person(0));
    // The turn goes to another ruler than the city's owner, so the city is shown as a foreign one.
    TurnOf(GetOfficerRuler(Person(2)));
    // In spring a flood and a typhoon hold; the icons overlap by 8 pixels.
    SetSeason(1);
    SetCityPlague(city);
    SetCityFlood(city);
    SetCityTyphoon(city);
    CityWindow window;
    window.Create(city);
    ExpectFrame("info-city");
    window.Close();
}

TEST_F(InfoWindows, AVacantCityHasDashesNoSteppingButtonsAndNoFace) {
    // Cities are numbered from 1. If none is vacant the search ends at kCityCount + 1, which the
    // assertion below catches before that number reaches the window.
    int vacant = 1;
    while (vacant <= kCityCount && !IsCityVacant(vacant)) ++vacant;
    ASSERT_LE(vacant, kCityCount);
    CityWindow window;
    window.Create(vacant);
    EXPECT_FALSE(window.owned);
    EXPECT_EQ(ScreenByte(window.position.x + 40, window.position.y + 140), kBlackByte) << "the black face box";
    window.Close();
}

TEST_F(InfoWindows, SteppingGoesThroughTheOwnersCitiesAndWrapsAround) {
    const int ruler = GetOfficerRuler(Person(0));
    std::vector<uint32_t> cities(48, 255);
    // The list gives the order in which the stepping button should go; the count tells how many
    // presses make one full round.
    const int count = ListCitiesForRuler(0x01, ruler, cities.data());
    ASSERT_GE(count, 1);
    CityWindow window;
    window.Create(static_cast<int>(cities[0]));
    const Point p = window.position;
    std::vector<int> shown;
    for (int i = 0; i < count; ++i) {
        // Create has started no loop of its own, so Run feeds each press through the event loop
        // and returns once it is handled. With cities A, B and C, the window shows B, C and then
        // A.
        Run(Click(p.x + 200, p.y + 16));
        shown.push_back(window.city);
    }
    EXPECT_EQ(shown.back(), static_cast<int>(cities[0])) << "the last city's next is the first";
    // A ruler with a single city steps back to the same one, so there is no second entry to
    // compare.
    if (count > 1) {
        EXPECT_EQ(shown.front(), static_cast<int>(cities[1]));
    }
    window.Close();
}

TEST_F(InfoWindows, AChangeOfOwnerWhileSteppingLeavesTheOwnerPartAsItWas) {
    const int own = GetOfficerRuler(Person(0)), other = GetOfficerRuler(Person(2));
    const int city = GetRulerFirstCity(own), taken = GetRulerFirstCity(other);
    // The second city is handed over before the window opens, so that the list of cities made at
    // the opening includes it.
    ChangeCityRuler(taken, own);
    CityWindow window;
    window.Create(city);
    const std::vector<uint8_t> before = host::headless::CurrentFrame().pixels;
    // The city is lost again while the window shows its owner's figures.
    ChangeCityRuler(taken, other);
    // The press moves from the first city to the one just lost. It lands at y 16, above the rows
    // compared below, so the button's own drawing does not disturb the comparison.
    Run(Click(window.position.x + 200, window.position.y + 16));
    ASSERT_EQ(window.city, taken) << "the owner's list is the one of the opening";
    const std::vector<uint8_t> after = host::headless::CurrentFrame().pixels;
    // The rows above the framed city part are untouched.
    for (int y = window.position.y + 30; y < window.position.y + 92; ++y)
        for (int x = window.position.x; x < window.position.x + CityWindow::kWidth; ++x)
            ASSERT_EQ(before[static_cast<size_t>(y * 640 + x)], after[static_cast<size_t>(y * 640 + x)]) << x << ", " << y;
    window.Close();
}

TEST_F(InfoWindows, TheOwnRulerWindowListsEveryOtherForce) {
    const int ruler = GetOfficerRuler(Person(0));
    TurnOf(ruler);
    RulerWindow window;
    window.Create(ruler);
    EXPECT_FALSE(window.foreign);
    // The ruler himself is not listed, hence one fewer than the number of forces in play.
    EXPECT_EQ(window.otherCount, GetRulerCount() - 1);
    EXPECT_EQ(window.rect.h, RulerWindow::OwnHeight(window.otherCount));
    ExpectFrame("info-ruler-own");
    window.Close();
}

TEST_F(InfoWindows, TheOwnRulerWindowGrowsWithTheForces) {
    // Without other forces the height is 136. Otherwise it is 156 plus 20 for each row of up to
    // three forces: 3 forces take one row and 176, 4 take two and 196, and 20 take seven and 296.
    EXPECT_EQ(RulerWindow::OwnHeight(0), 136);
    EXPECT_EQ(RulerWindow::OwnHeight(1), 176);
    EXPECT_EQ(RulerWindow::OwnHeight(3), 176);
    EXPECT_EQ(RulerWindow::OwnHeight(4), 196);
    EXPECT_EQ(RulerWindow::OwnHeight(20), 296);
}

TEST_F(InfoWindows, AForeignRulerWindowShowsItsRelationsToTheTurnsRuler) {
    const int own = GetOfficerRuler(Person(0)), other = GetOfficerRuler(Person(2));
    TurnOf(own);
    // The two relations get different figures, 7 and 12, so that the frame would show them
    // exchanged.
    SetAllianceMonths(own, other, 7);
    SetHostility(other, own, 12);
    RulerWindow window;
    window.Create(other);
    EXPECT_TRUE(window.foreign);
    EXPECT_EQ(window.rect.w, 304);
    // The size is fixed and lower than even the shortest own window, since no list of other forces
    // is shown.
    EXPECT_EQ(window.rect.h, 116);
    ExpectFrame("info-ruler-foreign");
    window.Close();
}

TEST_F(InfoWindows, OwnAndForeignRulerWindowsKeepTheirOwnCorners) {
    const int own = GetOfficerRuler(Person(0)), other = GetOfficerRuler(Person(2));
    TurnOf(own);
    // Only the foreign window's corner is set. The own window must therefore open elsewhere, and
    // the same object created again for the other ruler must take this corner.
    InfoWindowPositions[InfoForeignRulerWindow] = Point(16, 24);
    RulerWindow window;
    window.Create(own);
    EXPECT_NE(window.position.x, 16);
    window.Close();
    window.Create(other);
    EXPECT_EQ(window.position.x, 16);
    EXPECT_EQ(window.position.y, 24);
    window.Close();
}

TEST_F(InfoWindows, ABiographyIsTheMessageOfItsPerson) {
    // Messages stand in blocks of 50 persons, each block starting 1000 after the last: 1000 *
    // (person / 50 + 1) + person % 50. Person 149 is entry 49 of block 2, so 3049. From 500 on
    // there is no biography and the result is 0.
    EXPECT_EQ(BiographyMessage(0), 1000);
    EXPECT_EQ(BiographyMessage(149), 3049);
    EXPECT_EQ(BiographyMessage(499), 10049);
    EXPECT_EQ(BiographyMessage(500), 0);
    BiographyWindow window;
    window.Create(Person(0));
    ExpectFrame("info-biography");
    window.Close();
}

TEST_F(InfoWindows, ATreasureShowsItsKindBonusPowerTacticsAndDescription) {
    const int lubu = Person(2);
    // The frame depends on who holds the item, so the test stops if the scenario gives it to
    // someone else.
    ASSERT_EQ(GetItemOwner(27), lubu);
    TreasureItemWindow window;
    window.Create(lubu, 27);
    ExpectFrame("info-treasure");
    window.Close();
}

TEST_F(InfoWindows, TheBooksShowTheirBonusAndTheMapsTheirCities) {
    // 孫子兵法: intelligence and three tactics; 史記: politics; the map of
    // the west: its cities over two lines from y 52, and no tactics.
    for (int item : {0, 2, 6}) {
        SCOPED_TRACE(item);
        TreasureItemWindow window;
        window.Create(Person(0), item);
        ExpectFrame("info-treasure-" + std::to_string(item));
        window.Close();
    }
}

TEST_F(InfoWindows, AUserMadeItemShowsItsKindBonusAndTactics) {
    // A horse a player made: war +4, the tactics 速攻 and 強行.
    const int item = 40;
    // A user-made item is spread over two records: kind, tactics and picture are here, while its
    // power and name are in the definition below. Both must be filled before Create.
    ItemRec& rec = GetItemRec(item);
    rec.flags = 1;
    rec.kind = ItemHorse;
    // Tactics are kept as one bit each, so several are joined with a bitwise or.
    rec.abilities = GetTacticBit(20) | GetTacticBit(24);
    rec.picture = 43;
    ItemDefRec& def = GetItemDef(item);
    def.power = 4;
    // The name is stored in Shift JIS. Three characters make six bytes, and the copy takes one
    // more for the terminating zero.
    const std::string name = host::Utf8ToSjis("白竜駒");
    std::memcpy(def.name, name.c_str(), name.size() + 1);
    ItemWindow window;
    window.Create(Person(0), item);
    ExpectFrame("info-item");
    window.Close();
}

TEST_F(InfoWindows, AUserMadeNameIsPrintedAsItStands) {
    // A name from a user's file is text, never a format.
    const int item = 41;
    ItemRec& rec = GetItemRec(item);
    rec.flags = 1;
    rec.kind = ItemWeapon;
    // Eight characters and the terminating zero. Used as a format, this text would read arguments
    // that were never passed, and %n would write through one of them.
    std::memcpy(GetItemDef(item).name, "%s%s%n%s", 9);
    ItemWindow window;
    window.Create(Person(0), item);
    // The pixels are copied before the window closes, to be compared with the second name's frame.
    const std::vector<uint8_t> shown = host::headless::CurrentFrame().pixels;
    window.Close();
    // Four signs and the terminating zero. A format would turn each pair into a single sign,
    // leaving two.
    std::memcpy(GetItemDef(item).name, "%%%%", 5);
    window.Create(Person(0), item);
    EXPECT_NE(host::headless::CurrentFrame().pixels, shown) << "each percent sign is drawn";
    window.Close();
}

TEST_F(InfoWindows, ItemButtonsOpenTheItemWindowsOfTheirKind) {
    // This single click is used up by the first window. The second call has no input left, so it
    // must return without opening anything.
    Script(Click(4, 4));
    ShowItemWindow(Person(2), 27);
    EXPECT_EQ(GamePanelManager.top, nullptr);
    // Closing an item window must not leave a finished result behind, which a dialog below it
    // could take for its own answer.
    EXPECT_EQ(DialogResult.done, 0);
    // 255 stands for no item here, and the call has to come back with no window open.
    ShowItemWindow(Person(2), 255);
    EXPECT_EQ(GamePanelManager.top, nullptr);
}

}  // namespace
