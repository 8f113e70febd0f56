#include "ui/popup_window.h"

#include "baselib/draw.h"

PopupWindow::PopupWindow() { canvas.Init(); }

PopupWindow::~PopupWindow() {
    if (open_) Close();
}

void PopupWindow::Open(int x, int y, int w, int h, bool isFramed, int style) {
    framed = isFramed;
    frameStyle = style;
    faceLeft = true;
    canvas.SetArea(x, y, w, h);
    open_ = true;
}

void PopupWindow::Close() { open_ = false; }

void PopupWindow::OpenOfficerSpeechAt(int x, int y, int, const char*, bool left) {
    if (x == 0xFFFF) {
        const Rect screen = FullScreenRect();
        x = (screen.w - 368) / 2 / 8 * 8;
        y = (screen.h - 16) / 2 / 8 * 8;
    }
    Open(x, y, 368, 128, true, 4);
    faceLeft = left;
}

void PopupWindow::OpenOfficerSpeech(int officer, const char* text, bool left) {
    OpenOfficerSpeechAt(0xFFFF, 0xFFFF, officer, text, left);
}

Point PopupWindow::ShowEventPicture(PopupWindow& window, int n) {
    const int w = n < 27 ? 240 : 248;
    window.Open(0, 0, w, w - 80, false, 0);
    return Point(0, 0);
}
