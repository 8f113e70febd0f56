// The shape every diplomatic proposal shares, for the kinds' own files: the
// command from the actions left to the envoy's report, the proposal settled
// by reckoning or in the audience, and the pickers of the forms.
//
// Declared here:
//   kPickerRestore, ProposalSteps, RunProposalCommand, SettleProposal,
//   AdviceText, ChooseTarget, ChooseEnvoyStep, AskConditionStep, HasEnvoy, HasRulerOf,
//   BothRulersStand, TargetOfficer, ValueOr
#pragma once

#include <cstdint>

#include "commands/diplomacy.h"

// Once the summary has been shown, the pickers open on their last state.
constexpr uint32_t kPickerRestore = 0x2;

// The command flow every kind shares: the actions, the kind's check and its
// message, the form, the last look before the envoy leaves, the proposal
// and the envoy's report.
struct ProposalSteps {
    int (*check)(int ruler);
    const int* checkMessages;  // by the check's code from 1
    int (*form)(int ruler);
    bool (*stillStands)(int ruler);
    int standingMessage;
    bool (*propose)(int proposer);
    int acceptedReport, refusedReport;
    // A failed check told otherwise than by its message; true when told.
    bool (*announce)(int ruler, int code);
    // Said before the envoy reports, with the outcome.
    void (*beforeReport)(int proposer, bool accepted);
};
int RunProposalCommand(const ProposalSteps& steps);

// The reckoned answer stands between two computer rulers; a person's ruler
// on either side hears the audience. The kind's effects follow the outcome.
bool SettleProposal(int proposer, const MeetingLines& lines, bool answer, const char* content, int blocking,
                    void (*apply)(int proposer, bool accepted));

// The adviser's word in a summary: yes or no as he reads the answer; the
// city (or 255) joins the topic and fills the message's city.
const char* AdviceText(int adviser, int yes, int no, bool answer, int city = 255);

// A target among the rulers of the filter, in the ruler pick list; a step
// outcome.
int ChooseTarget(int ruler, uint32_t filter, int title, uint32_t flags);
int ChooseEnvoyStep(int ruler, int vigour, int title, uint32_t flags);
// Whether to add a condition, and which: the offer, or none.
int AskConditionStep(int ruler);
// A diplomacy officer who has not acted, with the vigour.
bool HasEnvoy(int ruler, int vigour);
bool HasRulerOf(int ruler, uint32_t filter);

// The proposer's ruler and the record's target, when both stand.
bool BothRulersStand(int proposer);
int TargetOfficer();
uint32_t ValueOr(int value, uint32_t none);
