// What the rulers' turns need of the commands and the computer rulers: the
// dispatcher of the command panel's codes and the steps of a computer
// ruler's turn. Of the commands only the information, system and rest
// commands are in the game yet: every other group does nothing and keeps the
// turn going, and a computer ruler's steps do nothing.
//
// Declared here:
//   CommandGroup, RunMainCommand, RunRestCommand,
//   AssessRulers, RunAiRulerRound, RunAiCityTurns, FreeRulerAiScratch
#pragma once

// The 13 groups in the order of the command panel's buttons.
enum CommandGroup : int {
    GroupMove = 0, GroupWar, GroupPersonnel, GroupAppointment, GroupInformation, GroupSystem,
    GroupRest, GroupDiplomacy, GroupMilitary, GroupSchemes, GroupSearch, GroupTrade, GroupDomestic,
};

// Runs command group x 16 + item (the command panel's code less
// kCommandCodeBase) under its help context; a nonzero result of the rest or
// system group ends a person's turn.
int RunMainCommand(int code);
// Asks whether the ruler rests: 1 for yes.
int RunRestCommand(int item);

void AssessRulers();
void RunAiRulerRound();
void RunAiCityTurns();
void FreeRulerAiScratch();
