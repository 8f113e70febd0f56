#include "commands/command_form_loop.h"

#include <cstdint>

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
