// What a yearly goal asks and how far a ruler is from it: the goal types,
// the shortfalls the goal's sentences show, the judgement at the year's
// end with the fame points it earns, and the notes the rest of the game
// gives a goal when an alliance, a joint development, an incitement, an
// independence, a riot or the fall of a ruler touches it.
//
// Declared here:
//   GoalType, kGoalVoid, kGoalAchieved, kGoalFirstStep, IsGoalSet,
//   GoalMissingSoldiers, GoalMissingOfficers, GoalMissingAttribute,
//   IsGoalItemHeld, IsYearlyGoalAchieved, GoalFamePoints,
//   VoidGoalOnRulerRemoved, NoteAllianceForGoal, NoteJointDevelopmentForGoal,
//   NoteInciteForGoal, NoteIndependenceForGoal, NoteRiotForGoal
#pragma once

#include "data/yearly_goal.h"

enum GoalType : int {
    GoalTakeCity = 0,
    GoalTroops,
    GoalOfficers,
    GoalRecruit,
    GoalCityAttribute,
    GoalAlliance,
    GoalJointWeapon,
    GoalCalmRuler,
    GoalSplitRealm,
    GoalObtainItem,
    GoalStirRiot,
    GoalNone = 0xFFFF,
};

constexpr int kGoalVoid = 0x01;
constexpr int kGoalAchieved = 0x02;
constexpr int kGoalFirstStep = 0x04;

// The officers a goal of officers counts: ruler, strategist, officer, in
// training.
constexpr unsigned kGoalOfficerFilter = 0x41F;

bool IsGoalSet(const YearlyGoal& goal);

// How many the ruler still lacks of the goal's amount, never below 0.
int GoalMissingSoldiers(const YearlyGoal& goal, int ruler);
int GoalMissingOfficers(const YearlyGoal& goal, int ruler);
int GoalMissingAttribute(const YearlyGoal& goal);

// The item's owner serves the ruler, or is devoted and bound to it.
bool IsGoalItemHeld(int item, int ruler);

// The judgement of the ruler's goal at the year's end; a type above 10, or
// no goal, is missed.
bool IsYearlyGoalAchieved(const YearlyGoal& goal, int ruler);
// The fame points an achieved goal of the type earns (0 for no type).
int GoalFamePoints(int type);

// Each returns true when it changed the goal, which the caller then stores.
bool VoidGoalOnRulerRemoved(YearlyGoal& goal, int removed);
bool NoteAllianceForGoal(YearlyGoal& goal, int partner, int months);
bool NoteJointDevelopmentForGoal(YearlyGoal& goal, int partner, int kind);
bool NoteInciteForGoal(YearlyGoal& goal, int ruler);
bool NoteIndependenceForGoal(YearlyGoal& goal, int ruler);
bool NoteRiotForGoal(YearlyGoal& goal, int city);
