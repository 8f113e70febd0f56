// The yearly goals of the rulers that persons play: every January last
// year's goal is judged (fame points won or lost) and the ruler's officials
// propose this year's in a council, where the player picks one of the
// proposals or none.
//
// Declared here:
//   GoalSeat, GoalCouncil, kGoalRulerSeat, kGoalAdviserSeat,
//   kGoalFirstDutySeat, kGoalSeats, RunYearlyGoals, EvaluateYearlyGoal,
//   ChooseYearlyGoal, EmptyGoalCouncil, ChooseOfficials, BestOfficialForDuty,
//   SupportOtherSeats, RunGoalMeeting, DescribeGoal,
//   GoalEvaluationMessage and the proposal generators
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/yearly_goal.h"

constexpr int kGoalRulerSeat = 0;
constexpr int kGoalAdviserSeat = 1;
constexpr int kGoalFirstDutySeat = 2;
constexpr int kGoalSeats = 8;
constexpr int kNoProposal = 0xFFFF;

struct GoalSeat {
    YearlyGoal goal = EmptyYearlyGoal();
    int officer = 0xFFFF;
    int supported = 0xFFFF;  // the official whose proposal this seat backs
    int message = kNoProposal;
};
struct GoalCouncil {
    GoalSeat seats[kGoalSeats];
};

void RunYearlyGoals();
void EvaluateYearlyGoal(int ruler);
// 1 when a council was held.
int ChooseYearlyGoal(int ruler);

void EmptyGoalCouncil(GoalCouncil& council);
// Seats the ruler officer, the adviser and the best official of each duty;
// true when a council can be held (an adviser within reach, four duties).
bool ChooseOfficials(int ruler, GoalCouncil& council);
// The officer of list (ended by 0xFFFF) best fitted to the duty and within
// reach of the seat city, or 0xFFFF.
int BestOfficialForDuty(int post, int seatCity, const uint32_t* list);
// Every duty seat with an official but no proposal backs a random other
// seat's proposal, or speaks for itself when there is none.
void SupportOtherSeats(GoalCouncil& council);
// The seat chosen, or 0xFFFF.
int RunGoalMeeting(GoalCouncil& council, int ruler);

// The goal's sentence: message filled with the goal's values, the officer
// as its proposer (second the other officer of a seat without a goal),
// into output.
const char* DescribeGoal(const YearlyGoal& goal, char* output, size_t size, int message, int officer, int second);
// The remark on an achieved goal of the type (and attribute), or 0xFFFF.
int GoalEvaluationMessage(const YearlyGoal& goal);

// The proposals of the six duties: the message, or kNoProposal with the
// goal left empty.
int ProposeFinalTarget(int ruler, int duty, YearlyGoal& goal);
int ProposeMilitaryGoal(int ruler, int official, YearlyGoal& goal);
int ProposePersonnelGoal(int ruler, int official, YearlyGoal& goal);
int ProposeDomesticGoal(int ruler, int official, YearlyGoal& goal);
int ProposeStratagemGoal(int ruler, int official, YearlyGoal& goal);
int ProposeDiplomacyGoal(int ruler, int official, YearlyGoal& goal);
int ProposeSpecialGoal(int ruler, int official, YearlyGoal& goal);
