// The last screen of a new game's set-up: each of the five end conditions
// switched on or off, the number of target officers and target items, and
// the time limit in years.
//
// Declared here:
//   EndConditionSetupWindow, RunEndConditionSetup, kEndConditionSetupHelpContext
#pragma once

#include "ui/game_window.h"
#include "ui/picture_button.h"
#include "ui/text_button.h"

constexpr int kEndConditionSetupHelpContext = 505;

class EndConditionSetupWindow : public GameWindow {
public:
    // The values a new set-up starts from: no condition, 3 officers, 3
    // items, 20 years.
    void ResetValues();
    // Builds the controls and opens the window as a modal one.
    int Open() override;
    // Closes the window and takes its controls off.
    int Close() override;
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;
    void DestroyAndFree(int flags) override;

    // Stores the choice in the game state (the OK button).
    void StoreChoice() const;

    ToggleTextButton onButtons[5];
    ToggleTextButton offButtons[5];
    PictureButton okButton, cancelButton;
    TextButton yearsButton;
    int conditions = 0;
    int officerCount = 3;
    int itemCount = 3;
    int years = 20;

private:
    void Switch(int kind, bool on);
    void DrawFields();
};

extern EndConditionSetupWindow TheEndConditionSetupWindow;

// Clears the end conditions and lets the player choose them: nonzero when
// he confirmed with OK; 0 when he cancelled or no ruler is a person's.
int RunEndConditionSetup();
