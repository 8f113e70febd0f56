// The season's background pattern over the whole screen, and the fields of
// the information windows and editors: a number or name printed over its
// field cleared to the pattern.
//
// Declared here:
//   FillScreenBackground, DrawFieldText, kPatternColour, kPatternBackground
#pragma once

#include "baselib/formatter.h"
#include "ui/canvas.h"

// The dialogs' pattern colour on their background colour.
constexpr int kPatternColour = 9;
constexpr int kPatternBackground = 5;

// Fills the screen canvas's area.
void FillScreenBackground();
// Clears x, y, width x 16 to the pattern and prints the format with the
// value at (x, y).
void DrawFieldText(Canvas& canvas, int x, int y, int width, const char* format, const FormatArg& value);
