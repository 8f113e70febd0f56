// What the rulers' turns need of the commands and the computer rulers: the
// dispatcher of the command panel's codes and the steps of a computer
// ruler's turn. The commands are not in the game yet, so these do the least
// the turns need: the information command looks, every other command is the
// rest command, which a person takes, and a computer ruler's steps do
// nothing.
//
// Declared here:
//   CommandGroup, kCommandCodeBase, RunMainCommand, RunRestCommand,
//   AssessRulers, RunAiRulerRound, RunAiCityTurns, FreeRulerAiScratch
#pragma once

// The 13 groups in the order of the command panel's buttons.
enum CommandGroup : int {
    GroupMove = 0, GroupWar, GroupPersonnel, GroupAppointment, GroupInformation, GroupSystem,
    GroupRest, GroupDiplomacy, GroupMilitary, GroupSchemes, GroupSearch, GroupTrade, GroupDomestic,
};
// The command panel hands on this plus group x 16 + item.
constexpr int kCommandCodeBase = 256;

// Runs command group x 16 + item; a nonzero result of the rest or system
// group ends a person's turn.
int RunMainCommand(int code);
// 1 when the ruler rests.
int RunRestCommand(int item);

void AssessRulers();
void RunAiRulerRound();
void RunAiCityTurns();
void FreeRulerAiScratch();
