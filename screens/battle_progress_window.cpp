/*
 * Keeps one window for the whole program; clearing, printing and closing do nothing while it is
 * closed, so callers need not track whether it was opened.
 */
#include "screens/battle_progress_window.h"

#include "baselib/screen.h"
#include "ui/popup_window.h"

namespace {
PopupWindow ProgressWindow;
}

void OpenBattleProgress(int w, int h) {
    int sw = 0, sh = 0;
    GetScreenSize(sw, sh);
    // Dividing by 8 and multiplying again rounds x down: (640 - 300) / 2 gives 170, then 168.
    ProgressWindow.Open((sw - w) / 2 / 8 * 8, (sh - h) / 2, w, h, true, 0);
}

void ClearBattleProgress() {
    if (ProgressWindow.IsOpen()) ProgressWindow.PaintContents();
}

void PrintBattleProgress(int x, int y, int colour, const char* text) {
    if (!ProgressWindow.IsOpen()) return;
    Canvas& c = ProgressWindow.canvas;
    c.SetTextMode(kCanvasTextTransparent);
    c.SetColors(colour, 0);
    c.PrintfAt(x, y, "%s", text);
}

void CloseBattleProgress() {
    if (ProgressWindow.IsOpen()) ProgressWindow.Close();
}
