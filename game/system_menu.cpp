/*
 * Carries out the system commands of a person's turn and reports by a nonzero result that the turn
 * is over. RunSystemMenu picks the command, and RunEndGameMenu passes on the result of the helper
 * chosen in its list. The helpers work on state shared with the rest of the game: the progress
 * flags, the players' control of rulers and the end conditions.
 */
#include "game/system_menu.h"

#include "baselib/platform_help.h"
#include "data/current_ruler.h"
#include "data/game_state.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "data/world_hooks.h"
#include "game/command_services.h"
#include "game/month_steps.h"
#include "baselib/formatter.h"
#include "game/end_game_texts.h"
#include "game/game_texts.h"
#include "game/map_panel_calls.h"
#include "game/startup.h"
#include "media/music.h"
#include "media/palette_ops.h"
#include "screens/city_flags.h"
#include "ui/list_menu.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/save_commands.h"
#include "ui/screen_canvas.h"

namespace {

constexpr int kNoConditionsNotice = 52015;
constexpr int kNoSound = 0xFFFF;
constexpr int kMenuRows = 10;
// データエディタはまだ用意されておりませぬ
constexpr const char* kNoDataEditorText =
    "\x83\x66\x81\x5B\x83\x5E\x83\x47\x83\x66\x83\x42\x83\x5E\x82\xCD\x82\xDC\x82\xBE\x97\x70\x88\xD3\x82\xB3"
    "\x82\xEA\x82\xC4\x82\xA8\x82\xE8\x82\xDC\x82\xB9\x82\xCA";

SystemMenuServices Services;

// A ruler who is gone does not count, even if still marked as a player's. The result decides
// whether the end menu offers its fourth entry.
int CountLivingPlayerRulers() {
    int count = 0;
    for (int r = 1; r <= kRulerCount; ++r) count += !IsRulerGone(r) && IsPlayerRuler(r) ? 1 : 0;
    return count;
}

void Quit() {
    // A registered hook takes precedence; both ways pass code 1, which shows the logo and ends the
    // program.
    if (GetWorldHooks().quitGame != nullptr) GetWorldHooks().quitGame(1);
    else QuitGame(1);
}

int QuitFromMenu() {
    // The map panel is closed for the question and opened again only when the answer is no, since
    // the turn then goes on.
    CloseResidentMapPanel();
    if (AskYesNo(QuitConfirmText) == 0) {
        OpenResidentMapPanel();
        return 0;
    }
    ShowMessage(ThanksText, kNoSound, 0xFFFF);
    StopMusic();
    Quit();
    return 0;
}

// Does not open the title itself: it leaves ProgressBackToTitle set and ends the turn.
// RunTitleScreen clears that flag once a game is ready.
int BackToTitle() {
    FadeToBlack();
    CloseResidentMapPanel();
    SetProgressFlag(ProgressBackToTitle);
    ClearProgressFlag(ProgressUnified);
    return 1;
}

int WatchTheRest() {
    for (int r = 1; r <= kRulerCount; ++r) HandRulerToComputer(r);
    ShowTimedMessage(AllToComputerText, kNoSound, 2, 0xFFFF);
    // The test must come before ClearEndConditions, or the player would not be told that
    // conditions were dropped.
    if (GetEndConditions() != 0) ShowTimedMessage(FormatMessage(kNoConditionsNotice), kNoSound, 2, 0xFFFF);
    ClearEndConditions(0xFF);
    return 1;
}

int LeaveAlone() {
    HandRulerToComputer(CurrentRuler);
    char text[128];
    FormatText(text, OneToComputerText, GetRulerName(CurrentRuler));
    ShowTimedMessage(text, kNoSound, 2, 0xFFFF);
    return 1;
}

}  // namespace

void SetSystemMenuServices(const SystemMenuServices& services) { Services = services; }

const SystemMenuServices& GetSystemMenuServices() { return Services; }

int RunSystemMenu(int item) {
    switch (item) {
    case SystemSettings:
        if (Services.runGameSettings != nullptr) Services.runGameSettings();
        return 0;
    case SystemSave:
        RunSaveCommand();
        return 0;
    case SystemLoad:
        return LoadGameFromMenu();
    case SystemDataEditor:
        PushHelpContext(kDataEditorHelpContext);
        if (Services.runDataEditor != nullptr) Services.runDataEditor();
        else ShowMessage(kNoDataEditorText, kNoSound, 0xFFFF);
        PopHelpContext();
        return 0;
    case SystemEndGame:
        return RunEndGameMenu();
    default:
        return 0;
    }
}

// A result of 0 from RunLoadCommand leaves the turn as it was. After a load the turn must end,
// because it belonged to the game just replaced; the canvas and flags are redone while the screen
// is black.
int LoadGameFromMenu() {
    if (RunLoadCommand() == 0) return 0;
    RunMonthStep(GetComputerTurnSteps().startGame);
    CloseResidentMapPanel();
    FadeToBlack();
    ScreenCanvas.Clear(0);
    DrawAllCityFlags();
    return 1;
}

int RunEndGameMenu() {
    PushHelpContext(kEndGameMenuHelpContext);
    const int persons = CountLivingPlayerRulers();
    static const char* const entries[4] = {DemoPlayQuitText, RestartText, WatchOnText, LeaveAloneText};
    // With one living player ruler only the first three entries are passed, so LeaveAlone cannot
    // be chosen; with two or more, all four are. A choice outside 0..3 keeps the result 0 and the
    // turn continues.
    const int choice = ChooseFromStrings(persons > 1 ? 4 : 3, entries, true, kMenuRows, 0);
    int result = 0;
    switch (choice) {
    case 0: result = QuitFromMenu(); break;
    case 1: result = BackToTitle(); break;
    case 2: result = WatchTheRest(); break;
    case 3: result = LeaveAlone(); break;
    default: break;
    }
    // The cases come back here instead of returning directly, so the help context pushed above is
    // popped.
    PopHelpContext();
    return result;
}

void HandRulerToComputer(int ruler) { ClearPlayerControl(ruler); }
