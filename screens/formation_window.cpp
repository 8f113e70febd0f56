/*
 * Shows the battle formations in a modal window and lets one be picked for an officer or merely
 * viewed for a ruler. Create fixes the mode, places the buttons and loads the chart's backdrop;
 * the caller then waits on DialogResult until a handler calls EndWait, and closes the window. A
 * click on a formation goes through OnEvent to ShowFormation, which redraws the texts and the
 * chart. In officer mode that click writes the choice to the officer at once, so leaving by cancel
 * has to write the old one back. PackMem holds the backdrop for as long as the window is open.
 */
#include "screens/formation_window.h"

#include <algorithm>

#include "baselib/file.h"
#include "baselib/named_blocks.h"
#include "baselib/panel_manager.h"
#include "baselib/screen.h"
#include "data/formation_services.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "media/input_waits.h"
#include "media/scaled_sine.h"
#include "screens/battle_texts.h"
#include "screens/map_picker.h"
#include "screens/ruler_window.h"
#include "ui/dialog_result.h"
#include "ui/message_engine.h"

Point FormationWindowPosition{0xFFFF, 0xFFFF};

namespace {

constexpr int kOkId = 512, kCancelId = 513, kFirstFormationId = 256;
constexpr int kFirstDescription = 14027;
constexpr int kChartX = 8, kChartY = 96, kChartW = 160, kChartH = 128;
constexpr Point kChartCentre{88, 160};
constexpr int kChartRadius = 48;
constexpr const char* kChooseText = "\x90\x77\x8C\x60\x82\xF0\x8C\x88\x92\xE8\x82\xB5\x82\xC4\x89\xBA\x82\xB3\x82\xA2";  // 陣形を決定して下さい
constexpr const char* kShapeLabel = "\x8C\x5E";  // 型
constexpr const char* kGroundNames[3] = {
    "\x95\xBD\x92\x6E",  // 平地
    "\x8E\x52\x8A\x78",  // 山岳
    "\x90\x85\x8F\xE3",  // 水上
};

// The service tables hold function pointers that may be unset; a missing name function gives an
// empty text instead of a call through null.
const char* NameOf(const char* (*name)(int), int formation) { return name != nullptr ? name(formation) : ""; }

// Asked both before loading and before drawing, so a PackMem that is unallocated or too small
// leaves out the picture while the rest of the window works. The size is 160 * 128 pixels at four
// bits each, 10240 bytes.
bool HasPictureRoom() { return PackMem.IsAllocated() && PackMem.size >= kFormationPictureBytes; }

// The chart's backdrop into PackMem; what cannot be read stays blank.
void ReadFormationPicture() {
    if (!HasPictureRoom()) return;
    // Clearing comes before the open, so that a missing file or a failed seek shows an empty
    // backdrop and not whatever PackMem held before.
    std::fill(PackMem.pointer, PackMem.pointer + kFormationPictureBytes, 0);
    FileObject file;
    if (OpenDataFile(file, "A:MAPANM.Q7", FileOpenRead) != 1) return;
    // The read happens only if the seek landed exactly on the offset; the file is closed either
    // way.
    if (SeekFile(file.handle, kFormationPictureOffset, SeekFromStart) == kFormationPictureOffset)
        ReadFileBytes(file.handle, PackMem.pointer, kFormationPictureBytes);
    CloseFile(file.handle);
}

}  // namespace

// Formations without a strengthening weapon give 0xFFFF, which callers must test before using the
// result as a weapon kind.
int FormationWeaponKind(int formation) {
    switch (formation) {
    case 1: return 4;
    case 2: return 3;
    case 7: return 1;
    case 9: return 2;
    case 10: return 6;
    case 12: return 5;
    default: return 0xFFFF;
    }
}

// In officer mode the ruler field is only the placeholder 255, so the ruler is looked up from the
// officer on each call.
int FormationChooser::WeaponRuler() const { return InOfficerMode() ? GetOfficerRuler(officer) : ruler; }

void FormationChooser::Create(int o, int r) {
    officer = o;
    ruler = r;
    kind = InfoOfficerWindow;
    if (InOfficerMode()) formationAtOpening = GetOfficerFormation(officer);
    // An officer whose stored formation lies outside 1..12 is shown formation 1, but
    // formationAtOpening keeps the stored value, so cancelling still restores it.
    shownFormation = InOfficerMode() && formationAtOpening >= 1 && formationAtOpening <= kFormationButtons
                         ? formationAtOpening
                         : 1;
    Point at = FormationWindowPosition;
    if (at.x == 0xFFFF) {
        int w = 0, h = 0;
        GetScreenSize(w, h);
        // Dividing by 16 and multiplying by 8 centres the window with x on a multiple of 8: a
        // screen 640 wide gives 328 / 16 * 8 = 160, where the plain half would be 164.
        at = Point((w - kWidth) / 16 * 8, (h - kHeight) / 2);
    }
    CreateModal(0, at.x, at.y, kWidth, kHeight);
    okButton.InitBounds(kOkId, 224, 8, 40, 20, 13952, 14352, false);
    cancelButton.InitBounds(kCancelId, 264, 8, 40, 20, 14752, 15152, false);
    // For a ruler there is nothing to confirm, so the button is hidden. It is still added as a
    // child, which lets Close remove the same set in both modes.
    if (!InOfficerMode()) okButton.state &= ~PushButtonVisible;
    AddChild(&okButton);
    AddChild(&cancelButton);
    const FormationServices& services = GetFormationServices();
    for (int i = 0; i < kFormationButtons; ++i) {
        ToggleTextButton& b = formationButtons[i];
        // Four buttons to a row: i = 5 (formation 6) has id 261 and stands at x 1 * 40 + 8 = 48, y
        // 1 * 20 + 32 = 52.
        b.InitBounds(kFirstFormationId + i, (i % 4) * 40 + 8, (i / 4) * 20 + 32, 40, 20);
        b.label = NameOf(GetBattleTexts().formationName, i + 1);
        b.boxColour = 9;
        b.labelColour = 0x0A0F;
        // An officer can only press formations he knows; without a knows service, none. In ruler
        // mode all twelve are enabled.
        b.enabled = !InOfficerMode() || (services.knows != nullptr && services.knows(officer, i + 1) != 0);
        // When formation 1 is shown only as the fallback for an officer, its button stays up,
        // since he has not chosen it.
        if (i + 1 == shownFormation && (!InOfficerMode() || formationAtOpening == shownFormation))
            b.state |= PushButtonPressed;
        AddChild(&b);
    }
    partsAdded_ = true;
    ReadFormationPicture();
    Open();
}

// Runs twice in normal use, once from the caller and once from the destructor; partsAdded_ makes
// sure the buttons are removed only the first time, and not at all if Create never ran.
int FormationChooser::Close() {
    const int closed = GameWindow::Close();
    if (partsAdded_) {
        RemoveChild(&okButton);
        RemoveChild(&cancelButton);
        for (ToggleTextButton& b : formationButtons) RemoveChild(&b);
        partsAdded_ = false;
    }
    return closed;
}

// Undoes every click since the window opened, because formationAtOpening is not touched after
// Create. In ruler mode nothing was written, so there is nothing to undo.
void FormationChooser::RestoreFormation() {
    if (InOfficerMode()) SetOfficerFormation(officer, formationAtOpening);
}

int FormationChooser::OnLeftClick(PanelEvent& event) { return OnLeftClickClosingBeside(event); }

int FormationChooser::OnRightClick(PanelEvent&) {
    RestoreFormation();
    EndWait();
    return 1;
}

void FormationChooser::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    const int button = event.id - kFirstFormationId;
    if (button >= 0 && button < kFormationButtons) {
        // shownFormation counts from 1 and the buttons from 0. It must still hold the former
        // choice here, as it tells which button to release.
        ToggleTextButton& before = formationButtons[shownFormation - 1];
        ToggleTextButton& now = formationButtons[button];
        // Release first, then press: if the shown formation is clicked again, both names refer to
        // one button, and the other order would leave it up.
        before.state &= ~PushButtonPressed;
        now.state |= PushButtonPressed;
        shownFormation = button + 1;
        if (InOfficerMode()) SetOfficerFormation(officer, shownFormation);
        canvas.Select();
        before.Draw();
        now.Draw();
        ShowFormation(shownFormation);
        return;
    }
    if (event.id == kOkId) {
        // OK writes nothing, as the officer already has the formation last clicked.
        EndWait();
    } else if (event.id == kCancelId) {
        RestoreFormation();
        EndWait();
    } else if (event.id == id) {
        // The window's own id means its bare surface was clicked. The corner is stored after the
        // drag, and the next Create opens there.
        DragWithMouse();
        FormationWindowPosition = position;
    }
}

void FormationChooser::PaintContents() {
    Canvas& c = canvas;
    c.FillFramed(0, 0, rect.w, rect.h, 9, 5, 2, 0);
    c.SetColor(15);
    c.SetTextMode(kCanvasTextTransparent);
    if (InOfficerMode()) c.PutTextAt(8, 12, kChooseText);
    c.PutTextAt(280, 32, kShapeLabel);
    ShowFormation(shownFormation);
}

void FormationChooser::ClearField(int x, int y, int w, int h) { canvas.FillBackground(x, y, w, h, 9, 5, 0); }

// Draws the backdrop first, which also wipes the outline of the formation shown before, then joins
// the six values into a closed outline around the chart's centre.
void FormationChooser::DrawChart(int f) {
    Canvas& c = canvas;
    if (HasPictureRoom())
        c.PutImage4Plane(kChartX, kChartY, kChartW, kChartH, RasterCopy, PackMem.pointer);
    const FormationChartAxis* axes = GetFormationServices().chartAxes;
    if (axes == nullptr) return;
    Point points[6];
    for (int i = 0; i < 6; ++i) {
        const int v = FormationValue(axes[i].value, f, WeaponRuler());
        // Each axis scales its value by its own full mark, so differing ranges share the radius of
        // 48. The axes are 60 degrees apart, starting at -90: -90, -30, 30, 90, 150, 210.
        const Point offset = PolarOffset(v * (kChartRadius / axes[i].full), -90 + 60 * i);
        points[i] = Point(kChartCentre.x + offset.x, kChartCentre.y + offset.y);
    }
    for (int i = 0; i < 6; ++i) {
        // (i + 5) % 6 is the point before i; for i = 0 it is point 5, which closes the outline.
        const Point& from = points[(i + 5) % 6];
        c.DrawLine(from.x, from.y, points[i].x, points[i].y, 15);
    }
}

// Redraws only what depends on the formation, so it serves both the first paint and each click.
// Every text field is cleared before printing, because transparent text would otherwise mix with
// the old one.
void FormationChooser::ShowFormation(int f) {
    Canvas& c = canvas;
    c.Select();
    c.SetColor(15);
    c.SetTextMode(kCanvasTextTransparent);
    c.SetLineHeight(20);
    const FormationServices& services = GetFormationServices();
    const int weapon = FormationWeaponKind(f);
    ClearField(176, 52, 64, 16);
    // The 0xFFFF test stands first so that RulerHasWeapon and WeaponName are never asked about a
    // weapon that does not exist.
    c.PrintfAt(176, 52, "%-8s", weapon != 0xFFFF && RulerHasWeapon(WeaponRuler(), weapon) ? WeaponName(weapon) : "");
    ClearField(176, 32, 64, 16);
    c.PrintfAt(176, 32, "%-8s", NameOf(GetBattleTexts().formationFullName, f));
    ClearField(248, 32, 32, 16);
    // Without the service the ground counts as class 0; a class outside 0..2 prints nothing, which
    // keeps the index inside kGroundNames.
    const int ground = services.terrainClass != nullptr ? services.terrainClass(f) : 0;
    c.PrintfAt(248, 32, "%s", ground >= 0 && ground <= 2 ? kGroundNames[ground] : "");
    ClearField(176, 72, 128, 156);
    // The description is printed as it stands: it is no format.
    c.PutTextAt(176, 72, FormatMessage(kFirstDescription + f - 1));
    // The chart covers y 96 to 223 and both numbers below lie within it, so they have to be
    // printed after the backdrop.
    DrawChart(f);
    c.PrintfAt(96, 96, "%2u", services.mobility != nullptr ? services.mobility(f) : 0);
    c.PrintfAt(96, 208, "%2u", FormationValue(services.range, f, WeaponRuler()));
}

void ShowOfficerFormations(int officer) {
    if (officer == 0xFFFF) return;
    FormationChooser window;
    window.Create(officer, 255);
    WaitDialogResult();
    window.Close();
    // Resets the finished mark so that a wait by the caller does not end at once on this window's
    // result.
    DialogResult.done = 0;
}

void ShowFormationChooser(int ruler) {
    if (ruler == 255) return;
    FormationChooser window;
    window.Create(0xFFFF, ruler);
    WaitDialogResult();
    window.Close();
    DialogResult.done = 0;
    // The information menu goes on waiting after this window, so the result is cleared as well and
    // the mouse buttons must be up before control returns.
    DialogResult.result = kNoDialogResult;
    WaitButtonsReleased();
}

void RegisterFormationWindow() { SetFormationChooser(ShowFormationChooser); }
