/*
 * Runs the registration form's gender and face choices as modal windows. PickGender and PickFace
 * each start a window, wait in TakeDialogResult and then close it; in between, the window's
 * OnEvent ends the wait by writing DialogResult.result and then done. The face window turns a page
 * and a place into a face number through FacePickerPageFace both when it draws and when it takes a
 * click, so picture and choice agree. IsFaceTaken likewise decides both which faces are dimmed and
 * which clicks are ignored.
 */
#include "editors/registry_pickers.h"

#include <array>
#include <cstdio>

#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "data/officer_lists.h"
#include "editors/name_pad.h"
#include "editors/registry_file.h"
#include "editors/registry_state.h"
#include "editors/registry_texts.h"
#include "media/base_palette.h"
#include "media/palette_ops.h"
#include "ui/dialog_result.h"
#include "ui/face_cache.h"
#include "ui/message_engine.h"

namespace {

constexpr int kGenderId = 561, kFaceId = 562;
constexpr int kMaleButton = 100, kFemaleButton = 101;
constexpr int kPreviousButton = 100, kNextButton = 101, kCancelButton = 200;
constexpr uint32_t kIconFrame = 43264, kIconFramePressed = 43664, kPreviousIcon = 40640, kNextIcon = 39104;
constexpr uint32_t kCancelPicture = 14752, kCancelPressed = 15152;
constexpr int kFaceTitle = 13050;
// Eight columns of 72 fill the window's width of 576, and four rows of 88 below kTop reach 32 +
// 352 = 384, its height. Change these together with the size in FacePicker::Start.
constexpr int kCellW = 72, kCellH = 88, kTop = 32;

// Two runs of face numbers joined under one index: first..split, then on from next. count is the
// length of both runs together.
struct FaceRanges {
    int first, split, next, count;
};
constexpr FaceRanges kMaleFaces{508, 624, 733, 142};
constexpr FaceRanges kFemaleFaces{625, 732, 758, 133};

}  // namespace

// An index past the first run carries on in the second. For men, index 116 gives 508 + 116 = 624;
// index 117 gives 625, past the split, so 733 + (625 - 624 - 1) = 733. The last, 141, gives 757,
// which leaves 14 faces on page 4.
int FacePickerPageFace(bool female, int page, int place) {
    const FaceRanges& r = female ? kFemaleFaces : kMaleFaces;
    const int index = kFacesPerPage * page + place;
    if (index < 0 || index >= r.count) return 0xFFFF;
    const int face = r.first + index;
    return face <= r.split ? face : r.next + (face - r.split - 1);
}

bool IsFaceTaken(int face) {
    // Tested first, because the form's face need not belong to an officer in the table yet.
    if (face == FormValues().face) return true;
    const int officer = FindOfficerByPerson(face);
    if (officer == kNoOfficer || officer < 1 || officer > kOfficerCount) return false;
    // Base charm 0 marks an empty slot. The edited officer's own slot is left out, so his stored
    // face is free again once the form holds another.
    return GetOfficerBaseCharm(officer) != 0 && officer != Registry().editedSlot;
}

GenderPicker::~GenderPicker() { Close(); }

void GenderPicker::Start() {
    const Point origin = GameScreenOrigin();
    CreateModal(kGenderId, origin.x + 240, origin.y + 168, 160, 64);
    male_.InitBounds(kMaleButton, 4, 4, 76, 56);
    female_.InitBounds(kFemaleButton, 80, 4, 76, 56);
    male_.label = FormMaleText;
    female_.label = FormFemaleText;
    male_.boxColour = 135;
    female_.boxColour = 136;
    male_.labelColour = female_.labelColour = 15;
    AddChild(&male_);
    AddChild(&female_);
    GameWindow::Open();
}

int GenderPicker::Close() {
    // The destructor calls Close too, so the window itself is closed only while it is open.
    const int closed = (state & PanelOpen) != 0 ? GameWindow::Close() : 0;
    RemoveChild(&male_);
    RemoveChild(&female_);
    return closed;
}

void GenderPicker::PaintContents() { canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 0, 0); }

void GenderPicker::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    if (event.id == kMaleButton || event.id == kFemaleButton) {
        DialogResult.result = event.id == kFemaleButton ? 1 : 0;
        DialogResult.done = 1;
    }
}

int PickGender() {
    GenderPicker picker;
    picker.Start();
    const int result = TakeDialogResult();
    picker.Close();
    return result == 1 ? 1 : 0;
}

FacePicker::~FacePicker() { Close(); }

void FacePicker::Start(bool female, bool cancellable) {
    male = !female;
    allowCancel = cancellable;
    page = 0;
    const Point origin = GameScreenOrigin();
    CreateModal(kFaceId, origin.x + 32, origin.y + 8, 576, 384);
    previous_.InitBounds(kPreviousButton, 4, 4, 40, 20, kIconFrame, kIconFramePressed, kPreviousIcon);
    next_.InitBounds(kNextButton, 44, 4, 40, 20, kIconFrame, kIconFramePressed, kNextIcon);
    AddChild(&previous_);
    AddChild(&next_);
    if (allowCancel) {
        cancel_.InitBounds(kCancelButton, 532, 4, 40, 20, kCancelPicture, kCancelPressed, false);
        AddChild(&cancel_);
    }
    GameWindow::Open();
}

int FacePicker::Close() {
    const int closed = (state & PanelOpen) != 0 ? GameWindow::Close() : 0;
    RemoveChild(&previous_);
    RemoveChild(&next_);
    // Reached even when Start left the cancel button out, so RemoveChild has to accept a panel
    // that was not added.
    RemoveChild(&cancel_);
    return closed;
}

void FacePicker::PaintContents() {
    canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 0, 0);
    canvas.SetDialogText();
    canvas.PutTextAt(216, 4, FormatMessage(kFaceTitle));
    DrawPage();
}

void FacePicker::DrawPage() {
    canvas.Select();
    GameMouse.Hide();
    for (int place = 0; place < kFacesPerPage; ++place) {
        // Place 13 is column 5 of row 1: x = 360, y = 32 + 88 = 120.
        const int x = kCellW * (place % 8), y = kTop + kCellH * (place / 8);
        canvas.FillBackground(x, y, kCellW, kCellH, 9, 5, 0);
        const int face = FacePickerPageFace(!male, page, place);
        // The cell's background is already filled here, so the empty places of the last page lose
        // the faces of the page shown before.
        if (face == 0xFFFF) continue;
        const bool taken = IsFaceTaken(face);
        DrawFace(canvas, x + 4, y + 4, face, taken ? 3 : 1, false);
        if (!taken) continue;
        const int officer = FindOfficerByPerson(face);
        char label[16];
        // The form's face carries the name being edited, as officer may be no real number for it.
        // For other taken faces IsFaceTaken has checked that officer lies in 1..kOfficerCount.
        if (face == FormValues().face) std::snprintf(label, sizeof label, "%s", WorkingNameText());
        else std::snprintf(label, sizeof label, "%-8s", GetOfficerName(officer));
        canvas.SetDialogText();
        canvas.PutTextAt(x + 4, y + 4 + 64, label);
    }
    GameMouse.Show();
}

int FacePicker::OnRightClick(PanelEvent&) { return 1; }

void FacePicker::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    switch (event.id) {
    case kPreviousButton:
        // Adding kFacePickerPages keeps the left side of % from going negative: page 0 gives 4 % 5
        // = 4, the last page.
        page = (page + kFacePickerPages - 1) % kFacePickerPages;
        DrawPage();
        return;
    case kNextButton:
        page = (page + 1) % kFacePickerPages;
        DrawPage();
        return;
    case kCancelButton:
        if (!allowCancel) return;
        DialogResult.result = 0xFFFF;
        DialogResult.done = 1;
        return;
    default: break;
    }
    Point pointer(0, 0);
    GameMouse.Position(pointer);
    const int x = pointer.x - position.x, y = pointer.y - position.y;
    // Integer division rounds toward zero, so without the lower bounds a point just left of the
    // window would count as column 0. Inside them, x = 300, y = 130 gives 4 + 8 * 1 = place 12.
    if (y < kTop || y >= 384 || x < 0 || x >= kCellW * 8) return;
    const int place = x / kCellW + 8 * ((y - kTop) / kCellH);
    const int face = FacePickerPageFace(!male, page, place);
    if (face == 0xFFFF || IsFaceTaken(face)) return;
    DialogResult.result = face;
    DialogResult.done = 1;
}

int PickFace(int female, int cancellable) {
    FadeToBlack();
    // Changed in a copy, so BasePalette256 stays as it is. Colours 0..7 become two thirds of
    // colours 8..15, which lie 24 bytes further on at three bytes a colour: 60 gives 40.
    std::array<uint8_t, kBasePalette256Count * 3> palette = BasePalette256;
    // The dim copies of the face colours show the faces already taken.
    for (int i = 0; i < 8 * 3; ++i) palette[static_cast<size_t>(i)] = static_cast<uint8_t>(palette[static_cast<size_t>(i + 24)] * 2 / 3);
    FacePicker picker;
    picker.Start(female != 0, cancellable != 0);
    FadeInPalette(palette.data(), false);
    const int result = TakeDialogResult();
    FadeToBlack();
    picker.Close();
    ApplySeasonPalette();
    return result == kNoDialogResult ? 0xFFFF : result;
}
