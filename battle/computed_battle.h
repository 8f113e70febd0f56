// The battle fought without the battle map: up to thirty days on the same
// battle state, day phases, end test and defeat rules as the shown battle,
// but on a made-up field, with a short unit action (the largest enemy is
// struck, no adjacency or range needed) and a simpler loss formula; only a
// small window lists every side's units and troops meanwhile.
//
// Declared here:
//   ComputedDayPhases, GetComputedDayPhases, ProgressView, GetProgressView,
//   ProgressWindowSize, ProgressColumnX, ProgressColour, kProgressLineFormat,
//   AutoBattle, AutoLosses, AutoAttack, RunComputedSideTurn,
//   PrepareComputedBattle, PlaceComputedUnit, kComputedTacticCount
#pragma once

#include "baselib/geometry.h"

// The day phases the computed battle takes from the battle's day rules.
// Missing ones take the battle's simple forms: the weather and wind set for
// the day stay (a preset is taken), no side goes hungry, every unit on the
// field gets its daily moves and 10 stamina less its officer's injury and
// may act again, and the day's end eats nothing.
struct ComputedDayPhases {
    void (*chooseWeatherAndWind)() = nullptr;
    void (*applyHunger)() = nullptr;
    void (*refreshUnitsForDay)() = nullptr;
    void (*dayEnd)() = nullptr;
};
ComputedDayPhases& GetComputedDayPhases();

// The progress window of a computed battle. Without it nothing is shown.
struct ProgressView {
    void (*open)(int w, int h) = nullptr;
    // The window cleared, then one line of text in the window's own
    // coordinates and colour for each unit; refresh shows them.
    void (*clear)() = nullptr;
    void (*print)(int x, int y, int colour, const char* text) = nullptr;
    void (*refresh)() = nullptr;
    // Waits so many display-time units (a click cuts it short).
    void (*wait)(int units) = nullptr;
    // The result sentence in a timed box (the game's own encoding).
    void (*showResult)(const char* text) = nullptr;
    // The timed words of a tactic or a castle taken, with the names.
    void (*notice)(const char* format, const char* a, const char* b) = nullptr;
    void (*close)() = nullptr;
};
ProgressView& GetProgressView();

// "%8s %5u\n": a unit's officer name and fighting troops.
extern const char* const kProgressLineFormat;
// 128 a column and 16 of frame for the sides with a ruler (144 for one),
// 20 a line and 16 of frame for the largest side (at least one line).
Point ProgressWindowSize();
int ProgressColumnX(int column);
// 15 for the defending camp, 10 for the attacking camp.
int ProgressColour(int side);

constexpr int kComputedTacticCount = 6;

// The whole computed battle; the winner and end reason stay in the battle
// state for the settlement.
void AutoBattle();
// The made-up field, the castles and the sides placed (no window).
void PrepareComputedBattle();
// Sets a present unit down: a defender on the first free castle, anyone
// else on the first free cell in row order.
void PlaceComputedUnit(int officer);
int AutoLosses(int attacker, int defender, bool bow);
void AutoAttack(int attacker, int target);
// One side's turn (CurrentSide); 1 when the battle has ended.
int RunComputedSideTurn();
