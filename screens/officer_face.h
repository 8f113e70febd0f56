// Where the screens draw an officer's face. The face cache over the face
// file registers its drawer at start-up; until then a face is its empty
// frame.
//
// Declared here:
//   DrawOfficerFace, SetOfficerFaceDrawer
#pragma once

struct Canvas;

// The 64 x 80 face of an officer with its top-left at (x, y), in its frame.
void DrawOfficerFace(Canvas& canvas, int x, int y, int officer);

void SetOfficerFaceDrawer(void (*draw)(Canvas& canvas, int x, int y, int officer));
