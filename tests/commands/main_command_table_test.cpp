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
        EXPECT_EQ(RunMainCommand(group * 16 + 15), 115);
        EXPECT_EQ(SeenItem, 15);
        EXPECT_EQ(SeenContext, SubmenuHelpContexts[group]);
        EXPECT_EQ(CurrentHelpContext(), BaseHelpContext);
        MainCommandTable[group] = before;
    }
}

// An item of a group with a table of its own runs under its own context;
// one past the table's end, or of a group without one, under the group's.
TEST(MainCommands, AnItemRunsUnderItsOwnContextWhenItsGroupHasOne) {
    struct Case {
        int code, context;
    } const cases[] = {
        {0x50, 4520}, {0x53, 4550}, {0x54, 4510}, {0x00, 4270}, {0x10, 4280}, {0x40, 4430}, {0x60, 4560},
        {0xC0, 4660}, {0x20, 4310}, {0x24, 4350}, {0x35, 4420}, {0x80, 4590}, {0x83, 4620}, {0x84, 4580},
        {0x75, 4730}, {0x94, 4790}, {0xA1, 4650}, {0xB3, 4840},
    };
    ResetHelpContexts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const int group = c.code / 16;
        const MainCommandHandler before = MainCommandTable[group];
        MainCommandTable[group] = Handler;
        SeenContext = -1;
        RunMainCommand(c.code);
        EXPECT_EQ(SeenContext, c.context);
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
