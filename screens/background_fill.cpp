/*
 * Fills the screen or one 16-pixel-high text field with the dialogs' pattern; a field is cleared
 * and printed between two DeferScreenUpdate calls, so both steps fall inside one bracket.
 */
#include "screens/background_fill.h"

#include "ui/screen_canvas.h"

void FillScreenBackground() {
    ScreenCanvas.PaintBackground(0, 0, ScreenCanvas.width, ScreenCanvas.height, kPatternColour, kPatternBackground, 0);
}

void DrawFieldText(Canvas& canvas, int x, int y, int width, const char* format, const FormatArg& value) {
    DeferScreenUpdate(&canvas, 0);
    canvas.PaintBackground(x, y, width, 16, kPatternColour, kPatternBackground, 0);
    canvas.MoveTo(x, y);
    canvas.PrintfFromArgs(format, std::span<const FormatArg>(&value, 1));
    DeferScreenUpdate(&canvas, 1);
}
