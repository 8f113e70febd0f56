// The fictional mode's options window: each of the eight start options
// (kinship, compatibility, temperament, personality, special abilities,
// items, hostility, tournament) on "historical" or "fictional". A bit
// changes at once; cancel puts them back when the window was opened by the
// settings' options button, and gives the fictional mode up otherwise.
//
// Declared here:
//   VirtualModeWindow, RunVirtualModeWindow, OpenedFromSettingsButton,
//   VirtualModePosition
#pragma once

#include <array>

#include "baselib/geometry.h"
#include "ui/game_window.h"
#include "ui/picture_button.h"
#include "ui/text_button.h"

// Set when the options window is opened by the settings' options button,
// clear when it is opened by choosing the fictional mode.
extern bool OpenedFromSettingsButton;
// Where the window was last dragged to; x 0xFFFF centres the next opening.
extern Point VirtualModePosition;

class VirtualModeWindow : public GameWindow {
public:
    static constexpr int kOptionCount = 8;
    static constexpr int kWidth = 208;
    static constexpr int kHeight = 200;
    static constexpr int kOk = 1000;
    static constexpr int kCancel = 1001;

    // Builds the buttons and keeps the option bits as they are now.
    VirtualModeWindow();
    ~VirtualModeWindow() override;

    void Start();
    int Close() override;
    int OnRightClick(PanelEvent& event) override;
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;
    // The click of a button, as the window takes it; also for tests.
    void Choose(int id);

    int openingOptions = 0;

private:
    void ShowOption(int option);

    std::array<ToggleTextButton, 2 * kOptionCount> buttons_;
    PictureButton okButton_, cancelButton_;
};

// Opens the window (first setting all eight options when it was not opened
// by the options button) and waits; true when it ended with OK, or with
// cancel after the options button.
bool RunVirtualModeWindow();
