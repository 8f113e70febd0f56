/*
 * Supplies the frame shared by the editor windows: CreateAt builds it, EndOnButtons and
 * OnRightClick end the dialog with a result, and CloseFrame takes it down. Only result 1, from OK,
 * lets the caller apply its copy.
 */
#include "editors/edit_window.h"

#include "baselib/panel_manager.h"
#include "editors/registry_state.h"
#include "ui/dialog_result.h"

namespace {

constexpr int kOkButton = 200, kCloseButton = 201;
constexpr uint32_t kOkPicture = 13952, kOkPressed = 14352, kClosePicture = 14752, kClosePressed = 15152;

}  // namespace

int DataEditWindow::OnRightClick(PanelEvent&) {
    EndDialogWith(0);
    return 1;
}

void DataEditWindow::CreateAt(EditorPlace& place, int windowId, int w, int h, int okX) {
    // The address is kept so that a later drag can update the caller's record, which must outlive
    // the window.
    place_ = &place;
    const Point at = PlaceEditorWindow(place, w, h);
    CreateModal(windowId, at.x, at.y, w, h);
    ok_.InitBounds(kOkButton, okX, 8, 40, 20, kOkPicture, kOkPressed, false);
    close_.InitBounds(kCloseButton, okX + 40, 8, 40, 20, kClosePicture, kClosePressed, false);
    AddChild(&ok_);
    AddChild(&close_);
}

int DataEditWindow::CloseFrame() {
    // Close runs from RunEditWindow and again from a destructor; this test skips the second
    // closing.
    const int closed = (state & PanelOpen) != 0 ? GameWindow::Close() : 0;
    RemoveChild(&ok_);
    RemoveChild(&close_);
    return closed;
}

bool DataEditWindow::EndOnButtons(const PanelEvent& event) {
    if (event.id != kOkButton && event.id != kCloseButton) return false;
    EndDialogWith(event.id == kOkButton ? 1 : 0);
    return true;
}

void DataEditWindow::DragAndRemember(const PanelEvent& event) {
    if (event.id != id || DragWithMouse() == 0 || place_ == nullptr) return;
    place_->set = true;
    place_->at = position;
}
