// Every officer's month: free officers wander, officers in training travel
// and come home, the injured recover and the rested regain vigour, the
// acted flag is cleared, and agents devoted to another ruler win over
// fellow officers, stir up their city and at last defect; pledges nobody
// acted upon lapse. Each city's best strategist then looks for agents.
//
// Declared here:
//   RunOfficerMonthlySteps, RunOfficerMonthlyStep, WanderFreeOfficer,
//   AdvanceTraining, EndTraining, RecoverOfficer, ClearActedFlag,
//   RunDevotedAgent, LapsePledge, TryWinOverOfficer, TryInciteCity,
//   InciteCity, DefectToBoundRuler, RunSpyHunt, HuntSpiesInCity, ExpelAgent,
//   RulerHomeCity
#pragma once

void RunOfficerMonthlySteps();
void RunOfficerMonthlyStep(int officer);
void WanderFreeOfficer(int officer);
void AdvanceTraining(int officer);
void EndTraining(int officer);
void RecoverOfficer(int officer);
void ClearActedFlag(int officer);
void RunDevotedAgent(int officer);
void LapsePledge(int officer);
void TryWinOverOfficer(int agent);
void TryInciteCity(int agent);
void InciteCity(int agent, int city);
void DefectToBoundRuler(int agent);
void RunSpyHunt();
void HuntSpiesInCity(int city);
void ExpelAgent(int agent);

// Where an officer coming to the ruler is placed: its seat, else its first
// city; 255 when the ruler holds no city.
int RulerHomeCity(int ruler);
