#include "game/resident_panels.h"

#include "baselib/panel_manager.h"
#include "game/battle_services.h"
#include "game/screen_geometry.h"
#include "screens/choice_dialog.h"
#include "screens/command_panel.h"
#include "screens/corner_panel.h"
#include "ui/message_box.h"
#include "ui/number_pad.h"

namespace {

bool Built = false;

// The pick lists' own states (the officer, city, ruler, rank-title and
// item lists) are reset here once the pick lists keep them: each window and
// normal rectangle the middle quarter of the screen, first row 0, first
// scrolled column 1, sort column 0, enlarged.
void ResetPickListStates() {}

void CloseIfOpen(Panel& panel) {
    if (GamePanelManager.IsOpen(&panel)) panel.Close();
}

}  // namespace

void CreateResidentPanels() {
    SetupScreenGeometry();
    ResidentMessageBox().MakeButtons();
    ResidentNumberPad().Build();
    ResidentCommandPanel.Build();
    ResidentCornerPanel.Build();
    ResidentChoiceDialog.Build();
    ResetPickListStates();
    SetupBattleView();
    Built = true;
}

void DestroyResidentPanels() {
    if (!Built) return;
    ResidentMessageBox().RemoveButtons();
    ResidentNumberPad().RemoveButtons();
    CloseIfOpen(ResidentCommandPanel);
    ResidentCommandPanel.DestroyButtons();
    SetCommandPanel(nullptr);
    CloseIfOpen(ResidentCornerPanel);
    ResidentCornerPanel.DestroyButton();
    ResidentChoiceDialog.DestroyButtons();
    Built = false;
}

bool ResidentPanelsBuilt() { return Built; }
