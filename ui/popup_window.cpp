/*
 * Opens, paints and frees the pop-up; Open stores the frame choice that PaintContents later reads,
 * and an unframed window paints nothing there.
 */
#include "ui/popup_window.h"

#include "ui/canvas.h"

void PopupWindow::Open(int x, int y, int w, int h, bool isFramed, int style) {
    framed = isFramed;
    frameStyle = style;
    faceOnLeft = true;
    CreateModal(0, x, y, w, h);
    canvas.SetArea(x, y, w, h);
    canvas.SetDialogText();
    MoveResize(x, y, w, h);
}

void PopupWindow::PaintContents() {
    if (framed) canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, frameStyle, 0);
}

// Bit 0 of flags asks for the delete, so it must stay clear for a window on the stack.
void PopupWindow::DestroyAndFree(int flags) {
    GameWindow::Destroy();
    if ((flags & 1) != 0) delete this;
}
