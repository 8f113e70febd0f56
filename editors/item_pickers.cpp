/*
 * Runs two choosers for the item being edited: one picks its picture, the other marks its
 * abilities. Both read the record from ItemEdit() in Start, paint cells from (8, 32) in the
 * window, and turn a click in the area control back into a cell index, so painting and hit testing
 * must keep the same cell sizes. A picture goes into the record at the click, while abilities
 * collect in the picker's own mask until button 200 stores them.
 */
#include <array>
#include <bit>

#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "editors/edit_window.h"
#include "editors/face_files.h"
#include "editors/item_editor.h"
#include "editors/name_pad.h"
#include "media/input_waits.h"
#include "screens/battle_texts.h"
#include "editors/registry_state.h"
#include "ui/dialog_result.h"
#include "ui/event_still.h"
#include "ui/game_window.h"
#include "ui/message_engine.h"
#include "ui/picture_button.h"

namespace {

constexpr int kPictureId = 572, kSkillId = 573;
constexpr int kPictureClose = 100, kArea = 150;
constexpr int kPictureTitle = 13079, kSkillTitle = 13080;
constexpr uint32_t kClosePicture = 14752, kClosePressed = 15152;
constexpr int kMaxAbilities = 6;

class PicturePicker : public GameWindow {
public:
    ~PicturePicker() override { Close(); }
    void Start();
    int Close() override;
    int OnRightClick(PanelEvent&) override { return 1; }
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;

private:
    int kind_ = 0, columns_ = 1, rows_ = 1;
    PictureButton close_;
    Control area_;
};

void PicturePicker::Start() {
    kind_ = ItemEdit().record.kind;
    columns_ = PicturePickerColumns(kind_);
    // Rounds up so that a part-filled last row gets its space: 10 pictures in 4 columns give (10 +
    // 3) / 4 = 3 rows.
    rows_ = (ItemPictureCount(kind_) + columns_ - 1) / columns_;
    const Point at = PlaceEditorWindow(EditorPlace{}, 80 * columns_ + 16, 80 * rows_ + 40);
    CreateModal(kPictureId, at.x, at.y, 80 * columns_ + 16, 80 * rows_ + 40);
    close_.InitBounds(kPictureClose, 80 * columns_ - 32, 8, 40, 20, kClosePicture, kClosePressed, false);
    area_.InitBounds(kArea, 8, 32, 80 * columns_, 80 * rows_);
    AddChild(&close_);
    AddChild(&area_);
    GameWindow::Open();
}

int PicturePicker::Close() {
    // The run function and the destructor both call Close, so the base Close is limited to an open
    // panel; otherwise 0 is returned.
    const int closed = (state & PanelOpen) != 0 ? GameWindow::Close() : 0;
    RemoveChild(&close_);
    RemoveChild(&area_);
    return closed;
}

void PicturePicker::PaintContents() {
    canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 0, 0);
    canvas.SetColor(15);
    canvas.SetTextMode(kCanvasTextTransparent);
    canvas.PutTextAt(8, 10, FormatMessage(kPictureTitle));
    const uint8_t* pictures = ItemPictureLists(kind_);
    for (int i = 0; i < ItemPictureCount(kind_); ++i)
        DrawItemPictureAt(canvas, 8 + 80 * (i % columns_), 32 + 80 * (i / columns_), pictures[i]);
}

void PicturePicker::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    if (event.id == kPictureClose) {
        EndDialogWith(0);
        return;
    }
    if (event.id != kArea) return;
    // The pointer is read after this wait, so the place where the button is let go decides the
    // cell.
    WaitButtonsReleased();
    Point pointer(0, 0);
    GameMouse.Position(pointer);
    const int x = pointer.x - position.x - 8, y = pointer.y - position.y - 32;
    if (x < 0 || y < 0) return;
    const int cell = (y / 80) * columns_ + x / 80;
    // The last row may have empty places: with 10 pictures in 4 columns, row 2, column 2 is cell 2
    // * 4 + 2 = 10 and is ignored.
    if (cell >= ItemPictureCount(kind_)) return;
    ItemEdit().record.picture = ItemPictureLists(kind_)[cell];
    EndDialogWith(1);
}

class SkillPicker : public DataEditWindow {
public:
    ~SkillPicker() override { Close(); }
    void Start();
    int Close() override;
    int OnRightClick(PanelEvent&) override { return 1; }
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;

    // Bit i stands for skill i. It is a working copy, so leaving without button 200 keeps the
    // record's abilities.
    uint32_t mask = 0;

private:
    void DrawCell(int i);
    Control grid_;
};

void SkillPicker::Start() {
    mask = ItemEdit().record.abilities;
    CreateAt(ItemEdit().skillPlace, kSkillId, 336, 168, 248);
    grid_.InitBounds(kArea, 8, 32, 320, 128);
    AddChild(&grid_);
    GameWindow::Open();
}

int SkillPicker::Close() {
    const int closed = CloseFrame();
    RemoveChild(&grid_);
    return closed;
}

void SkillPicker::PaintContents() {
    canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 0, 0);
    canvas.SetColor(15);
    canvas.SetTextMode(kCanvasTextTransparent);
    canvas.PutTextAt(8, 10, FormatMessage(kSkillTitle));
    DrawGridLines(canvas, 9, 5, 8, 32, 40, 32, 15);
    for (int i = 0; i < kSkillCount; ++i) DrawCell(i);
}

void SkillPicker::DrawCell(int i) {
    const int x = 8 + 40 * (i % 8), y = 32 + 32 * (i / 8);
    const bool chosen = ((mask >> i) & 1) != 0;
    canvas.Select();
    GameMouse.Hide();
    // The fill starts one pixel in and is 39 by 31, which spares the grid lines of the 40 by 32
    // cell, so a click can redraw its cell alone.
    if (chosen) canvas.FillRect(x + 1, y + 1, 39, 31, 13);
    else canvas.FillBackground(x + 1, y + 1, 39, 31, 9, 5, 0);
    canvas.SetColor(chosen ? 15 : 10);
    canvas.SetTextMode(kCanvasTextTransparent);
    canvas.PutTextAt(x + 4, y + 8, SkillNames[i]);
    GameMouse.Show();
}

void SkillPicker::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    if (event.id == 200) {
        ItemEdit().record.abilities = mask;
        EndOnButtons(event);
        return;
    }
    if (EndOnButtons(event)) return;
    if (event.id != kArea) {
        DragAndRemember(event);
        return;
    }
    WaitButtonsReleased();
    Point pointer(0, 0);
    GameMouse.Position(pointer);
    const int x = pointer.x - position.x - 8, y = pointer.y - position.y - 32;
    // These limits keep cell within 0..31, as (127 / 32) * 8 + 319 / 40 = 31, so the shift fits
    // the 32-bit mask.
    if (x < 0 || y < 0 || x >= 320 || y >= 128) return;
    const int cell = (y / 32) * 8 + x / 40;
    const uint32_t bit = 1u << cell;
    // A seventh skill is refused, but a marked one can still be taken off at the limit.
    if ((mask & bit) == 0 && std::popcount(mask) >= kMaxAbilities) return;
    mask ^= bit;
    DrawCell(cell);
}

}  // namespace

void RunPicturePicker() {
    PicturePicker picker;
    picker.Start();
    // The result is not looked at: OnEvent has already written a chosen picture into the record.
    TakeDialogResult();
    picker.Close();
}

void RunSkillPicker() {
    SkillPicker picker;
    picker.Start();
    TakeDialogResult();
    picker.Close();
}
