/*
 * Opens or closes the panel that CommandMapPanel returns, doing nothing when it is null or already
 * in the wanted state.
 */
#include "game/map_panel_calls.h"

#include "baselib/panel_manager.h"
#include "screens/map_panels.h"

void OpenResidentMapPanel() {
    if (MapPanel* panel = CommandMapPanel(); panel != nullptr && !GamePanelManager.IsOpen(panel)) panel->Open();
}

void CloseResidentMapPanel() {
    if (MapPanel* panel = CommandMapPanel(); panel != nullptr && GamePanelManager.IsOpen(panel)) panel->Close();
}
