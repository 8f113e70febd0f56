// The war command of a person's ruler on the strategic map of scenario 1,
// driven by clicks and keys: the target city, the marching officers, the
// provisions, the summary with the adviser's opinion and a formation
// changed from it, then the launch (data/war_*.png); and the person's city
// invaded: the news, the army of the defence, or the warning of a city
// without soldiers (data/defence_*.png). OSK_REGENERATE=1 writes the
// frames anew.
#include <string>

#include "battle/battle_aftermath.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/formation.h"
#include "commands/war_command.h"
#include "commands/war_invasion.h"
#include "data/city_table.h"
#include "data/command_support.h"
#include "data/officer_table.h"
#include "data/battle_context.h"
#include "data/formation_services.h"
#include "data/game_state.h"
#include "data/march_estimates.h"
#include "data/ruler_table.h"
#include "info_window_fixture.h"
#include "screens/choice_dialog.h"
#include "screens/formation_window.h"
#include "screens/officer_table.h"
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

TEST_F(WarForm, TheOfficersChosenAgainComeMarked) {
    // From the summary the officer list opens with the earlier choice
    // marked; cancelled, it gives the summary back, whose cancel ends the
    // command.
    Script("wait 50\n" + Click(90, 308) + "wait 50\n" + Click(210, 214) + Click(210, 234) + Click(210, 294) +
           Click(398, 124) + "wait 50\n" + Click(252, 182) + "wait 50\n" + Click(204, 276) +
           "wait 100\nshot war_officers_again.png\n" + RightClick(320, 240) + "wait 100\n" + Click(420, 226));
    EXPECT_EQ(WarCommand(0), 0);
    ExpectShot("war_officers_again");
    EXPECT_FALSE(TestProgressFlag(ProgressBattlePending));
    EXPECT_EQ(GetBattleContext().targetCity, 255);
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

namespace {

// A computer's army against a city of the person's ruler 7: the news, the
// question whether to give the city up, and the army of the defence.
class PersonDefence : public WarForm {
protected:
    void SetUp() override {
        WarForm::SetUp();
        UseInvasionScreens();
        uint32_t targets[kCityCount + 1];
        for (int r = 1; r <= kRulerCount && city_ == 255; ++r) {
            if (r == 7 || GetRulerOfficer(r) == 0xFFFF) continue;
            const int n = ListAttackTargets(r, targets);
            for (int i = 0; i < n && city_ == 255; ++i)
                if (GetCityRuler(static_cast<int>(targets[i])) == 7) city_ = static_cast<int>(targets[i]), attacker_ = r;
        }
        ASSERT_NE(city_, 255);
        order_.ruler = attacker_;
        order_.city = city_;
        uint32_t bases[kCityCount + 1], able[kOfficerCount + 1];
        ListAttackBases(attacker_, city_, bases);
        const int n = ListMarchableFrom(0, city_, bases, able);
        for (int i = 0; i < n && order_.count < 3; ++i) order_.officers[order_.count++] = static_cast<uint16_t>(able[i]);
        order_.officers[order_.count] = 0xFFFF;
        ASSERT_GT(order_.count, 0);
    }
    void TearDown() override {
        GetInvasionScenes() = InvasionScenes{};
        WarForm::TearDown();
    }
    int city_ = 255, attacker_ = 255;
    ArmyOrder order_;
};

TEST_F(PersonDefence, TheDefenderHearsTheNewsAndChoosesItsArmy) {
    // Its city has nowhere to retreat to: it fights without being asked.
    Script("wait 400\nkey Enter\nwait 400\nshot defence_news.png\nkey Enter\nwait 6000\nshot defence_army.png\n" +
           Click(210, 234) + Click(210, 354) + Click(444, 124) + "wait 50\nshot defence_summary.png\n" +
           Click(356, 218));
    LaunchInvasion(order_);
    for (const char* shot : {"defence_news", "defence_army", "defence_summary"}) ExpectShot(shot);
    EXPECT_EQ(GetBattleWinner(), kBattleNone);
    EXPECT_EQ(GetSideRuler(1), 7);
    EXPECT_EQ(CollectBattleUnits(1, QueryOwnSide, nullptr, nullptr), 2);
    EXPECT_TRUE(TestProgressFlag(ProgressBattlePending));
}

TEST_F(PersonDefence, TheArmyListIgnoresWhatTheLastListLeftBehind) {
    // The list before it (an heir's, say) could not be cancelled and was
    // sorted by another column: the army's list still opens strongest
    // first, and a right click, which would cancel, leaves it open.
    OfficerListState.flags |= ListMandatory;
    OfficerListState.sortColumn = 8;
    uint32_t cities[kCityCount + 1], able[kOfficerCount + 1];
    ListLinkedOwnCities(city_, cities);
    const int n = ListMarchableFrom(0, city_, cities, able);
    ASSERT_GT(n, 1);
    int strongest = static_cast<int>(able[0]);
    for (int i = 1; i < n; ++i)
        if (EstimateOfficerStrengthAway(static_cast<int>(able[i])) > EstimateOfficerStrengthAway(strongest))
            strongest = static_cast<int>(able[i]);
    Script("wait 400\nkey Enter\nwait 400\nkey Enter\nwait 6000\n" + RightClick(320, 240) + "wait 300\n" +
           Click(210, 194) + Click(444, 124) + "wait 50\n" + Click(356, 218));
    LaunchInvasion(order_);
    ASSERT_EQ(CollectBattleUnits(1, QueryOwnSide, nullptr, nullptr), 1);
    EXPECT_EQ(GetSideUnitHead(1), strongest);
}

TEST_F(PersonDefence, ACityWithoutSoldiersFallsAfterTheWarning) {
    for (int o = 1; o <= kOfficerCount; ++o)
        if (GetOfficerRuler(o) == 7) SetOfficerSoldiers(o, 0);
    Script("wait 400\nkey Enter\nwait 400\nkey Enter\nwait 400\nshot defence_no_soldiers.png\nkey Enter\n");
    LaunchInvasion(order_);
    ExpectShot("defence_no_soldiers");
    EXPECT_EQ(GetBattleWinner(), CampAttack);
    EXPECT_EQ(GetSideUnitHead(1), 0xFFFF);
    EXPECT_EQ(GetCityServingHead(city_), 0xFFFF);  // all taken
    EXPECT_NE(GetSideCaptiveHead(3), 0xFFFF);
}

}  // namespace

namespace {

// The victor's person decides over a captive in the officer window.
class CaptiveScreens : public WarForm {
protected:
    void SetUp() override {
        WarForm::SetUp();
        UseAftermathScreens();
    }
    void TearDown() override {
        GetAftermathServices() = AftermathServices{};
        WarForm::TearDown();
    }
};

TEST_F(CaptiveScreens, AnUnwillingCaptiveRefusesAndTheChoiceComesBack) {
    const int captive = GetRulerOfficer(1);
    Script("wait 300\nshot captive_window.png\n" + Click(245, 388) + "wait 100\nshot captive_refuses.png\nwait 3000\n" +
           Click(320, 388) + "wait 3000\n");
    EXPECT_EQ(GetAftermathServices().captiveDialog(7, captive, 1, false), CaptiveRelease);
    ExpectShot("captive_window");
    ExpectShot("captive_refuses");
    EXPECT_EQ(GamePanelManager.top, nullptr);
}

TEST_F(CaptiveScreens, NobodyMarkedForTheGarrisonIsAskedAgain) {
    const uint16_t list[4] = {static_cast<uint16_t>(GetRulerOfficer(7)), 62, 63, 0xFFFF};
    bool marks[4] = {};
    // OK with nobody marked: the question; no returns to the list, where
    // the second officer is marked.
    Script("wait 300\nshot garrison_list.png\n" + Click(398, 188) + "wait 100\nshot garrison_nobody.png\nkey Escape\n" +
           "wait 300\n" + Click(210, 278) + Click(398, 188));
    EXPECT_TRUE(GetAftermathServices().pickGarrison(GetRulerOfficer(7), 8, list, marks));
    ExpectShot("garrison_list");
    ExpectShot("garrison_nobody");
    EXPECT_FALSE(marks[0]);
    EXPECT_TRUE(marks[1]);
    EXPECT_FALSE(marks[2]);
}

}  // namespace
