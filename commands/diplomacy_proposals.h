// Three of the diplomatic proposals: a joint operation, in which an ally is
// asked to join an attack on a city within three months; a threat, which
// makes a weak neighbour of a single city submit and hand over its realm;
// and a request for aid in gold or food from an ally. Each has its check,
// its form, its reckoned answer, its proposal (what the computer rulers
// call with a record they filled themselves) and its effects.
//
// Declared here:
//   JointOperationMeetingLines, ThreatMeetingLines, AidMeetingLines,
//   JointOperationCommand, CheckJointOperationCommand,
//   RunJointOperationForm, EvaluateJointOperation, ProposeJointOperation,
//   ApplyJointOperation, ThreatCommand, CheckThreatCommand, RunThreatForm,
//   EvaluateThreat, ProposeThreat, ApplyThreat, AidCommand, CheckAidCommand,
//   RunAidForm, EvaluateAid, ProposeAid, ApplyAid, TransferAid
#pragma once

#include "commands/diplomacy.h"

extern const MeetingLines JointOperationMeetingLines;
extern const MeetingLines ThreatMeetingLines;
extern const MeetingLines AidMeetingLines;

int JointOperationCommand();
// 1 no diplomacy officer with 40 vigour, 2 no ally, 3 no city to attack
// with an ally joining, else 0.
int CheckJointOperationCommand(int ruler);
int RunJointOperationForm(int ruler);
bool EvaluateJointOperation();
bool ProposeJointOperation(int proposer);
void ApplyJointOperation(int proposer, bool accepted);

int ThreatCommand();
// 1 no diplomacy officer with 50 vigour, 2 nobody it is not allied with,
// else 0.
int CheckThreatCommand(int ruler);
int RunThreatForm(int ruler);
bool EvaluateThreat();
// An accepted threat merges the target into the proposer: the target is
// gone afterwards.
bool ProposeThreat(int proposer);
void ApplyThreat(int proposer, bool accepted);

int AidCommand();
// 1 no diplomacy officer with 40 vigour, 2 no ally, else 0.
int CheckAidCommand(int ruler);
int RunAidForm(int ruler);
bool EvaluateAid();
bool ProposeAid(int proposer);
void ApplyAid(int proposer, bool accepted);
// The donor gives the requester gold or food; the record's offer keeps
// what was given.
void TransferAid(int requester, int donor);
