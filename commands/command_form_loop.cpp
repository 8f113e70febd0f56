#include "commands/command_form_loop.h"

int RunCommandForm(ChoiceMenu& menu, const std::function<int(int step)>& runStep,
                   const std::function<void(ChoiceMenu& menu)>& summary) {
    int step = NextCommandStep(menu, 0, StepRestart);
    for (;;) {
        if (step == StepCancelled) return 0;
        if (step == StepDone) return 1;
        if (step == StepSummary) {
            summary(menu);
            step = NextCommandStep(menu, StepSummary, StepNext);
            continue;
        }
        step = NextCommandStep(menu, step, runStep(step));
    }
}
