// The set-up of a new game: the scenario, the rulers persons play (with up
// to three new rulers made from registered officers), the settings and the
// end conditions; then the tables are made ready for the first month. Any
// choice can be backed out of, which goes back to the start menu with the
// tables as the scenario's load left them.
//
// Declared here:
//   NewRulerMembers, ChosenRulerCount, NewRulerCount, RunNewGame,
//   ResetNewGameState, ChooseScenario, ScenarioTitle,
//   PrepareRegisteredOfficers, PlaceRegisteredOfficers, BoostComputerCities,
//   SeedFirstMonth,
//   kNewRulerSlots, kNewRulerMemberSlots, kMaxChosenRulers,
//   kScenarioChoiceHelpContext, kScenarioTitleBytes, kScenarioCount
#pragma once

#include <cstdint>

constexpr int kNewRulerSlots = 3;
constexpr int kNewRulerMemberSlots = 9;
constexpr int kMaxChosenRulers = 8;
constexpr int kScenarioChoiceHelpContext = 410;
constexpr int kScenarioCount = 11;
// A scenario title's buffer: at most 22 bytes of text.
constexpr int kScenarioTitleBytes = 23;

// The members of each new ruler (0xFFFF empty places).
extern uint16_t NewRulerMembers[kNewRulerSlots][kNewRulerMemberSlots];
// Rulers chosen for persons (0..8), and among them new rulers (0..3).
extern int ChosenRulerCount;
extern int NewRulerCount;

// 1 when a new game is ready, 0 when the player backed out.
int RunNewGame();
void ResetNewGameState();
// The first month's seeded chances are drawn before the month start seeds
// them anew: a scenario that holds no month seed gets one.
void SeedFirstMonth();
// Scenario 1..11, or 0 when the list was cancelled.
int ChooseScenario();
// The title of scenario index 0..10, cut to its buffer.
const char* ScenarioTitle(int index);
// Reads the registered officers anew, shifted from the registry's year 183
// to the current year, and keeps them out of play until they are placed;
// a missing file is reported and the game goes on without them.
void PrepareRegisteredOfficers();
// The registered officers not taken as new rulers or members become
// waiting officers in random cities, when they take part in the game.
void PlaceRegisteredOfficers();
// On the advanced level, with a person playing: every city of a computer
// ruler brings its ruler gold, food and a reserve of soldiers.
void BoostComputerCities();
