// The officers' speech: the timed remark in a speech window, the balloon,
// and the item picture a scene shows.
//
// Declared here:
//   ShowOfficerRemarkAt, ShowOfficerRemark, DrawSpeechBalloon,
//   DrawItemPicture
//
// The least form, until the speech windows are in place: a remark returns
// at once and the balloon and the picture draw nothing.
#pragma once

#include "ui/canvas.h"

// A speech window with the officer's face, name and text, shown for three
// display-time units; x 0xFFFF is the standard place.
void ShowOfficerRemarkAt(int x, int y, int officer, const char* text);
void ShowOfficerRemark(int officer, const char* text);
// A balloon sized to the text, its tail at (x, y) pointing left.
void DrawSpeechBalloon(Canvas& canvas, int x, int y, const char* text);
// Item picture n at (8, 8) of the canvas.
void DrawItemPicture(Canvas& canvas, int n);
