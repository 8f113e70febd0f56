// The ruler editor from the system menu (data/ruler_editor.png): one other
// ruler's hostility set by his own button, which makes the edited ruler
// his main enemy, while a ruler not edited keeps his main enemy; the
// alliance term's limits; a right click that leaves every table as it was.
#include <gtest/gtest.h>

#include "data/ruler_rules.h"
#include "data_editor_fixture.h"

namespace {

constexpr int kW = 552, kH = 176;  // two other rulers: one row of buttons

TEST_F(DataEditorTest, TheRulerEditorChangesOnlyWhatWasEdited) {
    // Ruler 3 holds ruler 1 as his main enemy with a hostility the setter
    // would clear it for: applying must leave him alone.
    SetHostility(3, 1, 20);
    SetMainEnemy(3, 1);
    SetHostility(2, 1, 10);
    const int food = GetRulerResource(1, 1);
    Script("wait 50\nkey Down\nkey Enter\nwait 50\n"     // 君主データ
           "key Down\nchar 32\nwait 100\n"              // ruler 1
           + ClickIn(kW, kH, 148, 20)                      // gold
           + "text 123\nkey Enter\nwait 50\n"
           + ClickIn(kW, kH, 44, 156)                     // ruler 2's button
           + "key Down\nkey Enter\nwait 50\ntext 85\nkey Enter\nwait 50\n"
           + ClickIn(kW, kH, 8 + 72 + 30, 106)            // the second weapon
           + "wait 50\nshot ruler_editor.png\n"
           + ClickIn(kW, kH, 480, 16)                     // OK
           + "wait 50\nkey Escape\nwait 50\nkey Escape\n");
    EXPECT_EQ(RunFromSystemMenu(), 0);
    EXPECT_TRUE(ScriptDone());
    ExpectEditorShot("ruler_editor.png");
    EXPECT_EQ(GetRulerResource(1, 0), 12300);
    EXPECT_EQ(GetRulerResource(1, 1), food);
    EXPECT_EQ(GetHostility(2, 1), 85);
    EXPECT_EQ(GetMainEnemy(2), 1);
    EXPECT_EQ(GetHostility(3, 1), 20);
    EXPECT_EQ(GetMainEnemy(3), 1);
    EXPECT_TRUE(RulerHasWeapon(1, 2));
    EXPECT_FALSE(RulerHasWeapon(1, 1));
}

TEST_F(DataEditorTest, ARightClickOnTheRulerEditorLeavesTheTables) {
    const int gold = GetRulerResource(1, 0), months = GetAllianceMonths(1, 2);
    // An alliance term below 3 is not taken: the pad keeps waiting.
    Script("wait 50\n" + ClickIn(kW, kH, 148, 20) + "text 5\nkey Enter\nwait 50\n"
           + ClickIn(kW, kH, 316, 20) + "key Down\nkey Enter\nwait 50\nkey Down\nchar 32\nkey Enter\nwait 50\n"
           + "text 2\nkey Enter\nkey Backspace\ntext 12\nkey Enter\nwait 50\n"
           + ClickIn(kW, kH, 300, 60, " right"));
    EditRulerData(1);
    EXPECT_TRUE(ScriptDone());
    EXPECT_EQ(GetRulerResource(1, 0), gold);
    EXPECT_EQ(GetAllianceMonths(1, 2), months);
}

}  // namespace
