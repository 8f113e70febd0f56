// The loop every command of several choices runs: each step's choice in
// turn, back on a cancel, then the summary in the choice dialog until the
// person confirms or cancels.
//
// Declared here:
//   RunCommandForm, AdvisedCommandMenu
#pragma once

#include <functional>

#include "screens/command_forms.h"

// runStep runs the step's choice and gives its outcome (StepNext, StepBack
// or the next step); summary fills the menu's texts. 1 when confirmed,
// 0 when cancelled.
int RunCommandForm(ChoiceMenu& menu, const std::function<int(int step)>& runStep,
                   const std::function<void(ChoiceMenu& menu)>& summary);

// The menu of a command's form: 'count' steps with their labels (and back
// steps, or none), one button row each, the adviser (or nobody) speaking
// beside the choices, with OK and cancel.
ChoiceMenu AdvisedCommandMenu(int count, const char* const* labels, int adviser, const uint8_t* backSteps = nullptr);
