#include "ui/screen_canvas.h"

#include "baselib/screen.h"

Canvas ScreenCanvas;

void FitScreenCanvasToScreen() {
    int w = 0, h = 0;
    GetScreenSize(w, h);
    ScreenCanvas.SetArea(0, 0, w / 16 * 16, h / 16 * 16);
}
