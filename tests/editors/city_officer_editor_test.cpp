// The city and officer editors from the system menu
// (data/city_editor.png, data/officer_editor.png): a city's population and
// reserve, whose emptying clears its training and morale; an officer's
// war; a plain officer made strategist material becomes a strategist
// without a rank title; a seventh skill refused; a right click that
// leaves the tables as they were.
#include <gtest/gtest.h>

#include "data/city_table.h"
#include "data/item_table.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data_editor_fixture.h"

namespace {

// Each case composes its whole input as a script, runs the editor on it and looks at the tables
// once the editor has returned. Two cases enter through the system menu and also compare a
// screenshot; the other three open the editor directly for a known city or officer. These window
// sizes must match the editors' own, because ClickIn works out from them where the window opens,
// and a wrong size would shift the clicks.
constexpr int kCityW = 256, kCityH = 208, kOfficerW = 464, kOfficerH = 296;

TEST_F(DataEditorTest, TheCityEditorChangesACitysValues) {
    // All cities start alike, so the test need not know which one the keys pick; the typed
    // population of 900 identifies it afterwards.
    for (int c = 0; c < kCityCount; ++c) {
        SetCityReserve(c, 3000);
        SetCityAttribute(c, 7, 40);
    }
    // The order of the clicks matters: the reserve is set to 0 before the click at y 164, which is
    // therefore answered with a notice that Enter closes, not with a number entry.
    Script("wait 50\nkey Down\nkey Down\nkey Enter\nwait 50\n"  // 都市データ
           "key Down\nchar 32\nwait 100\n"
           + ClickIn(kCityW, kCityH, 44, 92) + "\nwait 50\ntext 900\nkey Enter\n"
           + ClickIn(kCityW, kCityH, 44, 140) + "\nwait 50\ntext 0\nkey Enter\n"
           + ClickIn(kCityW, kCityH, 44, 164) + "\nwait 50\nkey Enter\n"  // refused without a reserve
           + "wait 50\nshot city_editor.png\n"
           + ClickIn(kCityW, kCityH, 188, 18) + "wait 50\nkey Escape\nwait 50\nkey Escape\n");
    EXPECT_EQ(RunFromSystemMenu(), 0);
    EXPECT_TRUE(ScriptDone());
    ExpectEditorShot("city_editor.png");
    int edited = -1;
    for (int c = 0; c < kCityCount; ++c)
        if (GetCityAttribute(c, 0) == 900) edited = c;
    // Stops here if no city took the 900, since -1 is no city number.
    ASSERT_GE(edited, 0);
    EXPECT_EQ(GetCityReserve(edited), 0);
    EXPECT_EQ(GetCityAttribute(edited, 7), 0);
    // Another city, 1 if the edited one is 0 and otherwise 0, must keep its reserve.
    EXPECT_EQ(GetCityReserve(edited == 0 ? 1 : 0), 3000);
}

TEST_F(DataEditorTest, ARightClickOnTheCityEditorLeavesTheTables) {
    const int population = GetCityAttribute(1, 0);
    Script(ClickIn(kCityW, kCityH, 44, 92) + "\nwait 50\ntext 777\nkey Enter\n" + ClickIn(kCityW, kCityH, 120, 40, " right"));
    EditCityData(1);
    EXPECT_TRUE(ScriptDone());
    EXPECT_EQ(GetCityAttribute(1, 0), population);
}

TEST_F(DataEditorTest, TheOfficerEditorChangesAnOfficersWar) {
    Script("wait 50\nkey Down\nkey Down\nkey Down\nkey Enter\nwait 50\n"  // 武将データ
           "key Down\nchar 32\nwait 100\n"
           + ClickIn(kOfficerW, kOfficerH, 28, 76) + "\nwait 50\ntext 77\nkey Enter\n"
           + "wait 50\nshot officer_editor.png\n"
           + ClickIn(kOfficerW, kOfficerH, 396, 18) + "wait 50\nkey Escape\nwait 50\nkey Escape\n");
    EXPECT_EQ(RunFromSystemMenu(), 0);
    EXPECT_TRUE(ScriptDone());
    ExpectEditorShot("officer_editor.png");
    int edited = 0;
    for (int o = 1; o <= kOfficerCount; ++o)
        if (GetOfficerBaseWar(o) == 77) ++edited;
    // Exactly one match also relies on nobody having a base war of 77 beforehand.
    EXPECT_EQ(edited, 1);
}

TEST_F(DataEditorTest, AnOfficerMadeStrategistMaterialBecomesAStrategist) {
    MakeServing(20, 1, 1, OfficerTraits{50, 85, 75, 50});
    SetOfficerRank(20, 3);
    std::string script = ClickIn(kOfficerW, kOfficerH, 28, 100) + "\nwait 50\ntext 90\nkey Enter\n" +
                         ClickIn(kOfficerW, kOfficerH, 28, 124) + "\nwait 50\ntext 80\nkey Enter\n";
    // Seven skills marked: the seventh is refused with a notice.
    for (int s = 0; s < 7; ++s) script += ClickIn(kOfficerW, kOfficerH, 28 + 40 * s, 204);
    // Enter closes the notice about the seventh skill; only then can the click that accepts the
    // changes reach the editor.
    script += "wait 50\nkey Enter\n" + ClickIn(kOfficerW, kOfficerH, 396, 18);
    // Tactics already held would count towards the limit of six, so the officer starts with none.
    for (int s = 0; s < 32; ++s) ForgetOfficerTactic(20, s);
    Script(script);
    EXPECT_EQ(EditOfficerData(20), 1);
    EXPECT_TRUE(ScriptDone());
    EXPECT_EQ(GetOfficerStatus(20), StandingStrategist);
    // The item bonus is taken off to get back to the typed 90.
    EXPECT_EQ(GetOfficerAttribute(20, AttrIntelligence) - GetBestIntelBonus(20), 90);
    for (int s = 0; s < 7; ++s) EXPECT_EQ(HasOfficerTactic(20, s), s < 6) << s;
}

TEST_F(DataEditorTest, ARightClickOnTheOfficerEditorLeavesTheTables) {
    MakeServing(20, 1, 1);
    // Changes both a number and a skill before the right click, so that both kinds of edit are
    // seen to be dropped.
    Script(ClickIn(kOfficerW, kOfficerH, 28, 76) + "\nwait 50\ntext 99\nkey Enter\n" +
           ClickIn(kOfficerW, kOfficerH, 28, 204) + ClickIn(kOfficerW, kOfficerH, 420, 60, " right"));
    EditOfficerData(20);
    EXPECT_TRUE(ScriptDone());
    EXPECT_EQ(GetOfficerBaseWar(20), 50);
    EXPECT_FALSE(HasOfficerTactic(20, 0));
}

}  // namespace
