// The main command table: one handler per command group, in the order of
// the command panel's group buttons, and the dispatcher the player's loop
// hands each command code to.
//
// Declared here:
//   CommandGroup, MainCommandHandler, MainCommandTable, RunMainCommand,
//   RunRestCommand
//
// The groups' commands are filled in as they are built; a group without a
// handler does nothing and gives 0.
#pragma once

enum CommandGroup : int {
    CommandMove = 0,
    CommandWar = 1,
    CommandPersonnel = 2,
    CommandAppointment = 3,
    CommandInformation = 4,
    CommandSystem = 5,
    CommandRest = 6,
    CommandDiplomacy = 7,
    CommandMilitary = 8,
    CommandSchemes = 9,
    CommandSearch = 10,
    CommandTrade = 11,
    CommandDomestic = 12,
};
constexpr int kCommandGroups = 13;

// Called with the item number; its result is the command's.
using MainCommandHandler = int (*)(int item);
extern MainCommandHandler MainCommandTable[kCommandGroups];

// code = group x 16 + item: runs the group's handler with the item under
// the group's help context. A nonzero result of the system or the rest
// group ends a person's turn.
int RunMainCommand(int code);
// Asks whether the ruler rests this month; 1 for yes.
int RunRestCommand(int item);
