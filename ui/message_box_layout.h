// Where a message box goes and how large it is: sized to its text (8
// pixels a byte, 20 a line), kept on the screen, its one or two buttons
// centred under the text.
//
// Declared here:
//   MessageBoxKind, MessageBoxLayout, LayOutMessageBox, CentredMessageBoxPlace,
//   QuestionBoxPlace, kMessageBoxButtonW, kMessageBoxButtonH
#pragma once

#include "baselib/geometry.h"

// 0: a question (buttons "可" above "否"), 1: information (one button
// "確認"), 2: shown for a time, no button.
enum MessageBoxKind : int { kQuestionBox = 0, kInformationBox = 1, kTimedBox = 2 };

constexpr int kMessageBoxButtonW = 128;
constexpr int kMessageBoxButtonH = 20;

struct MessageBoxLayout {
    Rect box;         // on the screen
    int buttonX = 0;  // both buttons, in the box
    int firstY = 0, secondY = 0;
    bool firstShown = false, secondShown = false;
};

// The box of a text whose widest line has 'widest' bytes in 'lines' lines,
// asked at (x, y) on a screen of the size: width max(8 widest + 32, 160);
// height 20 lines + 76 (question), + 52 (information) or + 32 (timed); moved
// back inside the right and bottom edges, then its x rounded down to an
// 8-pixel column and neither coordinate below 0.
MessageBoxLayout LayOutMessageBox(int x, int y, int widest, int lines, int kind, int screenWidth,
                                  int screenHeight);
// The place of a box opened centred: x centred on an 8-pixel column; y
// centred for a y of 0xFFFF, else y.
Point CentredMessageBoxPlace(int y, int widest, int lines, int kind, int screenWidth, int screenHeight);
// The place of a question asked with the pointer at (px, py): its first
// button comes under the pointer.
Point QuestionBoxPlace(int px, int py, int widest, int lines);
