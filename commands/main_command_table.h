// The main command table: one handler per command group, in the order of
// the command panel's group buttons, and the dispatcher the player's loop
// hands each command code to.
//
// Declared here:
//   MainCommandHandler, MainCommandTable, CommandItemHelp, CommandHelpContext,
//   RunMainCommand, RunRestCommand
//
// The groups' commands are filled in as they are built; a group without a
// handler does nothing and gives 0. The system group's menu belongs to the
// game flow, which the shell puts in at start.
#pragma once

#include "screens/command_submenu.h"


// Called with the item number; its result is the command's.
using MainCommandHandler = int (*)(int item);
extern MainCommandHandler MainCommandTable[kCommandGroupCount];
// Per group, the items' help contexts (0-ended), or none.
extern const int* const CommandItemHelp[kCommandGroupCount];
// The item's context when its group's table has one, else the group's.
int CommandHelpContext(int code);

// code = group x 16 + item: runs the group's handler with the item under
// its help context. A nonzero result of the system or the rest
// group ends a person's turn.
int RunMainCommand(int code);
// Asks whether the ruler rests this month; 1 for yes.
int RunRestCommand(int item);
