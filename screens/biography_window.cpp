/*
 * Shows one officer's biography in a modal window and waits until the player dismisses it.
 * ShowBiography drives the whole course: Create, the wait, Close. A click on the button, or one
 * the base window does not take, ends the wait.
 */
#include "screens/biography_window.h"

#include "baselib/panel_manager.h"
#include "data/officer_table.h"
#include "screens/info_window_texts.h"
#include "ui/dialog_result.h"
#include "ui/message_engine.h"

namespace {

constexpr int kCloseId = 256;
constexpr int kRealPersons = 500;

}  // namespace

int BiographyMessage(int person) {
    if (person < 0 || person >= kRealPersons) return 0;
    // Fifty persons share each group of a thousand: person 120 gives 1000 * (2 + 1) + 20 = 3020,
    // and person 499 gives 10049.
    return 1000 * (person / 50 + 1) + person % 50;
}

void BiographyWindow::Create(int o) {
    officer = o;
    kind = InfoBiographyWindow;
    const Point at = Place(kWidth, kHeight);
    CreateModal(0, at.x, at.y, kWidth, kHeight);
    AddCloseButton(closeButton, kCloseId, 292);
    Open();
}

// ShowBiography closes the window and the destructor then does so again, so every step here must
// bear being repeated.
int BiographyWindow::Close() {
    const int closed = GameWindow::Close();
    RemoveChild(&closeButton);
    return closed;
}

int BiographyWindow::OnLeftClick(PanelEvent& event) {
    const int taken = GameWindow::OnLeftClick(event);
    if (taken == 0) EndWait();
    return taken;
}

void BiographyWindow::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    // A click on the window's own area drags it instead of ending the wait.
    if (event.id == kCloseId)
        EndWait();
    else if (event.id == id)
        DragAndRemember();
}

void BiographyWindow::PaintContents() {
    Canvas& c = canvas;
    c.SetColor(15);
    c.SetTextMode(kCanvasTextTransparent);
    c.FillFramed(0, 0, rect.w, rect.h, 9, 5, 2, 0);
    c.PutTextAt(104, 12, BiographyTitle);
    c.PrintfAt(32, 36, "%-8s %-12s", GetOfficerName(officer), GetOfficerReading(officer));
    const int message = BiographyMessage(GetOfficerPerson(officer));
    // The text is printed as it stands: a biography is no format.
    if (message != 0) c.PutTextAt(16, 60, FormatMessage(message));
}

void ShowBiography(int officer) {
    BiographyWindow window;
    window.Create(officer);
    WaitDialogResult();
    window.Close();
    DialogResult.done = 0;
}
