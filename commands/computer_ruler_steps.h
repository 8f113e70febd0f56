// The first stage of a computer ruler's turn: its strategy for the month
// (an invasion, else a joint operation, alliances against a threat or a
// joint weapon development), its adviser, promotions, and the balance of
// its gold and food through the rice market, all through the operations a
// person's commands use.
//
// Declared here:
//   AiWarThreshold, kAiWarThresholdStart, ResetAiWarThreshold,
//   RunAiRulerRound, ChooseAiStrategy, AppointAiAdviser, PlanAiInvasion,
//   ScoreAttackingOfficer, AreOfficersRested, AiHoldBanquetForTired,
//   ProposeAiJointOperation, SeekAllianceAgainstThreat, ProposeAiAlliance,
//   PlanAiWeaponDevelopment, ProposeAiWeaponDevelopment, PromoteAiOfficers,
//   AiSellRice, AiBuyRice, kAllianceNewsText
#pragma once

#include <cstdint>

// The attack value an invasion must reach, shared by every computer ruler;
// it starts afresh with every new or loaded game.
constexpr int32_t kAiWarThresholdStart = 2500;
extern int32_t AiWarThreshold;
void ResetAiWarThreshold();

// The news of an alliance between two computer rulers (their names).
extern const char* const kAllianceNewsText;

void RunAiRulerRound();
int ChooseAiStrategy(int ruler);
int AppointAiAdviser(int ruler);
int PlanAiInvasion(int ruler);
// His strength with his march to the battle's city, a third of it for the
// ruler himself.
uint32_t ScoreAttackingOfficer(int officer);
// Every listed officer (0xFFFF-ended) has 40 vigour.
bool AreOfficersRested(const uint32_t* officers);
int AiHoldBanquetForTired(int ruler, const uint32_t* officers);
int ProposeAiJointOperation(int ruler, int city);
int SeekAllianceAgainstThreat(int ruler);
int ProposeAiAlliance(int ruler, int partner, int months);
int PlanAiWeaponDevelopment(int ruler);
int ProposeAiWeaponDevelopment(int ruler, int partner, int kind);
bool PromoteAiOfficers(int ruler);
int AiSellRice(int ruler);
int AiBuyRice(int ruler);
