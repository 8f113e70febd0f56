#include "ui/save_commands.h"

#include <string>

#include "baselib/drive.h"
#include "baselib/platform_help.h"
#include "data/game_state.h"
#include "data/save_conversion.h"
#include "data/saved_games.h"
#include "data/world_hooks.h"
#include "media/music.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/save_slot_chooser.h"

namespace {

// セ－ブしました
constexpr const char* kSavedText = "\x83\x5A\x81\x7C\x83\x75\x82\xB5\x82\xDC\x82\xB5\x82\xBD";

}  // namespace

int RunSaveCommand() {
    PushHelpContext(510);
    int saved = SaveGame();
    PopHelpContext();
    if (saved) ShowTimedMessage(kSavedText, 0xFFFF, 2, 0xFFFF);
    return 0;
}

int RunLoadCommand() {
    PushHelpContext(520);
    int loaded = LoadGame();
    PopHelpContext();
    if (!loaded) return 0;
    SetSystemFlag(SystemResumedGame);
    ClearProgressFlag(ProgressUnified);
    ApplyHostSetting(GetHostSetting());
    NotifyMusicOption();
    if (!TestSystemFlag(SystemMusicOn)) StopMusic();
    return 1;
}

void RunConvertCommand() {
    if (!AskYesNo(FormatMessage(13085))) return;
    const std::string drive(1, static_cast<char>('A' + GetCurrentDriveNumber() - 1));
    const std::string oldName = drive + ":SAVEDATA.Q7";
    const std::string newName = drive + ":SAVEDATA.Q7P";
    if (ConvertOldSaves(oldName.c_str(), newName.c_str(), false)) {
        ShowTimedMessage(FormatMessage(13086), 0xFFFF, 2, 0xFFFF);
    }
}

void InstallSaveGameHooks() { GetWorldHooks().chooseSaveSlot = ChooseSaveSlot; }
