#include "game/resident_panels.h"

#include "baselib/screen.h"
#include "game/battle_services.h"
#include "game/screen_geometry.h"
#include "screens/corner_panel.h"
#include "screens/pick_list_states.h"

namespace {

bool Built = false;

}  // namespace

// The message box's buttons, the number pad, the command panel and the
// choice dialog come with the toolkit's windows and the command panel.
void CreateResidentPanels() {
    SetupScreenGeometry();
    ResidentCornerPanel.Build();
    int w = 0, h = 0;
    GetScreenSize(w, h);
    ResetPickListStates(w, h);
    SetupBattleView();
    Built = true;
}

void DestroyResidentPanels() {
    if (!Built) return;
    ResidentCornerPanel.DestroyButton();
    Built = false;
}

bool ResidentPanelsBuilt() { return Built; }
