/*
 * Shows messages and yes-or-no questions in one shared box that is laid out anew for each use.
 * OpenMessageBox and AskYesNo push the dialog result and call Layout, which sizes and opens the
 * window; then comes a wait for an answer or for a time. CloseMessageBox closes the box and pops
 * the result, so each opening has to be matched by one call of it.
 */
#include "ui/message_box.h"

#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "baselib/screen.h"
#include "data/world_hooks.h"
#include "media/frame_pacing.h"
#include "media/sound_effect.h"
#include "media/text_layout.h"
#include "ui/canvas.h"
#include "ui/dialog_result.h"
#include "ui/message_engine.h"
#include "ui/text_button.h"

namespace {

constexpr int kFirstButton = 256;
constexpr int kSecondButton = 257;
constexpr int kEnter = 13;
constexpr int kEscape = 27;

// "可", "否", "確認" in Shift-JIS.
constexpr char kYesLabel[] = "\x89\xc2";
constexpr char kNoLabel[] = "\x94\xdb";
constexpr char kConfirmLabel[] = "\x8a\x6d\x94\x46";

// A hidden button stays a child of the box and only loses its visible bit; its bounds and label
// are set again when it is next shown.
void ShowButton(TextButton* button, bool shown, int x, int y, const char* label) {
    if (shown) {
        button->state |= PushButtonVisible;
        button->SetBounds(x, y, kMessageBoxButtonW, kMessageBoxButtonH);
        button->SetLabel(label);
    } else {
        button->state &= ~PushButtonVisible;
    }
}

void PlayUnlessNone(int sound) {
    if (sound != 0xFFFF) PlayEffect(sound);
}

// A null text is measured as an empty one, in line with Layout, which then puts no text.
int MeasureWidest(const char* text, int& lines) { return MeasureText(lines, text != nullptr ? text : ""); }

}  // namespace

MessageBoxWindow::~MessageBoxWindow() { RemoveButtons(); }

void MessageBoxWindow::MakeButtons() {
    // An existing first button marks the window as created, so the buttons are kept from one
    // message to the next. After RemoveButtons the next Layout makes everything again.
    if (first != nullptr) return;
    CreateModal(0, 0, 0, 144, 64);
    first = new TextButton(kFirstButton, 0, 0, kMessageBoxButtonW, kMessageBoxButtonH);
    second = new TextButton(kSecondButton, 0, 0, kMessageBoxButtonW, kMessageBoxButtonH);
    first->boxColour = 135;
    second->boxColour = 136;
    first->labelColour = second->labelColour = 15;
    first->accessKey = kEnter;
    second->accessKey = kEscape;
    AddChild(first);
    AddChild(second);
    canvas.SetColors(15, 5);
}

// Each button leaves the child list before it is deleted, and its pointer becomes null, so
// DestroyAndFree and the destructor can both call this and free it once.
void MessageBoxWindow::RemoveButtons() {
    for (TextButton** button : {&first, &second}) {
        if (*button == nullptr) continue;
        RemoveChild(*button);
        delete *button;
        *button = nullptr;
    }
}

void MessageBoxWindow::Layout(int x, int y, const char* text, int kind) {
    MakeButtons();
    int lines = 0;
    const int widest = MeasureWidest(text, lines);
    int screenW = 0, screenH = 0;
    GetScreenSize(screenW, screenH);
    const MessageBoxLayout layout = LayOutMessageBox(x, y, widest, lines, kind, screenW, screenH);
    // The layout decides from kind which buttons are shown; the first reads as a yes in a question
    // and as a confirmation otherwise.
    ShowButton(first, layout.firstShown, layout.buttonX, layout.firstY,
               kind == kQuestionBox ? kYesLabel : kConfirmLabel);
    ShowButton(second, layout.secondShown, layout.buttonX, layout.secondY, kNoLabel);
    DeferScreenUpdate(&canvas, 0);
    canvas.SetDialogText();
    MoveResize(layout.box.x, layout.box.y, layout.box.w, layout.box.h);
    // The text follows MoveResize, because PaintContents fills the whole box and would wipe text
    // put there earlier.
    canvas.MoveTo(16, 16);
    if (text != nullptr) canvas.PutText(text);
    DeferScreenUpdate(&canvas, 1);
}

void MessageBoxWindow::PaintContents() { canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 7, 0); }

// The first button gives the result 1, while the second only ends the dialog, which AskYesNo turns
// into 0. A click with any other id drags the box.
void MessageBoxWindow::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    if (event.id == kFirstButton)
        DialogResult.result = 1;
    else if (event.id == kSecondButton)
        DialogResult.done = 1;
    else
        DragWithMouse();
}

// Dismisses a message, and in a question counts as a no.
int MessageBoxWindow::OnRightClick(PanelEvent&) {
    DialogResult.done = 1;
    return 1;
}

int MessageBoxWindow::OnKey(PanelEvent& event) {
    if (GameWindow::OnKey(event)) return 1;
    if (event.id != kEscape) return 0;
    DialogResult.done = 1;
    return 1;
}

void MessageBoxWindow::DestroyAndFree(int flags) {
    RemoveButtons();
    GameWindow::DestroyAndFree(flags);
}

MessageBoxWindow& ResidentMessageBox() {
    // Made at the first use and kept until the program ends, so its buttons and canvas serve all
    // messages.
    static MessageBoxWindow box;
    return box;
}

void OpenMessageBox(const char* text, int kind, int y) {
    PushDialogResult();
    int lines = 0;
    const int widest = MeasureWidest(text, lines);
    int screenW = 0, screenH = 0;
    GetScreenSize(screenW, screenH);
    // The text is measured here for the place and again in Layout for the size, so both need the
    // same text and kind.
    const Point place = CentredMessageBoxPlace(y, widest, lines, kind, screenW, screenH);
    ResidentMessageBox().Layout(place.x, place.y, text, kind);
}

void CloseMessageBox() {
    // The box goes first, while the dialog result is still its own; the pop then brings back that
    // of the screen below.
    ResidentMessageBox().Close();
    PopDialogResult();
}

void ShowMessage(const char* text, int sound, int y) {
    OpenMessageBox(text, kInformationBox, y);
    PlayUnlessNone(sound);
    WaitDialogResult();
    CloseMessageBox();
}

void ShowTimedMessage(const char* text, int sound, int units, int y) {
    OpenMessageBox(text, kTimedBox, y);
    PlayUnlessNone(sound);
    // Only the display time ends this box; no dialog result is waited for.
    WaitDisplayTime(units);
    CloseMessageBox();
}

int AskYesNo(const char* text) {
    PushDialogResult();
    int lines = 0;
    const int widest = MeasureWidest(text, lines);
    Point pointer(0, 0);
    GameMouse.Position(pointer);
    const Point place = QuestionBoxPlace(pointer.x, pointer.y, widest, lines);
    ResidentMessageBox().Layout(place.x, place.y, text, kQuestionBox);
    // Kept before CloseMessageBox pops the result. Anything but 1, such as a right click, is a no.
    const int answer = WaitDialogResult();
    CloseMessageBox();
    return answer == 1 ? 1 : 0;
}

// Success and failure differ only in the sound number, 6 against 7; both stay up for 2 units.
void AnnounceSuccess(const char* text) { ShowTimedMessage(text, 6, 2, 0xFFFF); }
void AnnounceFailure(const char* text) { ShowTimedMessage(text, 7, 2, 0xFFFF); }

void AnnounceSuccessMessage(int n) { AnnounceSuccess(FormatMessage(n)); }
void AnnounceFailureMessage(int n) { AnnounceFailure(FormatMessage(n)); }

void CloseWindow(GameWindow* window) {
    if (window != nullptr) window->Close();
}

// Overwrites three entries of the shared hook table and leaves the others alone. A caller of
// showMessage is held until the box is dismissed, one of announceFailure only for the display
// time.
void InstallMessageHooks() {
    WorldHooks& hooks = GetWorldHooks();
    hooks.showMessage = ShowMessage;
    hooks.announceFailure = AnnounceFailure;
    hooks.formatMessage = FormatMessageWithOfficer;
}
