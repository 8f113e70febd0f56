#include "game/command_services.h"

namespace {

int (*MainCommandRunner)(int code) = nullptr;

}  // namespace

void SetMainCommandRunner(int (*runner)(int code)) { MainCommandRunner = runner; }

int RunCommandCode(int code) { return MainCommandRunner != nullptr ? MainCommandRunner(code) : 0; }

void AssessRulers() {}
void RunAiRulerRound() {}
void RunAiCityTurns() {}
void FreeRulerAiScratch() {}
