// Speech balloons: a white rounded body sized to its text with a tail
// pointing left or right at the speaker, and the text printed in it.
//
// Declared here:
//   BalloonBodyHeight, BalloonBodyTop, DrawBalloonBody, DrawBalloonLeft,
//   DrawBalloonRight, DrawSpeechBalloon, DrawSpeechBalloonRight
//
// One and two lines make a body of the same height; from three lines on
// the body grows upwards, so the tail stays where it was asked.
#pragma once

struct Canvas;

// The body's height for the lines of text (without its 8-pixel bottom
// edge), and where its top goes for a balloon asked at y.
int BalloonBodyHeight(int lines);
int BalloonBodyTop(int y, int lines);

// The empty body at x, columns x 8 wide inside its rounded sides; the
// canvas's text is then set for the balloon: cursor inside the body, its
// left margin there, colour 8 on 15, 20 pixels a line.
void DrawBalloonBody(Canvas& canvas, int x, int y, int columns, int lines);
// The body with its tail at (x, y + 20) pointing left / ending at x on the
// right.
void DrawBalloonLeft(Canvas& canvas, int x, int y, int columns, int lines);
void DrawBalloonRight(Canvas& canvas, int x, int y, int columns, int lines);
// A balloon sized to the text (its widest line and its lines) with its tail
// at x, y, and the text in it.
void DrawSpeechBalloon(Canvas& canvas, int x, int y, const char* text);
void DrawSpeechBalloonRight(Canvas& canvas, int x, int y, const char* text);
