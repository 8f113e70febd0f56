/*
 * Runs a modal window that edits the start option flags in place. RunVirtualModeWindow prepares
 * the flags, builds and opens the window, then waits on the shared DialogResult, which Choose
 * fills in on OK or cancel. Button clicks reach Choose through OnEvent, and a right click counts
 * as cancel. An option click writes the flag first, and ShowOption then sets that pair of buttons
 * from it, so the buttons only mirror the flags.
 */
#include "game/virtual_mode_window.h"

#include "baselib/keyqueue.h"
#include "baselib/panel_manager.h"
#include "baselib/screen.h"
#include "data/game_state.h"
#include "game/title_texts.h"
#include "ui/dialog_result.h"

bool OpenedFromSettingsButton = false;
Point VirtualModePosition{0xFFFF, 0};

namespace {

constexpr int kFirstOptionButton = 100;
constexpr int kAllOptions = 0xFF;
constexpr uint32_t kOkPicture = 13952, kOkPressed = 14352;
constexpr uint32_t kCancelPicture = 14752, kCancelPressed = 15152;

// A remembered place is used as it is; a centred one is rounded up to a multiple of 8. On a 640 by
// 480 screen x stays at 216, while y goes from 140 to 144.
Point OpeningPlace() {
    if (VirtualModePosition.x != 0xFFFF) return VirtualModePosition;
    int screenW = 0, screenH = 0;
    GetScreenSize(screenW, screenH);
    return Point(((screenW - VirtualModeWindow::kWidth) / 2 + 7) / 8 * 8,
                 ((screenH - VirtualModeWindow::kHeight) / 2 + 7) / 8 * 8);
}

}  // namespace

VirtualModeWindow::VirtualModeWindow() {
    openingOptions = GetStartOptionFlags();
    const Point place = OpeningPlace();
    CreateModal(0, place.x, place.y, kWidth, kHeight);
    for (int option = 0; option < kOptionCount; ++option) {
        for (int fictional = 0; fictional < 2; ++fictional) {
            ToggleTextButton& button = buttons_[static_cast<size_t>(2 * option + fictional)];
            // Choose decodes these ids, so the numbering must stay in pairs from 100: option 3 has
            // 106 for historical and 107 for fictional.
            button.InitBounds(kFirstOptionButton + 2 * option + fictional, 100 + 48 * fictional, 32 + 20 * option,
                              48, 20);
            button.label = fictional != 0 ? FictionalModeText : HistoricalModeText;
            button.boxColour = 9;
            button.labelColour = 15;
            AddChild(&button);
        }
        ShowOption(option);
    }
    okButton_.InitBounds(kOk, 116, 6, 40, 20, kOkPicture, kOkPressed, false);
    cancelButton_.InitBounds(kCancel, 156, 6, 40, 20, kCancelPicture, kCancelPressed, false);
    // Enter confirms and Escape cancels, as a click on the buttons does.
    okButton_.accessKey = KeyEnter;
    cancelButton_.accessKey = KeyEscape;
    AddChild(&okButton_);
    AddChild(&cancelButton_);
}

VirtualModeWindow::~VirtualModeWindow() { Close(); }

void VirtualModeWindow::Start() { GameWindow::Open(); }

int VirtualModeWindow::Close() {
    // RunVirtualModeWindow closes the window and the destructor calls this again, so the base
    // Close runs only while the panel is open.
    const int closed = (state & PanelOpen) != 0 ? GameWindow::Close() : 0;
    for (ToggleTextButton& button : buttons_) RemoveChild(&button);
    RemoveChild(&okButton_);
    RemoveChild(&cancelButton_);
    return closed;
}

void VirtualModeWindow::ShowOption(int option) {
    const bool set = TestStartOptionFlag(1 << option);
    // The constructor calls this before the window is opened; then only the button states are set
    // and nothing is drawn.
    const bool open = (state & PanelOpen) != 0;
    if (open) canvas.Select();
    for (int fictional = 0; fictional < 2; ++fictional) {
        ToggleTextButton& button = buttons_[static_cast<size_t>(2 * option + fictional)];
        const int on = (fictional != 0) == set ? PushButtonPressed : 0;
        button.state = (button.state & ~PushButtonPressed) | on;
        if (open) button.Draw();
    }
}

void VirtualModeWindow::PaintContents() {
    canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 0, 0);
    canvas.SetDialogText();
    canvas.PutTextAt(8, 8, FictionalTitleText);
    canvas.PutTextAt(16, 34, FictionalRowsText);
}

int VirtualModeWindow::OnRightClick(PanelEvent&) {
    Choose(kCancel);
    return 1;
}

void VirtualModeWindow::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    if (event.id == id) {
        DragWithMouse();
        VirtualModePosition = position;
        return;
    }
    Choose(event.id);
}

void VirtualModeWindow::Choose(int choice) {
    if (choice >= kFirstOptionButton && choice < kFirstOptionButton + 2 * kOptionCount) {
        const int option = (choice - kFirstOptionButton) / 2;
        if ((choice - kFirstOptionButton) % 2 != 0) SetStartOptionFlag(1 << option);
        else ClearStartOptionFlag(1 << option);
        ShowOption(option);
    } else if (choice == kOk) {
        DialogResult.result = 1;
        DialogResult.done = 1;
    } else if (choice == kCancel) {
        // Opened from the settings button, cancel undoes the edits and still reports 1. Otherwise
        // it reports 0 and leaves the flags as they stand.
        if (OpenedFromSettingsButton) {
            SetStartOptionFlags(openingOptions);
            DialogResult.result = 1;
        } else {
            DialogResult.result = 0;
        }
        DialogResult.done = 1;
    }
}

bool RunVirtualModeWindow() {
    // This must come before the window is built, because the constructor copies the flags and sets
    // the buttons from them.
    if (!OpenedFromSettingsButton) SetStartOptionFlags(GetStartOptionFlags() | kAllOptions);
    VirtualModeWindow window;
    window.Start();
    WaitDialogResult();
    const int result = DialogResult.result;
    window.Close();
    // The shared result is read above and then reset, so that the next dialog does not start out
    // already answered.
    DialogResult.done = 0;
    DialogResult.result = kNoDialogResult;
    return result == 1;
}
