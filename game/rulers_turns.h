// The rulers' turns of one month: every living ruler in the month's turn
// order, a person's on the strategic screen until a rest or system command
// ends it, a computer ruler's through its own steps; a pending battle fought
// shown or unseen; the menu of a watching player; then the month-end check.
//
// Declared here:
//   RunMonthTurns, RunRulerTurns, OpenPlayerTurn, RunPlayerCommandLoop,
//   RunComputerTurn, IsBattleShown, RunShownBattle, RunComputedBattle,
//   OfferDemoPlayMenu, WaitPlayerCommand, kNoCommandResult
#pragma once

// The wait ended without a code: the command panel is minimised or restored.
constexpr int kNoCommandResult = 0xFFFF;

void RunMonthTurns();
void RunRulerTurns();
void OpenPlayerTurn(int seatCity, bool resumed);
void RunPlayerCommandLoop();
void RunComputerTurn();
bool IsBattleShown();
void RunShownBattle();
void RunComputedBattle();
void OfferDemoPlayMenu();
// The player's wait on the strategic screen: a city 1..47, a command
// 256 + group x 16 + item, or kNoCommandResult.
int WaitPlayerCommand();
