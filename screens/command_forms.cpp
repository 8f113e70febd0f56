/*
 * Walks a command through its steps in the resident choice dialog, builds report texts and asks
 * for a governor. NextCommandStep turns a step's outcome into the next step and remembers in
 * SummaryMode, between calls, whether the summary has been reached; a command must therefore begin
 * with StepRestart, which clears it. The short text functions fill in 0xFFFF and pass on to
 * FormatCommandTextFull. The governor choice is reached through a world hook.
 */
#include "screens/command_forms.h"

#include "baselib/formatter.h"
#include "data/city_rules.h"
#include "data/officer_table.h"
#include "data/world_hooks.h"
#include "screens/officer_table.h"
#include "ui/dialog_result.h"
#include "ui/message_engine.h"

namespace {

constexpr int kGovernorTitle = 19026;
// The governor table: war, intelligence, politics, charm and loyalty,
// sorted by loyalty.
constexpr uint32_t kGovernorColumns = 0x7C0;
constexpr uint32_t kLoyaltyColumn = 10;
// Marks a step from which going back cancels the whole command.
constexpr uint8_t kNoBackStep = 255;

// The summary of the form under way is showing.
bool SummaryMode = false;

// Shows the summary in the dialog and waits for the person's answer.
int WaitOnSummary(ChoiceMenu& menu) {
    ResidentChoiceDialog.SetContent(menu);
    const int answer = WaitDialogResult();
    // The answer is already copied, so the shared result can be reset for the next wait.
    DialogResult.done = 0;
    DialogResult.result = kNoDialogResult;
    // Only a final answer closes the dialog; any other leaves it open for the step that follows.
    if (answer == StepCancelled || answer == StepDone) ResidentChoiceDialog.Close();
    return answer;
}

int CloseWith(int result) {
    ResidentChoiceDialog.Close();
    return result;
}

}  // namespace

int NextCommandStep(ChoiceMenu& menu, int step, int code) {
    // While the summary is the current step the outcome passed in does not matter: the call waits
    // for an answer to it.
    if (step == StepSummary) code = StepSummary;
    switch (code) {
    case StepRestart:
        SummaryMode = false;
        menu.text = nullptr;
        menu.secondText = nullptr;
        menu.secondButton = 1;
        return 0;
    case StepNext:
        if (SummaryMode) {
            if (menu.summary == 0) return CloseWith(StepDone);
            // A step done again from the summary returns there at once, unless revisits marks it.
            // Of four steps, step 1 leads to step 2 when marked and to the summary when not.
            if (menu.revisits == nullptr || step < 0 || step >= menu.count || menu.revisits[step] == 0)
                return StepSummary;
        }
        // With a count of 3, step 1 leads to 2; step 2 is the last and leads to the summary, or
        // closes the dialog as done if the menu has none.
        if (step + 1 < menu.count) return step + 1;
        if (menu.summary == 0) return CloseWith(StepDone);
        SummaryMode = true;
        ResidentChoiceDialog.SetContent(menu);
        return StepSummary;
    case StepSummary: return WaitOnSummary(menu);
    case StepBack: {
        // Backing out of a step that was opened from the summary returns to the summary, not to an
        // earlier step.
        if (SummaryMode) return WaitOnSummary(menu);
        const uint8_t back = menu.backSteps != nullptr && step >= 0 && step < menu.count ? menu.backSteps[step]
                                                                                           : kNoBackStep;
        return back == kNoBackStep ? CloseWith(StepCancelled) : back;
    }
    // Other codes are already the answer: a step number is gone to directly, and 101 or 102 reach
    // the command unchanged.
    default: return code;
    }
}

const char* FormatCommandTextFull(int message, int city, int officer, int value, int officer2, int lord,
                                  int value2) {
    if (IsNoOfficer(officer)) return "";
    if (IsNoOfficer(lord)) {
        // The city's lord comes first; officer2's lord is asked only when the city has none.
        lord = GetCityLord(city);
        if (IsNoOfficer(lord)) lord = GetOfficerLord(officer2);
    }
    uint32_t officers[20] = {};
    const int slots[5] = {officer, value, officer2, lord, value2};
    for (int i = 0; i < 5; ++i) officers[i] = static_cast<uint32_t>(slots[i]);
    uint32_t cities[10] = {};
    cities[0] = static_cast<uint32_t>(city);
    return FormatMessageWithLists(message, officers, cities);
}

const char* FormatCommandTextPair(int message, int city, int officer, int value, int officer2) {
    return FormatCommandTextFull(message, city, officer, value, officer2, kNoOfficer, kNoOfficer);
}

const char* FormatCommandText(int message, int city, int officer, int value) {
    return FormatCommandTextPair(message, city, officer, value, kNoOfficer);
}

int ChooseGovernorInTable(int city, uint32_t* officers) {
    uint32_t cities[10] = {};
    cities[0] = static_cast<uint32_t>(city);
    char title[256];
    // The title gets a buffer of its own that lasts until the table closes.
    FormatText(title, "%s", FormatMessageWithLists(kGovernorTitle, nullptr, cities));
    return ChooseOfficerSorted(officers, kGovernorColumns, 0, kLoyaltyColumn, title);
}

void RegisterCommandFormHooks() { GetWorldHooks().chooseGovernor = ChooseGovernorInTable; }
