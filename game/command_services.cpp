#include "game/command_services.h"

#include "game/system_menu.h"
#include "screens/info_command.h"

int RunMainCommand(int code) {
    const int group = code / 16;
    if (group < 0 || group > GroupDomestic) return 0;
    if (group == GroupInformation) return InfoCommand(code % 16);
    if (group == GroupSystem) return RunSystemMenu(code % 16);
    return group == GroupRest ? RunRestCommand(code % 16) : 0;
}

// The rest question comes with the commands; until then the ruler rests.
int RunRestCommand(int) { return 1; }

void AssessRulers() {}
void RunAiRulerRound() {}
void RunAiCityTurns() {}
void FreeRulerAiScratch() {}
