// Talking an enemy officer into changing sides in the middle of a battle:
// the chance of an ordinary persuasion, the outcome with the standing of
// the target toward the persuader's ruler (devoted, pledged or neither),
// the whole attempt with its words and effects, and the unit that comes
// over with its troops.
//
// Declared here:
//   PersuasionOutcomeKind, PersuasionServices, GetPersuasionServices,
//   IsPersuasionTarget, PersuadeUnit, PersuasionStanding, PersuasionChance,
//   PersuasionOutcome, AttemptPersuasion, DefectUnit
//
// Units are taken by their officer: P persuades, T is the target.
#pragma once

enum PersuasionOutcomeKind : int {
    PersuasionRefused = 0,
    PersuasionDevoted = 1,
    PersuasionPledged = 2,
    PersuasionPersuaded = 3,
};

// What a shown battle shows of a persuasion. Without them nothing is
// shown and the player's order finds no target cell (it is cancelled).
struct PersuasionServices {
    // A message spoken by the first officer, with officers a, b and c after
    // him in the message's list.
    void (*speak)(int message, int speaker, int a, int b, int c) = nullptr;
    // A timed battle message with officers a and b (0xFFFF none) and an
    // amount (0 none).
    void (*notice)(int message, int a, int b, int amount) = nullptr;
    // The message box that waits for a map cell: 10000 + x + 25 y, or
    // 0xFFFF for a cancel.
    int (*askCell)(int message, int officer) = nullptr;
    void (*redrawCell)(int x, int y) = nullptr;
    void (*redrawStatusBar)() = nullptr;
};
PersuasionServices& GetPersuasionServices();

// An enemy of the persuader on the map, of a main side, led by no ruler.
bool IsPersuasionTarget(int persuader, int target);
// The player's order: 1 when an attempt was made.
int PersuadeUnit(int persuader);
// 1 devoted to the persuader's ruler, 2 pledged to him, 0 neither.
int PersuasionStanding(int persuader, int target);
int PersuasionChance(int persuader, int target);
int PersuasionOutcome(int persuader, int target);
void AttemptPersuasion(int persuader, int target);
void DefectUnit(int persuader, int target);
