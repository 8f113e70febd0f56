/*
 * Lays out and runs the one choice dialog, from a ChoiceMenu to a number in DialogResult. Build
 * adds the two fixed buttons once; SetContent then places them and makes a fresh button for each
 * choice. Painting reads the menu again through the kept pointer, so SetContent must come before
 * anything useful is drawn. Close drops the choice buttons but leaves OK and cancel for the next
 * step, until DestroyButtons removes them.
 */
#include "screens/choice_dialog.h"

#include <algorithm>

#include "baselib/keyqueue.h"
#include "baselib/panel_manager.h"
#include "baselib/screen.h"
#include "data/officer_table.h"
#include "screens/officer_face.h"
#include "ui/dialog_result.h"
#include "ui/speech_balloon.h"
#include "ui/speech_window.h"

Point ChoicePosition{0xFFFF, 0};
ChoiceDialog ResidentChoiceDialog;

namespace {

constexpr int kMinWidth = 336;
constexpr int kFaceRoom = 96;
constexpr int kChoiceFirstId = 256;
// The speaker's name in colour 10, then "says" in colour 15.
constexpr const char* kSpeakerFormat = "\x1B" "CA%s \x1B" "CF\x9e\x48\x82\xad";

}  // namespace

void ChoiceDialog::Build() {
    CreateModal(0, 0, 0, kMinWidth, 160);
    okButton.InitBounds(2456, 184, 8, 40, 20, 13952, 14352, false);
    cancelButton.InitBounds(2457, 248, 8, 40, 20, 14752, 15152, false);
    // Enter confirms and Escape cancels, as a click on the buttons does.
    okButton.accessKey = KeyEnter;
    cancelButton.accessKey = KeyEscape;
    AddChild(&okButton);
    AddChild(&cancelButton);
}

void ChoiceDialog::DestroyButtons() {
    Close();
    RemoveChild(&okButton);
    RemoveChild(&cancelButton);
}

void ChoiceDialog::SetContent(const ChoiceMenu& m) {
    // Only the address is kept, so the menu must stay alive as long as the dialog may be painted.
    menu = &m;
    // While open, the buttons, faceOffset and choiceCount stay those of the earlier layout; a menu
    // passed now must suit them.
    if (state & PanelOpen) {
        canvas.Select();
        DrawSpeaker();
        DrawTexts();
        return;
    }
    const int w = std::max<int>(static_cast<int>(m.width), kMinWidth);
    faceOffset = m.speaker != kNoSpeaker ? kFaceRoom : 0;
    const int h = static_cast<int>(m.height) + faceOffset;
    int screenW = 0, screenH = 0;
    GetScreenSize(screenW, screenH);
    int x = ChoicePosition.x, y = ChoicePosition.y;
    if (ChoicePosition.x == 0xFFFF) {
        // Centres, then rounds up to a multiple of 8: a 344-wide dialog on a 640-wide screen gets
        // 148, then 152.
        x = ((screenW - w) / 2 + 7) / 8 * 8;
        y = ((screenH - h) / 2 + 7) / 8 * 8;
    }
    if (x + w > screenW)
        x = screenW - w;
    if (y + h > screenH)
        y = screenH - h;
    // Done after the right and bottom limits, so a dialog larger than the screen keeps its
    // top-left corner in view.
    x = std::max(0, x);
    y = std::max(0, y);
    const int buttonY = faceOffset + 8;
    if (m.secondButton != 0) {
        okButton.rect = Rect(184, buttonY, 40, 20);
        cancelButton.rect = Rect(248, buttonY, 40, 20);
        cancelButton.state |= PushButtonVisible;
    } else {
        // With a single button, OK takes the place cancel has otherwise, and cancel is hidden
        // beneath it.
        okButton.rect = Rect(248, buttonY, 40, 20);
        cancelButton.rect = Rect(248, buttonY, 40, 20);
        cancelButton.state &= ~PushButtonVisible;
    }
    // The panel tree holds plain pointers, so the buttons must leave it before clear destroys
    // them.
    for (auto& b : choices)
        RemoveChild(b.get());
    choices.clear();
    choiceCount = m.count;
    for (int i = 0; i < choiceCount; ++i) {
        // By default the choices stand 28 pixels apart: the third is at y 92 without a face and at
        // 188 with one. Places from the menu are moved down by the face's room too.
        Rect r(64, faceOffset + 36 + 28 * i, 84, 20);
        if (m.positions != nullptr)
            r.x = m.positions[i].x, r.y = m.positions[i].y + faceOffset;
        if (m.sizes != nullptr)
            r.w = m.sizes[i].x + 4, r.h = m.sizes[i].y + 4;
        auto b = std::make_unique<TextButton>(kChoiceFirstId + i, r.x, r.y, r.w, r.h);
        b->label = m.labels != nullptr ? m.labels[i] : nullptr;
        b->boxColour = 9;
        b->labelColour = 15;
        AddChild(b.get());
        choices.push_back(std::move(b));
    }
    MoveResize(x, y, w, h);
}

void ChoiceDialog::DrawSpeaker() {
    if (menu == nullptr || menu->speaker == kNoSpeaker)
        return;
    canvas.FillBackground(88, 8, 104, 16, 9, 5, 0);
    DrawOfficerFace(canvas, 12, 12, static_cast<int>(menu->speaker));
    canvas.SetTextMode(kCanvasTextTransparent);
    canvas.SetColor(15);
    canvas.PrintfAt(88, 8, kSpeakerFormat, GetOfficerName(static_cast<int>(menu->speaker)));
}

void ChoiceDialog::DrawTexts() {
    if (menu == nullptr)
        return;
    if (menu->speaker != kNoSpeaker && menu->secondText != nullptr) {
        canvas.FillBackground(80, 24, 248, 72, 9, 5, 0);
        DrawSpeechBalloon(canvas, 80, 48, menu->secondText);
    }
    if (menu->text != nullptr) {
        // The texts lie 28 pixels apart like the default buttons, so each line stands beside its
        // choice. The line height is put back to 20 for later printing.
        canvas.FillBackground(168, faceOffset + 32, 104, 28 * choiceCount, 9, 5, 0);
        canvas.SetTextMode(kCanvasTextTransparent);
        canvas.SetLineHeight(28);
        canvas.PrintfAt(176, faceOffset + 38, "\x1B" "CF%s", menu->text);
        canvas.SetLineHeight(20);
    }
}

void ChoiceDialog::PaintContents() {
    canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 0, 0);
    DrawSpeaker();
    DrawTexts();
}

void ChoiceDialog::RedrawChoice(int i) {
    if (i < 0 || i >= static_cast<int>(choices.size()))
        return;
    canvas.Select();
    choices[static_cast<size_t>(i)]->state &= ~PushButtonPressed;
    choices[static_cast<size_t>(i)]->DrawState(0);
}

int ChoiceDialog::Close() {
    // A second call, as from DestroyButtons after a normal close, returns here without touching
    // the base window.
    if ((state & PanelOpen) == 0)
        return 0;
    const int closed = GameWindow::Close();
    for (auto& b : choices)
        RemoveChild(b.get());
    choices.clear();
    return closed;
}

int ChoiceDialog::OnRightClick(PanelEvent& event) {
    // A right click counts as cancel only where the menu offers cancel; otherwise the base window
    // handles it.
    if (menu != nullptr && menu->secondButton != 0) {
        DialogResult.done = 1;
        DialogResult.result = kChoiceCancel;
        return 1;
    }
    return GameWindow::OnRightClick(event);
}

void ChoiceDialog::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick)
        return;
    if (event.id == okButton.id) {
        DialogResult.result = kChoiceOk;
    } else if (event.id == cancelButton.id) {
        DialogResult.done = 1;
        // Choice ids run from 256 to at most 510, as count is one byte, and so cannot meet the ids
        // 2456 and 2457 of OK and cancel.
        DialogResult.result = kChoiceCancel;
    } else if (event.id >= kChoiceFirstId && event.id < kChoiceFirstId + choiceCount) {
        DialogResult.result = event.id - kChoiceFirstId;
    } else if (event.id == id) {
        DragWithMouse();
        // Kept after each drag, so the next layout opens here instead of centred.
        ChoicePosition = position;
    }
}
