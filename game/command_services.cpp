#include "game/command_services.h"

#include "baselib/platform_help.h"
#include "game/system_menu.h"
#include "screens/command_submenu.h"
#include "screens/info_command.h"
#include "ui/message_box.h"

namespace {

// 休養しますか？
constexpr const char* kRestQuestion = "\x8B\x78\x97\x7B\x82\xB5\x82\xDC\x82\xB7\x82\xA9\x81\x48";

int RunCommandGroup(int code) {
    const int group = code / 16;
    if (group < 0 || group > GroupDomestic) return 0;
    if (group == GroupInformation) return InfoCommand(code % 16);
    if (group == GroupSystem) return RunSystemMenu(code % 16);
    return group == GroupRest ? RunRestCommand(code % 16) : 0;
}

}  // namespace

// Each command runs under its group's help context; the commands' own
// items bring finer ones with them.
int RunMainCommand(int code) {
    const int group = code / 16;
    if (group < 0 || group >= kCommandGroupCount) return 0;
    PushHelpContext(SubmenuHelpContexts[group]);
    const int result = RunCommandGroup(code);
    PopHelpContext();
    return result;
}

int RunRestCommand(int) { return AskYesNo(kRestQuestion); }

void AssessRulers() {}
void RunAiRulerRound() {}
void RunAiCityTurns() {}
void FreeRulerAiScratch() {}
