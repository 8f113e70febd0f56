// The menu strip host/ draws above the game picture: its items, the
// pop-up, the access keys.
#include <gtest/gtest.h>

#include <vector>

#include "host/host.h"
#include "host/menu_strip.h"

namespace {

using host::detail::MenuStrip;
using host::detail::MenuStripHeight;

// Works the menu strip without a window, through presses at the centres of its boxes, access keys,
// and drawing into a plain array of pixels. A press or key returns the chosen command, or 0 when
// it chose none. Whether the pop-up is open carries over from one call to the next and decides
// what the next press or key means, so each test or case starts with a new strip.
int PressCentre(MenuStrip& menu, MenuStrip::Box box) { return menu.Press(box.x + box.w / 2, box.y + box.h / 2); }

TEST(MenuStrip, TopItemsGiveTheirCommandsAndHelpOpensThePopup) {
    MenuStrip menu;
    EXPECT_EQ(PressCentre(menu, menu.TopItemBox(0)), 1);
    EXPECT_EQ(PressCentre(menu, menu.TopItemBox(2)), 107);
    EXPECT_FALSE(menu.PopupOpen());
    // Opening the pop-up also returns 0, so only PopupOpen tells it from a press that did nothing.
    EXPECT_EQ(PressCentre(menu, menu.TopItemBox(1)), 0);
    EXPECT_TRUE(menu.PopupOpen());
    EXPECT_TRUE(menu.Owns(menu.PopupItemBox(0).x + 1, menu.PopupItemBox(0).y + 1));
    EXPECT_EQ(PressCentre(menu, menu.PopupItemBox(1)), 0);  // the separator chooses nothing
    EXPECT_FALSE(menu.PopupOpen());
    // The press on the separator closed the pop-up, so it has to be opened again before an item
    // can be chosen.
    PressCentre(menu, menu.TopItemBox(1));
    EXPECT_EQ(PressCentre(menu, menu.PopupItemBox(2)), 2);
    PressCentre(menu, menu.TopItemBox(1));
    EXPECT_EQ(PressCentre(menu, menu.PopupItemBox(0)), 102);
    EXPECT_FALSE(menu.Owns(300, MenuStripHeight + 100));
}

TEST(MenuStrip, AccessKeys) {
    struct Case {
        std::vector<std::pair<char, bool>> keys;  // key, with Alt
        int command;
        bool popupOpen;
    };
    // Escape (27) closes the pop-up and returns 0, while a key that is not in it also returns 0
    // but leaves it open. That is why each case checks both the command and the pop-up.
    const Case cases[] = {
        {{{'x', true}}, 1, false},
        {{{'K', true}}, 107, false},
        {{{'H', true}}, 0, true},
        {{{'H', true}, {'A', false}}, 2, false},
        {{{'H', true}, {'h', false}}, 102, false},
        {{{'H', true}, {27, false}}, 0, false},
        {{{'x', false}}, 0, false},  // without Alt a letter belongs to the game
        {{{'Q', true}}, 0, false},
        // The half-width kana keys beside the letters: ﾔ, ﾍ then ｷ or ﾊ, ｶ.
        {{{'\xD4', true}}, 1, false},
        {{{'\xCD', true}}, 0, true},
        {{{'\xCD', true}, {'\xB7', false}}, 102, false},
        {{{'\xCD', true}, {'\xCA', false}}, 2, false},
        {{{'H', true}, {'\xCA', false}}, 2, false},
        {{{'\xB6', true}}, 107, false},
        {{{'\xD4', false}}, 0, false},
        {{{'\xCD', true}, {'\xD4', false}}, 0, true},  // ﾔ is not in the pop-up
    };
    for (const Case& c : cases) {
        MenuStrip menu;
        int command = 0;
        // Only the last key's result is kept. For Alt+H and then A, the first returns 0 and opens
        // the pop-up, and the second returns 2 and closes it.
        for (auto [key, alt] : c.keys) command = menu.AccessKey(key, alt);
        EXPECT_EQ(command, c.command) << c.keys.front().first;
        EXPECT_EQ(menu.PopupOpen(), c.popupOpen) << c.keys.front().first;
    }
}

TEST(MenuStrip, DrawingChangesOnlyTheStripUntilThePopupOpens) {
    host::OpenGlyphFont();
    MenuStrip menu;
    const int w = 320, h = 100;
    std::vector<uint32_t> picture(w * h, 0x12345678u);
    menu.Draw(picture.data(), w, h, w);
    // The assertion stops at the first changed pixel instead of reporting thousands of them.
    for (int y = MenuStripHeight; y < h; ++y)
        for (int x = 0; x < w; ++x) ASSERT_EQ(picture[y * w + x], 0x12345678u);
    uint64_t version = menu.Version();
    menu.AccessKey('H', true);
    // The version must grow when the pop-up opens, as that changes what Draw produces.
    EXPECT_GT(menu.Version(), version);
    menu.Draw(picture.data(), w, h, w);
    MenuStrip::Box item = menu.PopupItemBox(0);
    EXPECT_NE(picture[(item.y + 1) * w + item.x + 1], 0x12345678u);
}

}  // namespace
