// What the rulers' turns need of the commands and the computer rulers: the
// dispatcher of the command panel's codes, which the commands own and the
// shell hands in at start, and the steps of a computer ruler's turn. Of the
// commands only the information, system and rest commands are in the game
// yet: every other group does nothing and keeps the turn going, and a
// computer ruler's steps do nothing until the commands hand theirs in.
//
// Declared here:
//   SetMainCommandRunner, RunCommandCode, ComputerTurnSteps,
//   SetComputerTurnSteps, GetComputerTurnSteps
#pragma once

// The dispatcher of command group x 16 + item (the command panel's code
// less kCommandCodeBase); null takes it away.
void SetMainCommandRunner(int (*runner)(int code));
// Runs the code through it: a nonzero result of the rest or system group
// ends a person's turn. 0 when none is registered.
int RunCommandCode(int code);

// A computer ruler's turn in its order: the assessment, the ruler-level
// steps, (the battle they launched), the assessment again, the city
// pipeline and the end of the turn's working record; and what a new or
// loaded game starts the computer rulers from. A null step does nothing.
struct ComputerTurnSteps {
    void (*assessRulers)() = nullptr;
    void (*runAiRulerRound)() = nullptr;
    void (*runAiCityTurns)() = nullptr;
    void (*freeRulerAiScratch)() = nullptr;
    void (*startGame)() = nullptr;
};
void SetComputerTurnSteps(const ComputerTurnSteps& steps);
const ComputerTurnSteps& GetComputerTurnSteps();
