#include "game/resident_panels.h"

#include "game/battle_services.h"
#include "game/screen_geometry.h"
#include "screens/corner_panel.h"

namespace {

bool Built = false;

}  // namespace

// The message box's buttons, the number pad, the command panel and the
// choice dialog come with the toolkit's windows and the command panel; the
// list states with the pick lists.
void CreateResidentPanels() {
    SetupScreenGeometry();
    ResidentCornerPanel.Build();
    SetupBattleView();
    Built = true;
}

void DestroyResidentPanels() {
    if (!Built) return;
    ResidentCornerPanel.DestroyButton();
    Built = false;
}

bool ResidentPanelsBuilt() { return Built; }
