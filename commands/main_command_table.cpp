#include "commands/main_command_table.h"

#include "baselib/platform_help.h"
#include "commands/war_command.h"
#include "screens/info_command.h"
#include "ui/message_box.h"

MainCommandHandler MainCommandTable[kCommandGroupCount] = {
    nullptr, WarCommand, nullptr, nullptr, InfoCommand, nullptr, RunRestCommand,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

int RunMainCommand(int code) {
    const int group = code / 16, item = code % 16;
    if (group < 0 || group >= kCommandGroupCount)
        return 0;
    // No group has a table of its own items' contexts yet: the group's
    // context serves each item.
    PushHelpContext(SubmenuHelpContexts[group]);
    const MainCommandHandler handler = MainCommandTable[group];
    const int result = handler != nullptr ? handler(item) : 0;
    PopHelpContext();
    return result;
}

int RunRestCommand(int) {
    // "Rest this month?"
    return AskYesNo("\x8b\x78\x97\x7b\x82\xb5\x82\xdc\x82\xb7\x82\xa9\x81\x48") != 0 ? 1 : 0;
}
