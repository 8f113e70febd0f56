/*
 * Runs the modal window in which the player switches end conditions on or off and sets their
 * counts and the time limit. RunEndConditionSetup resets the one global window, opens it, waits
 * for a dialog result and closes it. Clicks reach OnEvent, which changes the window's own copies
 * of the values and redraws them. The game state receives them only on OK, through StoreChoice.
 */
#include "game/end_condition_setup.h"

#include "baselib/keyqueue.h"
#include "baselib/draw.h"
#include "baselib/panel_manager.h"
#include "baselib/platform_help.h"
#include "data/end_condition_targets.h"
#include "data/game_state.h"
#include "data/ruler_rules.h"
#include "game/screen_geometry.h"
#include "ui/dialog_result.h"
#include "ui/message_engine.h"
#include "ui/number_pad.h"

EndConditionSetupWindow TheEndConditionSetupWindow;

namespace {

constexpr int kWindowId = 0;
constexpr int kWidth = 368, kHeight = 240;
constexpr int kOkId = 1000, kCancelId = 1001;
constexpr int kFirstToggleId = 100;
constexpr int kYearsId = 200;
constexpr int kFirstText = 52037;  // the heading, then the five conditions
constexpr int kOfficerCountPrompt = 52000;
constexpr int kItemCountPrompt = 52001;
constexpr int kYearsPrompt = 52002;
constexpr int kToggleBox = 35206, kToggleLabel = 3840;
constexpr int kYearsBox = 134, kYearsLabel = 15;

// ＯＮ, ＯＦＦ, 期限
constexpr const char* kOnLabel = "\x82\x6E\x82\x6D";
constexpr const char* kOffLabel = "\x82\x6E\x82\x65\x82\x65";
constexpr const char* kYearsLabelText = "\x8A\xFA\x8C\xC0";
// %3u人, %3u個, %2u年
constexpr const char* kOfficerCountFormat = "%3u\x90\x6C";
constexpr const char* kItemCountFormat = "%3u\x8C\xC2";
constexpr const char* kYearsFormat = "%2u\x94\x4E";

void SetUpToggle(ToggleTextButton& button, int id, int x, int y, const char* label) {
    button.Init();
    button.InitBounds(id, x, y, 64, 20);
    button.label = label;
    button.boxColour = kToggleBox;
    button.labelColour = kToggleLabel;
}

// A number from the pad; the old value when cancelled.
int AskNumber(int minimum, int maximum, int prompt, int current) {
    DrawingStateRecord* drawing = SaveDrawingState();
    const uint32_t value = InputNumber(static_cast<uint32_t>(minimum), static_cast<uint32_t>(maximum),
                                       FormatMessage(prompt), static_cast<uint32_t>(current), true);
    RestoreDrawingState(drawing);
    return value == kNumberPadCancelled ? current : static_cast<int>(value);
}

}  // namespace

void EndConditionSetupWindow::ResetValues() {
    conditions = 0;
    officerCount = 3;
    itemCount = 3;
    years = 20;
}

int EndConditionSetupWindow::Open() {
    CreateModal(kWindowId, 0, 0, kWidth, kHeight);
    okButton.InitBounds(kOkId, 272, 16, 40, 20, 13952, 14352, false);
    cancelButton.InitBounds(kCancelId, 312, 16, 40, 20, 14752, 15152, false);
    // Enter confirms and Escape cancels, as a click on the buttons does.
    okButton.accessKey = KeyEnter;
    cancelButton.accessKey = KeyEscape;
    AddChild(&okButton);
    AddChild(&cancelButton);
    for (int k = 0; k < kEndConditionKinds; ++k) {
        // Each kind takes two ids, the even one for on and the odd one for off: kind 2 has 104 and
        // 105. OnEvent works the kind back out of this numbering.
        SetUpToggle(onButtons[k], kFirstToggleId + 2 * k, 176, 44 + 32 * k, kOnLabel);
        SetUpToggle(offButtons[k], kFirstToggleId + 2 * k + 1, 240, 44 + 32 * k, kOffLabel);
        ((conditions & (1 << k)) != 0 ? onButtons[k] : offButtons[k]).state |= PushButtonPressed;
        AddChild(&onButtons[k]);
        AddChild(&offButtons[k]);
    }
    yearsButton.Init();
    yearsButton.InitBounds(kYearsId, 16, 208, 64, 20);
    yearsButton.label = kYearsLabelText;
    yearsButton.boxColour = kYearsBox;
    yearsButton.labelColour = kYearsLabel;
    AddChild(&yearsButton);
    // The left edge is rounded down to a multiple of 8: a play area at x = 0 puts the window at
    // 16.
    MoveResize((PlayArea.x + 17) / 8 * 8, PlayArea.y + 80, kWidth, kHeight);
    return 1;
}

int EndConditionSetupWindow::Close() {
    // A window that is not open is left alone, so DestroyAndFree can call this whether or not it
    // was closed before.
    if ((state & PanelOpen) == 0) return 0;
    const int closed = GameWindow::Close();
    // Open adds the same member buttons every time, so they have to be taken out again here.
    RemoveChild(&okButton);
    RemoveChild(&cancelButton);
    for (int k = 0; k < kEndConditionKinds; ++k) {
        RemoveChild(&onButtons[k]);
        RemoveChild(&offButtons[k]);
    }
    RemoveChild(&yearsButton);
    return closed;
}

void EndConditionSetupWindow::DestroyAndFree(int flags) {
    Close();
    // Bit 0 is cleared before the base class sees the flags. The window is a global object, so its
    // storage must not be released.
    GameWindow::DestroyAndFree(flags & ~1);
}

void EndConditionSetupWindow::PaintContents() {
    canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 0, 0);
    canvas.SetTextMode(kCanvasTextTransparent);
    canvas.SetColor(15);
    // One pass more than there are kinds, as the heading comes first. The text of kind k stands at
    // 48 + 32 * k, four pixels below the top of its toggles.
    for (int i = 0; i <= kEndConditionKinds; ++i) canvas.PrintfAt(16, 16 + 32 * i, "%s", FormatMessage(kFirstText + i));
    DrawFields();
}

// Called for the first painting and after each change. Each field is filled before it is printed,
// which wipes the old number and leaves the field blank when its condition is off. The rows at 48
// and 112 are those of kinds 0 and 2.
void EndConditionSetupWindow::DrawFields() {
    canvas.Select();
    canvas.SetTextMode(kCanvasTextTransparent);
    canvas.SetColor(15);
    canvas.FillBackground(312, 48, 40, 20, 9, 5, 0);
    if ((conditions & EndTargetOfficers) != 0) canvas.PrintfAt(312, 48, kOfficerCountFormat, officerCount);
    canvas.FillBackground(312, 112, 40, 20, 9, 5, 0);
    if ((conditions & EndTargetItems) != 0) canvas.PrintfAt(312, 112, kItemCountFormat, itemCount);
    canvas.FillBackground(96, 208, 32, 20, 9, 5, 0);
    canvas.PrintfAt(96, 208, kYearsFormat, years);
}

void EndConditionSetupWindow::Switch(int kind, bool on) {
    ToggleTextButton& released = on ? offButtons[kind] : onButtons[kind];
    canvas.Select();
    released.state &= ~PushButtonPressed;
    released.DrawState(0);
    // The bit is set before the pad is shown, so cancelling the pad leaves the condition on with
    // its former count.
    if (on) conditions |= 1 << kind;
    else conditions &= ~(1 << kind);
    if (on && kind == 0) officerCount = AskNumber(3, 20, kOfficerCountPrompt, officerCount);
    if (on && kind == 2) itemCount = AskNumber(3, 32, kItemCountPrompt, itemCount);
    DrawFields();
}

void EndConditionSetupWindow::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    if (event.id >= kFirstToggleId && event.id < kFirstToggleId + 2 * kEndConditionKinds) {
        // Id 105 gives 5 / 2 = kind 2 and an odd remainder, which means off.
        const int kind = (event.id - kFirstToggleId) / 2;
        // Pressing the side that already applies changes nothing and does not ask for the count
        // again.
        const bool on = (event.id - kFirstToggleId) % 2 == 0;
        // The toggle just pressed latched itself; the other of the pair lets go.
        if (on != ((conditions & (1 << kind)) != 0)) Switch(kind, on);
    } else if (event.id == kYearsId) {
        years = AskNumber(1, 50, kYearsPrompt, years);
        canvas.Select();
        // This button is no toggle, so its pressed state is taken back once the pad has been
        // answered.
        yearsButton.state &= ~PushButtonPressed;
        yearsButton.DrawState(0);
        DrawFields();
    } else if (event.id == kOkId) {
        StoreChoice();
        DialogResult.result = 1;
    } else if (event.id == kCancelId) {
        // The result stays at kNoDialogResult, the value RunEndConditionSetup tells a cancel by.
        DialogResult.done = 1;
    } else if (event.id == id) {
        DragWithMouse();
    }
}

void EndConditionSetupWindow::StoreChoice() const {
    SetEndConditions(conditions);
    // A count is passed on only while its condition is on; a number entered and then switched off
    // stays in the window.
    if ((conditions & EndTargetOfficers) != 0) SetTargetOfficerCount(officerCount);
    if ((conditions & EndTargetItems) != 0) SetTargetItemCount(itemCount);
    if (years != 0) SetTimeLimitYears(years);
}

int RunEndConditionSetup() {
    PushHelpContext(kEndConditionSetupHelpContext);
    // The clearing comes before the test for players and before the window, so neither the early
    // return nor a cancel brings earlier conditions back.
    ClearEndConditions(0xFFFF);
    if (NoPlayerRulerLeft()) {
        PopHelpContext();
        return 0;
    }
    EndConditionSetupWindow& window = TheEndConditionSetupWindow;
    window.ResetValues();
    // The surrounding dialog's result is put aside before the fields are reset, and comes back
    // only after this window's result has been read.
    PushDialogResult();
    DialogResult.result = kNoDialogResult;
    DialogResult.done = 0;
    window.Open();
    const int result = WaitDialogResult();
    window.Close();
    PopDialogResult();
    PopHelpContext();
    return result != kNoDialogResult ? 1 : 0;
}
