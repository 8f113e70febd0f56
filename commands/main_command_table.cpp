#include "commands/main_command_table.h"

#include "baselib/platform_help.h"
#include "commands/appointment_command.h"
#include "commands/diplomacy.h"
#include "commands/domestic_command.h"
#include "commands/military_commands.h"
#include "commands/move_command.h"
#include "commands/personnel_commands.h"
#include "commands/scheme_command.h"
#include "commands/search_recruit_command.h"
#include "commands/trade_patrol_command.h"
#include "commands/war_command.h"
#include "screens/info_command.h"
#include "ui/message_box.h"

namespace {

// The help contexts of each group's items, ending with 0; a group without
// a table, or an item past its end, takes the group's context.
constexpr int kPersonnelItemHelp[] = {4310, 4320, 4330, 4340, 4350, 0};
constexpr int kAppointmentItemHelp[] = {4370, 4380, 4390, 4400, 4410, 4420, 0};
constexpr int kSystemItemHelp[] = {4520, 4530, 4540, 4550, 0};
constexpr int kDiplomacyItemHelp[] = {4680, 4690, 4700, 4710, 4720, 4730, 0};
constexpr int kMilitaryItemHelp[] = {4590, 4600, 4610, 4620, 0};
constexpr int kSchemeItemHelp[] = {4750, 4760, 4770, 4780, 4790, 0};
constexpr int kSearchItemHelp[] = {4640, 4650, 0};
constexpr int kTradeItemHelp[] = {4810, 4820, 4830, 4840, 0};

}  // namespace

const int* const CommandItemHelp[kCommandGroupCount] = {
    nullptr, nullptr, kPersonnelItemHelp, kAppointmentItemHelp, nullptr, kSystemItemHelp, nullptr,
    kDiplomacyItemHelp, kMilitaryItemHelp, kSchemeItemHelp, kSearchItemHelp, kTradeItemHelp, nullptr,
};

// The groups' handlers, one line each as the groups are built.
MainCommandHandler MainCommandTable[kCommandGroupCount] = {
    RunMoveCommand,      // move
    WarCommand,          // war
    RunPersonnelCommand,  // personnel
    AppointOfficialsCommand,  // appointment
    InfoCommand,         // information
    nullptr,             // system: the game flow's menu, put in by the shell
    RunRestCommand,      // rest
    RunDiplomacyCommand,  // diplomacy
    RunMilitaryCommand,  // military
    RunSchemeCommand,    // schemes
    RunSearchRecruitCommand,  // search and recruit
    RunTradePatrolCommand,  // special duties: agents, training, the rice trade, the patrol
    RunDomesticCommand,  // domestic
};

int CommandHelpContext(int code) {
    const int group = code / 16, item = code % 16;
    if (group < 0 || group >= kCommandGroupCount) return 0;
    const int* items = CommandItemHelp[group];
    for (int i = 0; items != nullptr && items[i] != 0; ++i)
        if (i == item) return items[i];
    return SubmenuHelpContexts[group];
}

int RunMainCommand(int code) {
    const int group = code / 16, item = code % 16;
    if (group < 0 || group >= kCommandGroupCount)
        return 0;
    PushHelpContext(CommandHelpContext(code));
    const MainCommandHandler handler = MainCommandTable[group];
    const int result = handler != nullptr ? handler(item) : 0;
    PopHelpContext();
    return result;
}

int RunRestCommand(int) {
    // "Rest this month?"
    return AskYesNo("\x8b\x78\x97\x7b\x82\xb5\x82\xdc\x82\xb7\x82\xa9\x81\x48") != 0 ? 1 : 0;
}
