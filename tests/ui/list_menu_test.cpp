// The list menu on the headless screen: a long list with its scroll bar as
// shown (compared with a committed frame), rows chosen by click, by the
// arrow keys and by scrolling, and the menu's cancel rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "ui/list_menu.h"
#include "ui/list_menu_layout.h"

namespace {

class ListMenuTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        const char* const names[] = {"洛陽", "長安", "許昌", "汝南", "宛", "寿春", "建業", "呉",
                                     "会稽", "江陵", "襄陽", "成都", "漢中", "北平", "南皮"};
        for (const char* n : names) sjis_.push_back(Sjis(n));
        for (const std::string& s : sjis_) texts_.push_back(s.c_str());
    }
    int Choose(int count, bool cancel, int rows = 10) {
        return ChooseFromStrings(count, texts_.data(), cancel, rows, 96);
    }
    // The screen point in the middle of shown row k of a centred menu.
    static Point RowPoint(int count, int k, int rows = 10) {
        const ListMenuLayout l = LayOutListMenu(0xFFFF, 0xFFFF, count, rows, 4, 96, 640, 480);
        return Point(l.window.x + 4 + l.itemWidth / 2, l.window.y + 16 + 20 * k + 10);
    }
    static std::string Click(const Point& p, const char* extra = "") {
        return "click " + std::to_string(p.x) + " " + std::to_string(p.y) + extra + "\n";
    }
    std::vector<std::string> sjis_;
    std::vector<const char*> texts_;
};

TEST_F(ListMenuTest, ALongListAsShownChosenWithTheArrowKeys) {
    Script("wait 20\nkey Down\nkey Down\nkey Down\nwait 20\nshot list_menu.png\nkey Up\nkey Enter\n");
    EXPECT_EQ(Choose(15, true), 1);
    ExpectShot("list_menu.png");
    EXPECT_EQ(WindowImageStore.fill, 0u);
}

TEST_F(ListMenuTest, RowsAreChosenByClicking) {
    Script("wait 20\n" + Click(RowPoint(7, 3)));
    EXPECT_EQ(Choose(7, false), 3);
    // A press and its release in one instant, landing on each read of a
    // poll; Escape long after cancels a menu that passed it by.
    for (const char* wait : {"wait 20\n", "wait 21\n", "wait 22\n"}) {
        const Point row = RowPoint(7, 4);
        Script(wait + ("tap " + std::to_string(row.x) + " " + std::to_string(row.y)) + "\nwait 500\nkey Escape\n");
        EXPECT_EQ(Choose(7, true), 4) << wait;
    }
    // Down past the last shown row scrolls the list.
    Script("wait 20\n"
           "key Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\n"
           "key Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Enter\n");
    EXPECT_EQ(Choose(15, true), 11);
}

TEST_F(ListMenuTest, TheScrollBarMovesTheRows) {
    const ListMenuLayout l = LayOutListMenu(0xFFFF, 0xFFFF, 15, 10, 4, 96, 640, 480);
    // The down arrow at the foot of the bar, twice.
    const Point down(l.window.x + l.bar.x + 8, l.window.y + l.bar.y + l.bar.h - 8);
    const std::string press = "down " + std::to_string(down.x) + " " + std::to_string(down.y) + "\nwait 50\nup " +
                              std::to_string(down.x) + " " + std::to_string(down.y) + "\nwait 20\n";
    Script("wait 20\n" + press + press + Click(RowPoint(15, 0)));
    EXPECT_EQ(Choose(15, true), 2);
}

TEST_F(ListMenuTest, CancelRules) {
    struct Case {
        std::string script;
        bool cancel;
        int result;
    } cases[] = {
        {"click 5 5 right\n", true, kListMenuCancelled},
        {"click 5 5\n", true, kListMenuCancelled},  // outside the menu
        {"key Escape\n", true, kListMenuCancelled},
        {"click 5 5 right\nwait 20\nclick 5 5\nwait 20\nkey Escape\nwait 20\n" + Click(RowPoint(7, 2)), false, 2},
    };
    for (const Case& c : cases) {
        Script("wait 20\n" + c.script);
        EXPECT_EQ(Choose(7, c.cancel), c.result) << c.script;
        EXPECT_TRUE(host::headless::ScriptFinished()) << c.script;
    }
}

TEST_F(ListMenuTest, AReleaseOffTheRowsKeepsTheMenuOpen) {
    const Point row = RowPoint(7, 4);
    Script("wait 20\ndown " + std::to_string(row.x) + " " + std::to_string(row.y) +
           "\nwait 20\nmove 5 5\nwait 20\nup 5 5\nwait 20\n" + Click(RowPoint(7, 5)));
    EXPECT_EQ(Choose(7, true), 5);
}

TEST_F(ListMenuTest, TextsFromACallback) {
    Script("wait 20\n" + Click(RowPoint(3, 1)));
    static const std::string kRows[] = {Sjis("一番"), Sjis("二番"), Sjis("三番")};
    EXPECT_EQ(ChooseFromTextCallback(3, [](int i) { return kRows[i].c_str(); }, true, 10, 96), 1);
}

}  // namespace
