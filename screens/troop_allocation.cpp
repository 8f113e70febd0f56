#include "screens/troop_allocation.h"

#include <algorithm>

#include "baselib/formatter.h"
#include "baselib/panel_manager.h"
#include "baselib/screen.h"
#include "data/city_table.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "media/input_waits.h"
#include "media/small_arithmetic.h"
#include "ui/dialog_result.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/number_pad.h"

ListState TroopListState;

namespace {

constexpr int kEmptyMessage = 14009;
constexpr int kReserveLeftMessage = 14010;
constexpr int kPadPrompt = 18091;
constexpr uint32_t kListFlags = ListSingleChoice | ListSetButtons | ListReportRow;
constexpr uint32_t kWarColumn = 6;
constexpr uint32_t kTakeAllPicture = 44064, kFillAllPicture = 44464;
constexpr uint32_t kTakeAllIcon = 33984, kFillAllIcon = 33728;
constexpr uint32_t kBriefColumns[] = {0, 6, 7, 10, 14, 19, kColumnListEnd};
constexpr uint32_t kDetailedColumns[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                         17, 18, 19, 20, 21, 22, 24, 25, 26, 27, 28, 29, 30, 31, 32, kColumnListEnd};
// The caption's room, which the reserve line covers.
constexpr const char* kCaption =
    "\x97\x5C\x94\xF5\x95\xBA:          \x8C\x50\x97\xFB:     \x8E\x6D\x8B\x43:   ";
constexpr const char* kReserveLine = "\x97\x5C\x94\xF5\x95\xBA:%8ld  \x8C\x50\x97\xFB:%3d  \x8E\x6D\x8B\x43:%3d";

}  // namespace

void ResetTroopListState() {
    int w = 0, h = 0;
    GetScreenSize(w, h);
    TroopListState = ListState{};
    TroopListState.x = TroopListState.normalX = w / 4;
    TroopListState.y = TroopListState.normalY = h / 4;
    TroopListState.w = TroopListState.normalW = w / 2;
    TroopListState.h = TroopListState.normalH = h / 2;
    TroopListState.firstRow = 0;
    TroopListState.firstColumn = 1;
    TroopListState.sortColumn = 0;
    TroopListState.flags = ListEnlarged;
}

namespace {

void SetVisible(PushButton& button, bool visible) {
    if (visible)
        button.state |= PushButtonVisible;
    else
        button.state &= ~PushButtonVisible;
}

}  // namespace

TroopAllocationWindow::~TroopAllocationWindow() { TroopAllocationWindow::Close(); }

void TroopAllocationWindow::Create(uint32_t* officers, uint32_t reserveSoldiers, uint32_t reserveTraining,
                                   uint32_t reserveMorale, bool mayCancel, ListState* state) {
    reserve = reserveSoldiers;
    training = reserveTraining;
    morale = reserveMorale;
    changed = !mayCancel;
    OfficerTableWindow::Create(officers, state, 1, kListFlags | (mayCancel ? 0u : ListMandatory), kWarColumn,
                               kBriefColumns, kDetailedColumns, OfficerFormationColumns, kCaption);
    AfterRebuild();
}

void TroopAllocationWindow::AfterRebuild() {
    // A single-choice list hides its OK button; here OK ends the dialog.
    if (okButton != nullptr) SetVisible(*okButton, true);
    const Rect laid = Relayout(Rect(0xFFFF, 0xFFFF, rect.w, rect.h));
    position = Point(laid.x, laid.y);
    rect = Rect(0, 0, laid.w, laid.h);
    canvas.SetArea(laid.x, laid.y, laid.w, laid.h);
}

int TroopAllocationWindow::Open() {
    if (takeAllButton == nullptr) {
        takeAllButton = new IconPictureButton;
        takeAllButton->InitBounds(kTakeAllId, 136, 34, 40, 20, kTakeAllPicture, kTakeAllPicture + 400, kTakeAllIcon);
        fillAllButton = new IconPictureButton;
        fillAllButton->InitBounds(kFillAllId, 136, 58, 40, 20, kFillAllPicture, kFillAllPicture + 400, kFillAllIcon);
        AddChild(takeAllButton);
        AddChild(fillAllButton);
    }
    return OfficerTableWindow::Open();
}

int TroopAllocationWindow::Close() {
    const int closed = (state & PanelOpen) ? OfficerTableWindow::Close() : 0;
    for (IconPictureButton** b : {&takeAllButton, &fillAllButton}) {
        if (*b == nullptr) continue;
        RemoveChild(*b);
        delete *b;
        *b = nullptr;
    }
    return closed;
}

void TroopAllocationWindow::DestroyAndFree(int flags) { OfficerTableWindow::DestroyAndFree(flags); }

void TroopAllocationWindow::DrawReserve() {
    Canvas& c = canvas;
    c.Select();
    c.SetColors(15, 5);
    c.SetTextMode(kCanvasTextOpaque);
    c.PrintfAt(24, 8, kReserveLine, reserve, training, morale);
}

void TroopAllocationWindow::PressOk() {
    const bool ends = reserve == 0 || AskYesNo(FormatMessage(kReserveLeftMessage)) != 0;
    DialogResult.done = ends ? 1 : 0;
    DialogResult.result = ends ? 0 : kNoDialogResult;
}

void TroopAllocationWindow::PressCancel() {
    DialogResult.result = kNoDialogResult;
    DialogResult.done = MayLeave() ? 1 : 0;
}

int TroopAllocationWindow::OnRightClick(PanelEvent&) {
    WaitButtonsReleased();
    if (MayLeave()) {
        DialogResult.done = 1;
        DialogResult.result = kNoDialogResult;
    }
    return 1;
}

void TroopAllocationWindow::TakeReportedRow() {
    if (DialogResult.result == kNoDialogResult || (DialogResult.result & kListRowReported) == 0) return;
    const uint32_t row = static_cast<uint32_t>(DialogResult.result & ~kListRowReported);
    DialogResult.result = kNoDialogResult;
    DialogResult.done = 0;
    Allocate(row, kInteractiveAllocation);
}

int TroopAllocationWindow::OnKey(PanelEvent& event) {
    if (event.id == 27 || (event.id == 13 && !(cursorRow < rowCount))) {
        if (event.id == 27)
            PressCancel();
        else
            PressOk();
        event.id = NoTaker;
        return 1;
    }
    const int taken = OfficerTableWindow::OnKey(event);
    TakeReportedRow();
    return taken;
}

void TroopAllocationWindow::OnEvent(PanelEvent& event) {
    if (event.type == PanelEventPainted) {
        ScrollPanel::OnEvent(event);
        DrawReserve();
        DrawTitleRow();
        DrawSortLabel();
        DrawRows();
        return;
    }
    if (event.type == PanelEventLeftClick) {
        switch (event.id) {
        case kTakeAllId:
        case kFillAllId:
            for (uint32_t row = 0; row < rowCount; ++row) {
                DialogResult.result = kNoDialogResult;
                Allocate(row, event.id);
            }
            return;
        case kScrollPanelOkId: PressOk(); return;
        case kScrollPanelCancelId: PressCancel(); return;
        default: break;
        }
    }
    OfficerTableWindow::OnEvent(event);
    TakeReportedRow();
}

void TroopAllocationWindow::Allocate(uint32_t row, int mode) {
    if (row >= rowCount) return;
    const int officer = static_cast<int>(Officer(row));
    const uint32_t b = static_cast<uint32_t>(GetOfficerSoldiers(officer));
    const uint32_t r = reserve;
    const uint32_t most = std::min<uint32_t>(b + r, static_cast<uint32_t>(GetOfficerMaxSoldiers(officer)));
    uint32_t d = kNumberPadCancelled;
    if (mode == kTakeAllId) {
        if (b != 0) d = 0;
    } else if (mode == kFillAllId) {
        if (r != 0) d = most;
    } else {
        if (b + r == 0) {
            AnnounceFailureMessage(kEmptyMessage);
        } else {
            char prompt[256];
            FormatText(prompt, "%s", FormatMessageWithOfficer(kPadPrompt, officer));
            d = InputNumber(0, most, prompt, kNumberPadCancelled, true);
        }
        // The nested dialog's answer is not this one's.
        DialogResult.result = kNoDialogResult;
        DialogResult.done = 0;
    }
    if (d != kNumberPadCancelled && d != b) {
        if (d < b) {
            const uint32_t n = b - d;
            morale = WeightedAverage(morale, r, static_cast<uint32_t>(GetOfficerMorale(officer)), n);
            training = WeightedAverage(training, r, static_cast<uint32_t>(GetOfficerTraining(officer)), n);
            reserve += n;
            SubOfficerSoldiers(officer, static_cast<int>(n));
        } else {
            MergeOfficerSoldiers(officer, static_cast<int>(d - b), static_cast<int>(training),
                                 static_cast<int>(morale));
            // What he could take is what leaves the reserve.
            reserve -= static_cast<uint32_t>(GetOfficerSoldiers(officer)) - b;
            if (reserve == 0) training = morale = 0;
        }
        DrawReserve();
        changed = true;
        if (cancelButton != nullptr && (cancelButton->state & PushButtonVisible)) {
            cancelButton->enabled = 0;
            canvas.Select();
            cancelButton->Draw();
        }
    }
    marks[row] = 0;
    markCount = 0;
    DrawRow(row);
}

int RunTroopAllocation(uint32_t* officers, int city, bool mayCancel) {
    ResetTroopListState();
    TroopAllocationWindow window;
    window.Create(officers, static_cast<uint32_t>(GetCityReserve(city)), static_cast<uint32_t>(GetCityTraining(city)),
                  static_cast<uint32_t>(GetCityMorale(city)), mayCancel, &TroopListState);
    window.Open();
    const int result = WaitDialogResult();
    DialogResult.done = 0;
    DialogResult.result = kNoDialogResult;
    window.Close();
    window.Teardown();
    if (result != 0) return 0;
    SetCityReserve(city, static_cast<int>(window.reserve));
    SetCityTraining(city, static_cast<int>(window.training));
    SetCityMorale(city, static_cast<int>(window.morale));
    return 1;
}
