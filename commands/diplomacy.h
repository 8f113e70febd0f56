// The diplomacy group: an envoy of the acting ruler carries one of six
// proposals to another ruler. What the kinds share lives here: the one
// proposal record, the offer that sweetens a proposal, the envoy picker,
// the meeting played whenever a person's ruler is one of the two parties,
// and the alliance, the first of the kinds.
//
// Declared here:
//   DiplomacyProposal, Proposal, ProposalKind, MeetingResult, MeetingLines,
//   MeetingInterrupted, ProposalKindTable, ResetProposal and the record's
//   accessors, RunDiplomacyCommand, OfferValue, CurrentOfferValue, OfferText,
//   HandOverOffer, ListOfferKinds, EnterGoldOffer, EnterFoodOffer,
//   ChooseItemOffer, ChooseOfferCondition, ChooseEnvoy, RunEnvoyMeeting,
//   ShowMeetingRemark, ShowMeetingLine, AllianceCommand,
//   CheckAllianceCommand, RunAllianceForm, EvaluateAlliance,
//   ProposeAlliance, ApplyAlliance, GiftCommand, CheckGiftCommand,
//   RunGiftForm, EvaluateGift, ProposeGift, ApplyGift
#pragma once

#include <cstdint>

struct DiplomacyProposal {
    uint32_t target = 255;
    uint32_t envoy = 0xFFFF;
    uint32_t gold = 0;
    uint32_t food = 0;
    uint32_t item = 255;
    uint32_t months = 0;
    uint32_t city = 255;
    uint32_t weapon = 0xFFFF;
};
extern DiplomacyProposal Proposal;

enum ProposalKind : int {
    ProposalAlliance = 0,
    ProposalJointOperation = 1,
    ProposalGift = 2,
    ProposalThreat = 3,
    ProposalJointDevelopment = 4,
    ProposalAid = 5,
};

enum MeetingResult : int {
    MeetingAccepted = 0,
    MeetingRefused = 1,
    MeetingCutDown = 2,
    MeetingAdvice = 3,
    MeetingKilled = 4,
};

using MeetingLines = int[11];
extern const MeetingLines AllianceMeetingLines;
extern const MeetingLines GiftMeetingLines;

// Set when an officer of the target broke the last meeting off.
extern int MeetingInterrupted;

using ProposalCommand = int (*)();
// The kinds' commands by the diplomacy item; a kind not yet here is empty.
extern const ProposalCommand ProposalKindTable[6];

void ResetProposal();
void SetProposalTarget(int ruler);
int GetProposalTarget();
void SetProposalEnvoy(int officer);
int GetProposalEnvoy();
void ClearProposalOffer();
void SetOfferGold(uint32_t gold);
uint32_t GetOfferGold();
void SetOfferFood(uint32_t food);
uint32_t GetOfferFood();
void SetOfferItem(int item);
void SetProposalMonths(int months);
void SetProposalCity(int city);
void SetProposalWeapon(int kind);

// The group's handler: 1 when a proposal was made.
int RunDiplomacyCommand(int item);

// The worth of an offer in gold; nothing offered is worth 0.
uint64_t OfferValue(uint32_t gold, uint32_t food, uint32_t item);
uint64_t CurrentOfferValue();
// The record's offer in words, in one buffer kept until the next call.
const char* OfferText();
// The proposer pays the offer and the target receives it.
void HandOverOffer(int proposer);
// Gold, food, items: which the ruler can offer, and their labels; the count.
int ListOfferKinds(int ruler, bool* available, const char** labels);
int EnterGoldOffer(int ruler);
int EnterFoodOffer(int ruler);
int ChooseItemOffer(int ruler);
int ChooseOfferCondition(int ruler);
// The ruler's diplomacy officers who have not acted, those short of the
// vigour listed but not choosable; 0xFFFF when cancelled.
int ChooseEnvoy(int ruler, int vigour, uint32_t flags, int title);

// The meeting of the envoy with the target; a MeetingResult.
int RunEnvoyMeeting(int proposer, const MeetingLines& lines, bool answer, const char* content, int blocking);
void ShowMeetingRemark(int speaker, int officer2, int officer3, int officer4, int message);
void ShowMeetingLine(int speaker, int officer2, int officer3, int message);

int AllianceCommand();
// 1 no diplomacy officer with 60 vigour, 2 nobody to ally with, else 0.
int CheckAllianceCommand(int ruler);
int RunAllianceForm(int ruler);
bool EvaluateAlliance();
bool ProposeAlliance(int proposer);
void ApplyAlliance(int proposer, bool accepted);

int GiftCommand();
// 1 no diplomacy officer with 30 vigour, 2 no other ruler, 3 nothing to
// give, else 0.
int CheckGiftCommand(int ruler);
int RunGiftForm(int ruler);
bool EvaluateGift();
bool ProposeGift(int proposer);
void ApplyGift(int proposer, bool accepted);
