// The end of a game with end conditions: the replacement of a target
// officer who leaves play, the month-end check that ends the game when a
// ruler has met every condition, when the time limit runs out or when too
// few candidate officers remain, the announcements, and the question
// whether to play on without conditions.
//
// Declared here:
//   ReplaceTargetOfficer, EndOrderKey, GetMetConditionKind, FindGameEnd,
//   CheckEndConditions, AnnounceEndOutcome, AnnouncePlayerVictory,
//   ShowProgressToHumans, SetEvaluationScreen, InstallEndConditionSteps
#pragma once

#include <cstdint>

// cause 0: the officer dies; 1: he becomes a ruler. Every living ruler that
// had him among its target officers gets another, a person's ruler told.
void ReplaceTargetOfficer(int officer, int cause);

// 100 for a person's ruler, 1..21 at random for a computer ruler.
uint32_t EndOrderKey(int ruler);
// The kind index of the highest active condition when the ruler meets every
// active one, else 0xFFFF.
int GetMetConditionKind(int ruler);

// 1 when the game has ended by its conditions (announced, evaluated, the
// conditions cleared).
int FindGameEnd();
// The month-end check: 1 when the game goes back to the title.
int CheckEndConditions();

// ruler 255 for the outcomes without ruler; kind 0..6.
void AnnounceEndOutcome(int ruler, int kind);
void AnnouncePlayerVictory(int ruler);

// The evaluation screen for every ruler of the list (ended by 255) that a
// person plays.
void ShowProgressToHumans(const uint32_t* rulers);
// The evaluation screen (ruler, mode); none until it is built.
void SetEvaluationScreen(void (*screen)(int ruler, int mode));

// The month-end check into the month steps, the replacement of a dead
// target officer into the world hooks.
void InstallEndConditionSteps();
