// The main command table: each code reaches its group's handler with its
// item, under the group's help context.
#include <gtest/gtest.h>

#include "baselib/platform_help.h"
#include "commands/main_command_table.h"
#include "screens/command_submenu.h"
#include "screens/info_command.h"

namespace {

int SeenItem = -1;
int SeenContext = -1;

int Handler(int item) {
    SeenItem = item;
    SeenContext = CurrentHelpContext();
    return item + 100;
}

TEST(MainCommands, EachCodeRunsItsGroupsHandlerUnderItsContext) {
    ResetHelpContexts();
    for (int group = 0; group < kCommandGroupCount; ++group) {
        SCOPED_TRACE(group);
        const MainCommandHandler before = MainCommandTable[group];
        MainCommandTable[group] = Handler;
        SeenItem = SeenContext = -1;
        EXPECT_EQ(RunMainCommand(group * 16 + 3), 103);
        EXPECT_EQ(SeenItem, 3);
        EXPECT_EQ(SeenContext, SubmenuHelpContexts[group]);
        EXPECT_EQ(CurrentHelpContext(), BaseHelpContext);
        MainCommandTable[group] = before;
    }
}

TEST(MainCommands, AGroupWithoutHandlerOrOutOfRangeGivesZero) {
    ResetHelpContexts();
    const MainCommandHandler before = MainCommandTable[CommandMove];
    MainCommandTable[CommandMove] = nullptr;
    EXPECT_EQ(RunMainCommand(CommandMove * 16), 0);
    EXPECT_EQ(RunMainCommand(13 * 16), 0);
    EXPECT_EQ(CurrentHelpContext(), BaseHelpContext);
    MainCommandTable[CommandMove] = before;
    EXPECT_EQ(MainCommandTable[CommandRest], RunRestCommand);
    EXPECT_EQ(MainCommandTable[CommandInformation], InfoCommand);
}

}  // namespace
