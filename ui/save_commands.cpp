/*
 * Carries out the save, load and convert commands, which leave the file work to the data layer and
 * act on its result. InstallSaveGameHooks hands that layer two callbacks, the slot chooser and the
 * progress display. The progress window is a single file-wide object, so it stays open between
 * callback calls; a call with 0 has to come before the tens can show.
 */
#include "ui/save_commands.h"

#include <string>

#include "baselib/drive.h"
#include "baselib/platform_help.h"
#include "baselib/screen.h"
#include "data/game_state.h"
#include "data/save_conversion.h"
#include "data/saved_games.h"
#include "data/world_hooks.h"
#include "media/music.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/popup_window.h"
#include "ui/save_slot_chooser.h"

namespace {

// セ－ブしました
constexpr const char* kSavedText = "\x83\x5A\x81\x7C\x83\x75\x82\xB5\x82\xDC\x82\xB5\x82\xBD";
// セーブデータの変換中   0%% (a format: one percent sign shows)
constexpr const char* kConvertingFormat =
    "\x83\x5A\x81\x5B\x83\x75\x83\x66\x81\x5B\x83\x5E\x82\xCC\x95\xCF\x8A\xB7\x92\x86   0%%";
constexpr int kProgressW = 216, kProgressH = 32, kCountX = 176, kTextX = 8, kTextY = 8;

PopupWindow ProgressWindow;

// The conversion's progress: 0 opens the window centred on the screen (on
// 8-pixel steps) with 0 %, 10..100 write the tens before the "0%", -1 closes it.
void ShowConversionProgress(int percent) {
    if (percent == 0) {
        int screenW = 0, screenH = 0;
        GetScreenSize(screenW, screenH);
        // Dividing and multiplying by 8 rounds down to the grid: on a 640-wide screen x is 212,
        // which becomes 208.
        ProgressWindow.Open((screenW - kProgressW) / 2 / 8 * 8, (screenH - kProgressH) / 2 / 8 * 8, kProgressW,
                            kProgressH, true, 0);
        ProgressWindow.canvas.PrintfAt(kTextX, kTextY, kConvertingFormat);
    } else if (percent > 0) {
        if (!ProgressWindow.IsOpen()) return;
        // The old digits are wiped first; 70 then prints " 7" before the fixed "0%", and 100
        // prints "10".
        ProgressWindow.canvas.FillBackground(kCountX, kTextY, 16, 16, 9, 5, 0);
        ProgressWindow.canvas.PrintfAt(kCountX, kTextY, "%2u", static_cast<unsigned>(percent / 10));
    } else if (ProgressWindow.IsOpen()) {
        ProgressWindow.Close();
    }
}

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
    // Reached only after a successful load, so a cancelled one changes no flag and no music here.
    SetSystemFlag(SystemResumedGame);
    ClearProgressFlag(ProgressUnified);
    ApplyHostSetting(GetHostSetting());
    NotifyMusicOption();
    if (!TestSystemFlag(SystemMusicOn)) StopMusic();
    return 1;
}

void RunConvertCommand() {
    if (!AskYesNo(FormatMessage(13085))) return;
    // Drive numbers count from 1: 1 gives 'A' and 3 gives 'C'.
    const std::string drive(1, static_cast<char>('A' + GetCurrentDriveNumber() - 1));
    const std::string oldName = drive + ":SAVEDATA.Q7";
    const std::string newName = drive + ":SAVEDATA.Q7P";
    if (ConvertOldSaves(oldName.c_str(), newName.c_str(), false)) {
        ShowTimedMessage(FormatMessage(13086), 0xFFFF, 2, 0xFFFF);
    }
}

void InstallSaveGameHooks() {
    GetWorldHooks().chooseSaveSlot = ChooseSaveSlot;
    GetWorldHooks().conversionProgress = ShowConversionProgress;
}
