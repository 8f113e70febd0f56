// Where the screens draw an officer's face and a speech balloon. The face
// and speech windows (the face cache over the face file) register their
// drawers at start-up; until then a face is its empty frame and a balloon
// a plain framed box with the words.
//
// Declared here:
//   DrawOfficerFace, DrawSpeechBalloon, SetOfficerFaceDrawer, SetSpeechBalloonDrawer
#pragma once

struct Canvas;

// The 64 x 80 face of an officer with its top-left at (x, y), in its frame.
void DrawOfficerFace(Canvas& canvas, int x, int y, int officer);
// The words (Shift-JIS) in a balloon whose top-left is at (x, y), up to
// 248 x 72 pixels.
void DrawSpeechBalloon(Canvas& canvas, int x, int y, const char* words);

void SetOfficerFaceDrawer(void (*draw)(Canvas& canvas, int x, int y, int officer));
void SetSpeechBalloonDrawer(void (*draw)(Canvas& canvas, int x, int y, const char* words));
