// The choice dialog: the one resident dialog in which a command shows a
// column of choices, optionally with an official's face and words, and an
// OK (and a cancel) button. Each step of a multi-step command lays it out
// from a ChoiceMenu; the dialog remembers where the player last dragged it.
//
// Declared here:
//   ChoiceMenu, ChoiceDialog, ResidentChoiceDialog, ChoicePosition,
//   kChoiceOk, kChoiceCancel
//
// Results of the wait: 0..count - 1 a choice, 102 OK, 101 cancel.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "baselib/geometry.h"
#include "ui/game_window.h"
#include "ui/picture_button.h"
#include "ui/text_button.h"

constexpr int kChoiceOk = 102;
constexpr int kChoiceCancel = 101;
constexpr uint32_t kNoSpeaker = 0xFFFF;

struct ChoicePoint {
    int x, y;
};

// One step of a command, a constant record of the command tables.
struct ChoiceMenu {
    uint8_t count;
    const uint8_t* backSteps;  // for the step form engine
    const uint8_t* revisits;   // for the step form engine
    const char* const* labels;
    const ChoicePoint* positions;  // count places, or none
    const ChoicePoint* sizes;      // count sizes, or none
    uint32_t width;                // at least 336 is used
    uint32_t height;
    uint32_t summary;  // for the step form engine
    uint32_t speaker;  // an officer, or kNoSpeaker
    const char* text;        // beside the choices, one line each; or none
    const char* secondText;  // the speaker's words; or none
    uint32_t secondButton;   // nonzero: OK and cancel; zero: OK only
};

// The remembered top-left corner; x 0xFFFF centres the next opening.
extern Point ChoicePosition;

class ChoiceDialog : public GameWindow {
public:
    void Build();
    void DestroyButtons();
    // Closed: lays the dialog out for the menu and opens it. Open: redraws
    // only the speaker and the two texts of the menu given.
    void SetContent(const ChoiceMenu& menu);
    // Redraws choice button i after its label changed.
    void RedrawChoice(int i);
    int Close() override;
    int OnRightClick(PanelEvent& event) override;
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;

    PictureButton okButton, cancelButton;
    const ChoiceMenu* menu = nullptr;
    int faceOffset = 0;
    int choiceCount = 0;
    std::vector<std::unique_ptr<TextButton>> choices;

private:
    void DrawSpeaker();
    void DrawTexts();
};

extern ChoiceDialog ResidentChoiceDialog;
