/*
 * Holds the registered command runner and the computer-turn steps. A missing runner is answered
 * with 0 here, but the steps are handed out as stored, so callers must test each for null.
 */
#include "game/command_services.h"

namespace {

int (*MainCommandRunner)(int code) = nullptr;
ComputerTurnSteps TurnSteps;

}  // namespace

void SetMainCommandRunner(int (*runner)(int code)) { MainCommandRunner = runner; }

int RunCommandCode(int code) { return MainCommandRunner != nullptr ? MainCommandRunner(code) : 0; }

void SetComputerTurnSteps(const ComputerTurnSteps& steps) { TurnSteps = steps; }
const ComputerTurnSteps& GetComputerTurnSteps() { return TurnSteps; }
