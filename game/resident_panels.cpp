/*
 * Builds the long-lived panels and resets the pick lists' states for the current screen size, then
 * takes the panels down again at the end. The flag Built ties the two halves together, so taking
 * down without building, or twice, does nothing.
 */
#include "game/resident_panels.h"

#include "baselib/panel_manager.h"
#include "baselib/screen.h"
#include "game/battle_services.h"
#include "game/screen_geometry.h"
#include "screens/choice_dialog.h"
#include "screens/command_panel.h"
#include "screens/corner_panel.h"
#include "screens/pick_list_states.h"
#include "ui/message_box.h"
#include "ui/number_pad.h"

namespace {

bool Built = false;

// Lets the teardown run whether or not the panel is on the screen at that moment.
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
    int w = 0, h = 0;
    GetScreenSize(w, h);
    ResetPickListStates(w, h);
    GetBattleServices().setupView();
    Built = true;
}

void DestroyResidentPanels() {
    if (!Built) return;
    ResidentMessageBox().RemoveButtons();
    ResidentNumberPad().RemoveButtons();
    CloseIfOpen(ResidentCommandPanel);
    ResidentCommandPanel.DestroyButtons();
    // Unregisters the command panel once its buttons are gone.
    SetCommandPanel(nullptr);
    CloseIfOpen(ResidentCornerPanel);
    ResidentCornerPanel.DestroyButton();
    ResidentChoiceDialog.DestroyButtons();
    Built = false;
}

bool ResidentPanelsBuilt() { return Built; }
