// The war command of a person's ruler on the strategic map of scenario 1,
// driven by clicks and keys: the target city, the marching officers, the
// provisions, the summary with the adviser's opinion and a formation
// changed from it, then the launch. OSK_REGENERATE=1 writes the frames
// (data/war_*.png) anew.
#include <cstdio>
#include <string>

#include "data/command_support.h"
#include "data/officer_table.h"

#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/formation.h"
#include "commands/war_command.h"
#include "data/battle_context.h"
#include "data/formation_services.h"
#include "data/game_state.h"
#include "data/ruler_table.h"
#include "info_window_fixture.h"
#include "screens/choice_dialog.h"
#include "screens/formation_window.h"
#include "screens/pick_list_states.h"

namespace {

class WarForm : public InfoWindowTest {
protected:
    void SetUp() override {
        InfoWindowTest::SetUp();
        std::filesystem::create_symlink(std::filesystem::path(OSK_DATA_DIR) / "CALC.Q7", "CALC.Q7");
        RegisterFormationServices();
        GetBattleTexts().formationName = FormationName;
        GetBattleTexts().formationFullName = FormationFullName;
        FormationWindowPosition = Point(0xFFFF, 0xFFFF);
        ChoicePosition = Point(0xFFFF, 0);
        ResidentChoiceDialog.Build();
        LoadOnTheMap(1);
        ResetPickListStates(640, 480);
        CurrentRuler = 7;
        SetPlayerControl(7);
        SetRulerActions(7, 3);
        // His officers have raised soldiers for the campaign.
        for (int o = 1; o <= kOfficerCount; ++o)
            if (GetOfficerRuler(o) == 7 && GetOfficerStatus(o) != OfficerDead && GetOfficerSoldiers(o) == 0)
                SetOfficerSoldiers(o, 2000 + 100 * (o % 7));
    }
    void TearDown() override {
        ResidentChoiceDialog.Close();
        ResidentChoiceDialog.DestroyButtons();
        GetFormationServices() = FormationServices{};
        InfoWindowTest::TearDown();
    }
};

TEST_F(WarForm, ThroughTheFormsToTheLaunch) {
    const int food = GetRulerFood(7);
    Script("wait 50\nshot war_target.png\n" + Click(90, 308) + "wait 50\nshot war_officers.png\n" +
           Click(210, 214) + Click(210, 234) + Click(210, 294) + Click(398, 124) +
           "wait 50\nshot war_provisions.png\n" + Click(252, 182) + "wait 50\nshot war_summary.png\n" +
           Click(276, 302) + "wait 300\nshot war_formation.png\n" + Click(268, 164) + Click(404, 140) +
           "wait 50\nshot war_summary_again.png\n" + Click(356, 226));
    EXPECT_EQ(WarCommand(0), 0);
    for (const char* shot : {"war_target", "war_officers", "war_provisions", "war_summary", "war_formation",
                             "war_summary_again"})
        ExpectShot(shot);
    EXPECT_TRUE(TestProgressFlag(ProgressBattlePending));
    EXPECT_EQ(GetBattleContext().attackingRuler, 7);
    EXPECT_EQ(GetBattleContext().targetCity, GetOfficerCity(GetRulerOfficer(GetBattleContext().defendingRuler)));
    EXPECT_EQ(GetSideRuler(3), 7);
    EXPECT_EQ(CollectBattleUnits(3, QueryOwnSide, nullptr, nullptr), 3);
    EXPECT_EQ(GetSideProvisions(3), 1560);  // thirty days for 7700 soldiers
    EXPECT_EQ(GetRulerFood(7), food - 1560);
    EXPECT_EQ(GetRulerActions(7), 2);
}

TEST_F(WarForm, ACancelledFormSpendsNothing) {
    const int food = GetRulerFood(7);
    Script("wait 50\n" + Click(90, 308) + "wait 50\n" + Click(210, 214) + Click(398, 124) + "wait 50\n" +
           Click(252, 182) + "wait 50\n" + RightClick(320, 240));
    EXPECT_EQ(WarCommand(0), 0);
    EXPECT_FALSE(TestProgressFlag(ProgressBattlePending));
    EXPECT_EQ(GetBattleContext().targetCity, 255);
    EXPECT_EQ(GetRulerFood(7), food);
    EXPECT_EQ(GetRulerActions(7), 3);
}

}  // namespace
