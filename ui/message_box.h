// Message boxes: one resident window shows every box of the game, a text
// with a confirm button, a question with yes and no buttons, or a text
// shown for a time; and the announcements of success and failure.
//
// Declared here:
//   MessageBoxWindow (MakeButtons, RemoveButtons, Layout, PaintContents,
//                     OnEvent, OnRightClick, OnKey, DestroyAndFree),
//   ResidentMessageBox, OpenMessageBox, CloseMessageBox, ShowMessage,
//   ShowTimedMessage, AskYesNo, AnnounceSuccess, AnnounceFailure,
//   AnnounceSuccessMessage, AnnounceFailureMessage, CloseWindow,
//   InstallMessageHooks
//
// Each box saves the caller's modal-loop state before its own loop and
// gives it back after closing, so a box shown inside another dialog's loop
// does not end that loop. Enter presses the first button, Esc answers a
// question no and closes an information box.
#pragma once

#include "ui/game_window.h"
#include "ui/message_box_layout.h"

class TextButton;

class MessageBoxWindow : public GameWindow {
public:
    MessageBoxWindow() = default;
    ~MessageBoxWindow() override;

    // The box (144 x 64 until laid out) and its two buttons, ids 256 and
    // 257; made on the first use when the start-up has not made them.
    void MakeButtons();
    void RemoveButtons();
    // Sizes the box to the text, places it at x, y kept on the screen, sets
    // the buttons of the kind, opens it and prints the text.
    void Layout(int x, int y, const char* text, int kind);

    void PaintContents() override;
    void OnEvent(PanelEvent& event) override;
    int OnRightClick(PanelEvent& event) override;
    int OnKey(PanelEvent& event) override;
    void DestroyAndFree(int flags) override;

    TextButton* first = nullptr;
    TextButton* second = nullptr;
};

MessageBoxWindow& ResidentMessageBox();

// Saves the caller's loop state and opens the resident box centred (y
// 0xFFFF centres it vertically as well).
void OpenMessageBox(const char* text, int kind, int y);
// Closes the box and gives the caller's loop state back.
void CloseMessageBox();

// Shows text with a confirm button; sound is a sound effect (0xFFFF none),
// y the top line (0xFFFF centred).
void ShowMessage(const char* text, int sound, int y);
// Shows text without buttons for units of the display time, ended early by
// a click or a key.
void ShowTimedMessage(const char* text, int sound, int units, int y);
// Asks text with yes and no buttons, its first button under the pointer;
// 1 for yes, 0 for no (the second button, a right click or Esc).
int AskYesNo(const char* text);
// Shown for two units with the sound of success (6) or failure (7).
void AnnounceSuccess(const char* text);
void AnnounceFailure(const char* text);
// The same with the text of message n.
void AnnounceSuccessMessage(int n);
void AnnounceFailureMessage(int n);

// Calls the window's Close.
void CloseWindow(GameWindow* window);

// Registers the message boxes and the message engine with the data layer's
// hooks, so the rules on the tables can show their texts.
void InstallMessageHooks();
