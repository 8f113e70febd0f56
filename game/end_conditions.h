// The end of a game with end conditions: the replacement of a target
// officer who leaves play, the month-end check that ends the game when a
// ruler has met every condition, when the time limit runs out or when too
// few candidate officers remain, the announcements, and the question
// whether to play on without conditions.
//
// Declared here:
//   ReplaceTargetOfficer, EndOrderKey, GetMetConditionKind, EndAnnouncement,
//   ListEndRulers, ListGameEndAnnouncements, FindGameEnd,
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

// What the game's end shows, in order: a person's victory scene or an
// outcome (a computer ruler's, or the shortage or the time-out without
// ruler, 255).
struct EndAnnouncement {
    int ruler = 255;
    int kind = 0;
    bool victory = false;
};
// The living rulers (room for 22, ended by 255) in the order of the game's
// end; their number.
int ListEndRulers(uint32_t* rulers);
// What the game's end announces for the rulers in that order (room for 21);
// the number of announcements, 0 while the game goes on.
int ListGameEndAnnouncements(const uint32_t* rulers, EndAnnouncement* out);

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
