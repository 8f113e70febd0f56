/*
 * Fills the computed battle's progress callbacks with functions that share one popup window, which
 * must be opened before clearing or printing has any effect.
 */
#include "shell/computed_battle_window.h"

#include "baselib/screen.h"
#include "battle/computed_battle.h"
#include "media/frame_pacing.h"
#include "ui/message_box.h"
#include "ui/popup_window.h"

namespace {

PopupWindow ProgressWindow;
constexpr int kNoSound = 0xFFFF;
constexpr int kCentred = 0xFFFF;

void OpenProgress(int w, int h) {
    int sw = 0, sh = 0;
    GetScreenSize(sw, sh);
    // The left edge is rounded down to a multiple of 8: on a 640-wide screen, a width of 300 gives
    // 170, then 168.
    ProgressWindow.Open((sw - w) / 2 / 8 * 8, (sh - h) / 2, w, h, true, 0);
}

void ClearProgress() {
    if (ProgressWindow.IsOpen()) ProgressWindow.PaintContents();
}

void PrintProgress(int x, int y, int colour, const char* text) {
    if (!ProgressWindow.IsOpen()) return;
    Canvas& c = ProgressWindow.canvas;
    c.SetTextMode(kCanvasTextTransparent);
    c.SetColors(colour, 0);
    // Passing the text through "%s" keeps a percent sign in it from being read as a format.
    c.PrintfAt(x, y, "%s", text);
}

void WaitProgress(int units) { WaitDisplayTime(units); }

void ShowResult(const char* text) { ShowTimedMessage(text, kNoSound, 2, kCentred); }

void CloseProgress() {
    if (ProgressWindow.IsOpen()) ProgressWindow.Close();
}

}  // namespace

// Overwrites all six callbacks in the shared view, so whichever registration runs last takes
// effect.
void UseComputedBattleWindow() {
    ProgressView& view = GetProgressView();
    view.open = OpenProgress;
    view.clear = ClearProgress;
    view.print = PrintProgress;
    view.wait = WaitProgress;
    view.showResult = ShowResult;
    view.close = CloseProgress;
}
