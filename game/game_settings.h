// The game settings window: at the start of a new game the mode (historical
// or fictional), the level and whether registered officers take part; at
// the start and during a game whether the computer's battles are shown,
// music, sound effects and the display time. Music and sound effects
// switch at once and are put back by cancel; the rest takes effect on OK.
//
// Declared here:
//   GameSettingsWindow, RunGameSettings, RunInGameSettings,
//   kGameSettingsHelpContext
#pragma once

#include <array>

#include "ui/game_window.h"
#include "ui/picture_button.h"
#include "ui/text_button.h"

constexpr int kGameSettingsHelpContext = 500;

class GameSettingsWindow : public GameWindow {
public:
    enum ButtonId : int {
        kHistorical = 100, kFictional = 101, kFirstLevel = 102, kRegisteredYes = 105, kRegisteredNo = 106,
        kWatchYes = 107, kWatchNo = 108, kMusicOn = 109, kMusicOff = 110, kSoundOn = 111, kSoundOff = 112,
        kFirstDisplayTime = 118, kOptions = 126, kOk = 1000, kCancel = 1001,
    };
    static constexpr int kWidth = 304;
    static constexpr int kStartHeight = 192;
    static constexpr int kInGameHeight = 128;

    // Takes the current values and builds the buttons; atStart chooses the
    // game-start form with its three upper rows.
    explicit GameSettingsWindow(bool atStart);
    ~GameSettingsWindow() override;

    // Opens the window as a modal one at its place in the play area.
    void Start();
    int Close() override;
    int OnRightClick(PanelEvent& event) override;
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;

    // The click of a button, as the window takes it; also for tests.
    void Choose(int id);

    bool atStart;
    // The choices kept in the window until OK.
    bool fictional = false;
    int difficulty = 0;
    bool registered = false;
    bool watchBattles = false;
    int displayTime = 0;
    // What music and sound effects were at the opening, for cancel.
    int openingScene = 0xFFFF;
    bool openingMusic = false;
    bool openingSound = false;

private:
    ToggleTextButton* AddChoice(int id, int x, int row, int w, const char* label);
    // The buttons of ids first..last: the one of 'chosen' drawn pressed.
    void ShowChoice(int first, int last, int chosen);
    void ShowAllChoices();
    void ApplyMusic();
    void Cancel();
    void RunFictionalOptions(bool fromButton);

    std::array<ToggleTextButton, 20> choices_;
    int choiceCount_ = 0;
    TextButton optionsButton_;
    PictureButton okButton_, cancelButton_;
};

// The game-start form: 1 when confirmed, 0 when cancelled.
int RunGameSettings();
// The in-game form, which the system menu opens.
void RunInGameSettings();
