/*
 * Runs a modal loop on one shared state: code reached from WaitEvent ends it by writing result or
 * done. Each run resets both fields on entry, so a nested loop needs a push before it and a pop
 * after it.
 */
#include "ui/dialog_result.h"

#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "baselib/platform.h"
#include "media/input_waits.h"

DialogResultState DialogResult;

int WaitDialogResult() {
    DialogResult.done = 0;
    DialogResult.result = kNoDialogResult;
    DialogResult.waitRelease = 1;
    const int hidden = GameMouse.Show();
    DiscardInput(2);
    while (DialogResult.done == 0 && DialogResult.result == kNoDialogResult) {
        PanelEvent event;
        WaitEvent(event);
    }
    if (DialogResult.waitRelease == 1)
        WaitButtonsReleased();
    DialogResult.waitRelease = 1;
    if (hidden > 0)
        GameMouse.Hide();
    // The mask keeps 16 bits, so a stored -1 ends the loop and comes back as 0xFFFF.
    return DialogResult.result & 0xFFFF;
}

void SkipReleaseWait() { DialogResult.waitRelease = 0; }

void PushDialogResult() {
    DialogResultState& d = DialogResult;
    if (d.depth < DialogResultState::kLevels) {
        d.savedResult[d.depth] = d.result;
        d.savedDone[d.depth] = d.done;
    }
    ++d.depth;
}

void PopDialogResult() {
    DialogResultState& d = DialogResult;
    if (d.depth == 0)
        return;
    --d.depth;
    if (d.depth < DialogResultState::kLevels) {
        d.result = d.savedResult[d.depth];
        d.done = d.savedDone[d.depth];
    }
}
