/*
 * Starts scenario 1 without a menu, giving the player the first ruler whose officer is not 0xFFFF;
 * a failed load leaves player control unchanged.
 */
#include "game/title_stand_in.h"

#include "data/game_state.h"
#include "data/ruler_table.h"
#include "data/scenario_file.h"

void RunTitleStandIn() {
    ClearProgressFlag(ProgressBackToTitle);
    if (!LoadScenario(1)) return;
    ClearAllPlayerControl();
    for (int ruler = 1; ruler <= kRulerCount; ++ruler) {
        if (GetRulerOfficer(ruler) == 0xFFFF) continue;
        SetPlayerControl(ruler);
        break;
    }
    SetSystemFlag(SystemFreshStart);
}
