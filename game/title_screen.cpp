/*
 * Runs the start menu until a game is ready to play. RunTitleScreen prepares music, background and
 * palette, then RunStartMenu loops: a new or loaded game leaves it, while a tool or a failed
 * choice brings the menu back. InstallTitleScreen connects this to the main loop and the system
 * menu. The tool pointers and the label texts are kept here between calls.
 */
#include "game/title_screen.h"

#include "baselib/platform_help.h"
#include "baselib/text.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "game/game_settings.h"
#include "game/command_services.h"
#include "game/month_steps.h"
#include "game/new_game.h"
#include "game/system_menu.h"
#include "game/startup.h"
#include "game/title_texts.h"
#include "media/music.h"
#include "media/palette_ops.h"
#include "screens/background_fill.h"
#include "screens/strategic_map.h"
#include "ui/list_menu.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/save_commands.h"

namespace {

constexpr int kTitleMusicScene = 14;
constexpr int kMenuRows = 10;
constexpr int kRegistryYear = 183;
constexpr int kNewGameNotice = 13034;
constexpr int kToolMissingNotice = 13013;
// The first message of the labels; entry 3's label is the menu's own.
constexpr int kFirstLabelMessage = 13006;
// Help contexts of the tools of entries 3 to 6.
constexpr int kToolHelpContexts[kStartMenuEntries] = {0, 0, 0, 540, 6000, 6100, 595};

StartMenuTools Tools;
char Labels[kStartMenuEntries][kStartMenuLabelBytes];

// Message numbers follow the entry: entry 0 takes 13006 and entry 6 takes 13012, while 13009 is
// passed over for the sound mode. Each text must fit its 31-byte row, terminator included, as
// CopyText is given no size.
void BuildLabels() {
    for (int entry = 0; entry < kStartMenuEntries; ++entry) {
        const char* text =
            entry == StartSoundMode ? SoundModeText : FormatMessage(kFirstLabelMessage + entry);
        CopyText(Labels[entry], text);
    }
}

void RunTool(void (*tool)()) {
    if (tool != nullptr) {
        tool();
    } else {
        ShowMessage(FormatMessage(kToolMissingNotice), 0xFFFF, 0xFFFF);
    }
}

// Meant for entries 3 to 6; the help table holds 0 for the lower ones. The context stays pushed
// while the tool runs.
void RunToolEntry(int entry) {
    PushHelpContext(kToolHelpContexts[entry]);
    switch (entry) {
    case StartSoundMode: RunTool(Tools.runMusicRoom); break;
    case StartTournamentMode: RunTool(Tools.runTournamentMode); break;
    case StartItemEditor: RunTool(Tools.runItemEditor); break;
    case StartConvertSaves: RunConvertCommand(); break;
    default: break;
    }
    PopHelpContext();
}

}  // namespace

void SetStartMenuTools(const StartMenuTools& tools) { Tools = tools; }

void InstallTitleScreen() {
    if (GetMonthSteps().runTitleScreen == nullptr) GetMonthSteps().runTitleScreen = RunTitleScreen;
    // The services are read, changed and stored as a whole, so a data editor set earlier is kept.
    SystemMenuServices services = GetSystemMenuServices();
    services.runGameSettings = RunInGameSettings;
    SetSystemMenuServices(services);
}

// An entry outside 0..6 gives an empty string, and so does a valid one before the menu has first
// built its labels.
const char* StartMenuLabel(int entry) {
    return entry >= 0 && entry < kStartMenuEntries ? Labels[entry] : "";
}

void RunTitleScreen() {
    PushHelpContext(kTitleHelpContext);
    PlaySceneMusic(kTitleMusicScene);
    PrepareRegisteredOfficers();
    FadeToBlack();
    FillScreenBackground();
    ApplySeasonPalette();
    RunStartMenu();
    FadeToBlack();
    // With SystemResumedGame set, the map view is left as it stands; otherwise it is reset.
    if (!TestSystemFlag(SystemResumedGame)) ResetMapView();
    ClearProgressFlag(ProgressBackToTitle);
    PopHelpContext();
}

// The labels are built afresh at each showing, before the pointers to them are handed to the list.
int ChooseStartMenuEntry() {
    BuildLabels();
    const char* texts[kStartMenuEntries];
    for (int entry = 0; entry < kStartMenuEntries; ++entry) texts[entry] = Labels[entry];
    return ChooseFromStrings(kStartMenuEntries, texts, false, kMenuRows, 0);
}

void RunStartMenu() {
    for (;;) {
        // Repeated on each pass, so officer careers changed by a tool or an abandoned choice do
        // not carry over into the next one.
        for (int officer = 1; officer <= kOfficerCount; ++officer) ResetOfficerCareer(officer);
        const int entry = ChooseStartMenuEntry();
        switch (entry) {
        case StartNewGame:
            // The break leaves only the switch, so a new game that was not set up leads back to
            // the menu.
            if (RunNewGame() == 0) break;
            RunMonthStep(GetComputerTurnSteps().startGame);
            ApplySeasonPalette();
            ShowTimedMessage(FormatMessage(kNewGameNotice), 0xFFFF, 2, 0xFFFF);
            // Set for a new game only; the load branch returns without it.
            SetSystemFlag(SystemFreshStart);
            return;
        case StartLoadGame:
            if (RunLoadCommand() == 0) break;
            RunMonthStep(GetComputerTurnSteps().startGame);
            ReloadMainMapGraphics();
            return;
        case StartOfficerRegistry:
            // The year is set before the tool starts and is not put back afterwards.
            SetYear(kRegistryYear);
            RunTool(Tools.runOfficerRegistry);
            break;
        case StartSoundMode:
        case StartTournamentMode:
        case StartItemEditor:
        case StartConvertSaves:
            RunToolEntry(entry);
            break;
        default:
            break;
        }
    }
}
