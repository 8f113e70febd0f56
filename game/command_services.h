// What the rulers' turns need of the commands and the computer rulers: the
// dispatcher of the command panel's codes, which the commands own and the
// shell hands in at start, and the steps of a computer ruler's turn. Of the
// commands only the information, system and rest commands are in the game
// yet: every other group does nothing and keeps the turn going, and a
// computer ruler's steps do nothing.
//
// Declared here:
//   SetMainCommandRunner, RunCommandCode,
//   AssessRulers, RunAiRulerRound, RunAiCityTurns, FreeRulerAiScratch
#pragma once

// The dispatcher of command group x 16 + item (the command panel's code
// less kCommandCodeBase); null takes it away.
void SetMainCommandRunner(int (*runner)(int code));
// Runs the code through it: a nonzero result of the rest or system group
// ends a person's turn. 0 when none is registered.
int RunCommandCode(int code);

void AssessRulers();
void RunAiRulerRound();
void RunAiCityTurns();
void FreeRulerAiScratch();
