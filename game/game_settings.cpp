/*
 * Shows the settings as rows of exclusive buttons, before a new game with three extra rows or
 * during one without them. Clicks and right clicks end in Choose, which changes the state and then
 * lets ShowAllChoices bring the buttons into line. Mode, level, registered officers, battles and
 * display time wait in fields until OK stores them, while music and sound change at once and are
 * put back by Cancel. RunGameSettings and RunInGameSettings build the window, start it, wait for
 * the dialog's result and close it.
 */
#include "game/game_settings.h"

#include "baselib/keyqueue.h"
#include "baselib/panel_manager.h"
#include "baselib/platform_help.h"
#include "data/game_state.h"
#include "game/title_texts.h"
#include "game/virtual_mode_window.h"
#include "media/music.h"
#include "ui/dialog_result.h"
#include "ui/play_area.h"

namespace {

constexpr int kTitleMusicScene = 14;
constexpr int kRowsLeft = 16;
constexpr int kRowsTop = 36;
constexpr int kRowStep = 20;
constexpr int kChoicesLeft = 88;
// OK and cancel: picture buttons of the dialogs, 40 x 20.
constexpr uint32_t kOkPicture = 13952, kOkPressed = 14352;
constexpr uint32_t kCancelPicture = 14752, kCancelPressed = 15152;
constexpr const char* const kDigits[6] = {"\x82\x4F", "\x82\x50", "\x82\x51", "\x82\x52", "\x82\x53", "\x82\x54"};

// Buttons start 2 pixels above their row of text: row 0 at 34, row 2 at 74.
int ButtonTop(int row) { return kRowsTop - 2 + kRowStep * row; }

}  // namespace

// Copies the current settings into the fields the window works on. The three opening values
// remember music and sound as they were, for Cancel to restore.
GameSettingsWindow::GameSettingsWindow(bool start) : atStart(start) {
    fictional = TestSystemFlag(SystemFictionalMode);
    difficulty = GetDifficulty();
    registered = TestProgressFlag(ProgressCustomOfficers);
    watchBattles = TestSystemFlag(SystemWatchBattles);
    displayTime = GetDisplayTime();
    openingScene = TheMusicPlayer.currentScene;
    openingMusic = TestSystemFlag(SystemMusicOn);
    openingSound = TestSystemFlag(SystemSoundOn);

    const int width = kWidth;
    const int height = atStart ? kStartHeight : kInGameHeight;
    const Rect area = PlayArea();
    CreateModal(0, area.x + 168, area.y + (400 - height) / 2, width, height);
    // Counts rows as they are added, so the common rows move up when the start rows are left out:
    // seven rows at the start, four in a running game.
    int row = 0;
    if (atStart) {
        AddChoice(kHistorical, kChoicesLeft, row, 48, HistoricalModeText);
        AddChoice(kFictional, kChoicesLeft + 48, row, 48, FictionalModeText);
        optionsButton_.InitBounds(kOptions, kChoicesLeft + 112, ButtonTop(row), 48, 20);
        optionsButton_.label = OptionsButtonText;
        optionsButton_.boxColour = 9;
        optionsButton_.labelColour = 15;
        AddChild(&optionsButton_);
        ++row;
        AddChoice(kFirstLevel, kChoicesLeft, row, 48, BeginnerLevelText);
        AddChoice(kFirstLevel + 1, kChoicesLeft + 48, row, 48, MiddleLevelText);
        AddChoice(kFirstLevel + 2, kChoicesLeft + 96, row, 48, AdvancedLevelText);
        ++row;
        AddChoice(kRegisteredYes, kChoicesLeft, row, 80, RegisteredAppearText);
        AddChoice(kRegisteredNo, kChoicesLeft + 80, row, 96, RegisteredAbsentText);
        ++row;
    }
    AddChoice(kWatchYes, kChoicesLeft, row, 48, WatchBattlesText);
    AddChoice(kWatchNo, kChoicesLeft + 48, row, 64, SkipBattlesText);
    ++row;
    AddChoice(kMusicOn, kChoicesLeft, row, 48, SwitchOnText);
    AddChoice(kMusicOff, kChoicesLeft + 48, row, 48, SwitchOffText);
    ++row;
    AddChoice(kSoundOn, kChoicesLeft, row, 48, SwitchOnText);
    AddChoice(kSoundOff, kChoicesLeft + 48, row, 48, SwitchOffText);
    ++row;
    // One button for each display time from 0 to 5; its id less kFirstDisplayTime is the value,
    // which Choose relies on.
    for (int units = 0; units < 6; ++units)
        AddChoice(kFirstDisplayTime + units, kChoicesLeft + 32 * units, row, 32, kDigits[units]);
    okButton_.InitBounds(kOk, width - 96, 6, 40, 20, kOkPicture, kOkPressed, false);
    cancelButton_.InitBounds(kCancel, width - 56, 6, 40, 20, kCancelPicture, kCancelPressed, false);
    // Enter confirms and Escape cancels, as a click on the buttons does.
    okButton_.accessKey = KeyEnter;
    cancelButton_.accessKey = KeyEscape;
    AddChild(&okButton_);
    AddChild(&cancelButton_);
    // The window is not open yet, so this sets the button states without drawing them.
    ShowAllChoices();
}

// RunGameSettings and RunInGameSettings have closed the window by now. The test of the open flag
// and the zeroed choiceCount_ keep this second call from closing it again or removing the choice
// buttons twice.
GameSettingsWindow::~GameSettingsWindow() { Close(); }

ToggleTextButton* GameSettingsWindow::AddChoice(int buttonId, int x, int row, int w, const char* text) {
    // Buttons are taken from choices_ in the order of the calls. The start window uses 19 of them
    // and the one in a running game 12, so another choice needs room in the array.
    ToggleTextButton& button = choices_[static_cast<size_t>(choiceCount_++)];
    button.InitBounds(buttonId, x, ButtonTop(row), w, 20);
    button.label = text;
    button.boxColour = 9;
    button.labelColour = 15;
    AddChild(&button);
    return &button;
}

void GameSettingsWindow::Start() { GameWindow::Open(); }

int GameSettingsWindow::Close() {
    const int closed = (state & PanelOpen) != 0 ? GameWindow::Close() : 0;
    for (int i = 0; i < choiceCount_; ++i) RemoveChild(&choices_[static_cast<size_t>(i)]);
    choiceCount_ = 0;
    RemoveChild(&optionsButton_);
    RemoveChild(&okButton_);
    RemoveChild(&cancelButton_);
    return closed;
}

// Makes the buttons with ids from first to last one exclusive group: the chosen one is pressed,
// the others released. The ids of a group must therefore be consecutive. Just the buttons whose
// state changes are redrawn, and only while the window is open.
void GameSettingsWindow::ShowChoice(int first, int last, int chosen) {
    const bool open = (state & PanelOpen) != 0;
    if (open) canvas.Select();
    for (int i = 0; i < choiceCount_; ++i) {
        ToggleTextButton& button = choices_[static_cast<size_t>(i)];
        if (button.id < first || button.id > last) continue;
        const int on = button.id == chosen ? PushButtonPressed : 0;
        if ((button.state & PushButtonPressed) == on) continue;
        button.state = (button.state & ~PushButtonPressed) | on;
        if (open) button.Draw();
    }
}

void GameSettingsWindow::ShowAllChoices() {
    if (atStart) {
        ShowChoice(kHistorical, kFictional, fictional ? kFictional : kHistorical);
        ShowChoice(kFirstLevel, kFirstLevel + 2, kFirstLevel + difficulty);
        ShowChoice(kRegisteredYes, kRegisteredNo, registered ? kRegisteredYes : kRegisteredNo);
    }
    ShowChoice(kWatchYes, kWatchNo, watchBattles ? kWatchYes : kWatchNo);
    // Music and sound are read from the live flags, not from fields, because their buttons take
    // effect at once.
    ShowChoice(kMusicOn, kMusicOff, TestSystemFlag(SystemMusicOn) ? kMusicOn : kMusicOff);
    ShowChoice(kSoundOn, kSoundOff, TestSystemFlag(SystemSoundOn) ? kSoundOn : kSoundOff);
    ShowChoice(kFirstDisplayTime, kFirstDisplayTime + 5, kFirstDisplayTime + displayTime);
}

void GameSettingsWindow::PaintContents() {
    canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 0, 0);
    canvas.SetDialogText();
    canvas.MoveTo(kRowsLeft, kRowsTop);
    // The start rows are printed first and the common rows carry on from there, in step with the
    // rows counted in the constructor.
    if (atStart) canvas.PutText(SettingsStartRowsText);
    canvas.PutText(SettingsRowsText);
}

int GameSettingsWindow::OnRightClick(PanelEvent&) {
    Choose(kCancel);
    return 1;
}

void GameSettingsWindow::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    // A click on the window itself, not on a button, drags it.
    if (event.id == id) {
        DragWithMouse();
        return;
    }
    Choose(event.id);
}

void GameSettingsWindow::Choose(int choice) {
    switch (choice) {
    case kHistorical:
    case kFictional:
        fictional = choice == kFictional;
        // The options window can turn the mode back to historical, so the options button is
        // enabled or disabled only after it has returned.
        if (fictional) RunFictionalOptions(false);
        optionsButton_.enabled = fictional ? 1 : 0;
        if ((state & PanelOpen) != 0) {
            canvas.Select();
            optionsButton_.Draw();
        }
        break;
    case kOptions:
        RunFictionalOptions(true);
        break;
    case kFirstLevel:
    case kFirstLevel + 1:
    case kFirstLevel + 2:
        difficulty = choice - kFirstLevel;
        break;
    case kRegisteredYes:
    case kRegisteredNo:
        registered = choice == kRegisteredYes;
        break;
    case kWatchYes:
    case kWatchNo:
        watchBattles = choice == kWatchYes;
        break;
    case kMusicOn:
        SetSystemFlag(SystemMusicOn);
        ApplyMusic();
        break;
    case kMusicOff:
        StopMusic();
        ClearSystemFlag(SystemMusicOn);
        ApplyMusic();
        break;
    case kSoundOn:
        SetSystemFlag(SystemSoundOn);
        break;
    case kSoundOff:
        ClearSystemFlag(SystemSoundOn);
        break;
    case kOk:
        // The rows for these three settings exist only at the start; in a running game they are
        // left untouched.
        if (atStart) {
            if (fictional) SetSystemFlag(SystemFictionalMode);
            else ClearSystemFlag(SystemFictionalMode);
            SetDifficulty(difficulty);
            if (registered) SetProgressFlag(ProgressCustomOfficers);
            else ClearProgressFlag(ProgressCustomOfficers);
        }
        if (watchBattles) SetSystemFlag(SystemWatchBattles);
        else ClearSystemFlag(SystemWatchBattles);
        SetDisplayTime(displayTime);
        // OK sets a result while Cancel only sets done; RunGameSettings tells the two apart by
        // this. Both return at once, without bringing the buttons up to date.
        DialogResult.result = 1;
        return;
    case kCancel:
        Cancel();
        return;
    default:
        // Ids outside the six display times change nothing.
        if (choice >= kFirstDisplayTime && choice < kFirstDisplayTime + 6) displayTime = choice - kFirstDisplayTime;
        break;
    }
    ShowAllChoices();
}

void GameSettingsWindow::RunFictionalOptions(bool fromButton) {
    // Set before the window runs, to tell whether the options button or the choice of the mode
    // opened it. When that window reports failure the mode falls back to historical.
    OpenedFromSettingsButton = fromButton;
    if (!RunVirtualModeWindow()) fictional = false;
}

// Follows the music flag, so callers set or clear it first. With music on, the start window plays
// the title tune, and a running game goes back to the scene that was playing when the window
// opened, or to the season's music if there was none.
void GameSettingsWindow::ApplyMusic() {
    if (!TestSystemFlag(SystemMusicOn)) {
        StopMusic();
    } else if (atStart) {
        PlaySceneMusic(kTitleMusicScene);
    } else if (openingScene != kNoMusicScene) {
        PlaySceneMusic(openingScene);
    } else {
        PlaySeasonMusic();
    }
}

// Just music and sound need undoing, since the other rows have changed nothing but fields. The
// music flag is restored before ApplyMusic reads it.
void GameSettingsWindow::Cancel() {
    if (openingMusic) SetSystemFlag(SystemMusicOn);
    else ClearSystemFlag(SystemMusicOn);
    ApplyMusic();
    if (openingSound) SetSystemFlag(SystemSoundOn);
    else ClearSystemFlag(SystemSoundOn);
    DialogResult.done = 1;
}

int RunGameSettings() {
    GameSettingsWindow window(true);
    PushHelpContext(kGameSettingsHelpContext);
    window.Start();
    const int result = WaitDialogResult();
    window.Close();
    PopHelpContext();
    // 1 after OK, 0 after Cancel.
    return result != kNoDialogResult ? 1 : 0;
}

void RunInGameSettings() {
    GameSettingsWindow window(false);
    window.Start();
    // The result is not needed here: OK has stored the settings and Cancel has restored them
    // before the wait ends.
    WaitDialogResult();
    window.Close();
}
