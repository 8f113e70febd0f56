#include "commands/command_form_loop.h"

#include <cstdint>

#include "data/officer_table.h"
#include "screens/choice_dialog.h"

int RunCommandForm(ChoiceMenu& menu, const std::function<int(int step)>& runStep,
                   const std::function<void(ChoiceMenu& menu)>& summary) {
    int step = NextCommandStep(menu, 0, StepRestart);
    for (;;) {
        if (step == StepCancelled) return 0;
        if (step == StepDone) return 1;
        if (step == StepSummary) {
            const uint32_t speaker = menu.speaker;
            summary(menu);
            // A speaker who joins or changes in the summary needs room for
            // his face: the open dialog is laid out anew.
            if (menu.speaker != speaker) ResidentChoiceDialog.Close();
            step = NextCommandStep(menu, StepSummary, StepNext);
            continue;
        }
        step = NextCommandStep(menu, step, runStep(step));
    }
}

ChoiceMenu AdvisedCommandMenu(int count, const char* const* labels, int adviser, const uint8_t* backSteps) {
    // A row of 28 pixels a step under the dialog's 36 of frame and buttons.
    const uint32_t height = 36 + 28 * static_cast<uint32_t>(count);
    return ChoiceMenu{static_cast<uint8_t>(count),
                      backSteps,
                      nullptr,
                      labels,
                      nullptr,
                      nullptr,
                      320,
                      height,
                      1,
                      IsNoOfficer(adviser) ? kNoSpeaker : static_cast<uint32_t>(adviser),
                      nullptr,
                      nullptr,
                      1};
}
