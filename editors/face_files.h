// The faces the officer editor works on: the face selection over every face
// the game owns, the hand-over slot between it and the face painter, the
// extra-face file and the writing of an officer's edited face.
//
// Declared here:
//   FaceWorkSlot, FaceWorkSlotFilled, kSelectableFaces, kExtraFaceFirst,
//   kFaceSelectPages, SelectFace, ReadSelectableFace, ReadExtraFace,
//   WriteEditedFace, FaceSelectPlace, DrawGridLines, FacePainterSettings,
//   PainterSettings, PaintFace, GetFacePixel, SetFacePixel
//
// Faces 0..782 are the built-in faces of "A:KAODATA.Q7", faces 783..1164
// those of "A:KAOEX.Q7" (face n at byte 1920 (n - 783)); an officer's own
// face is record (his person number) of "A:KAODATAP.Q7", which is replaced
// whole when a face is written: a crash or a full disk leaves the old file.
#pragma once

#include <cstdint>

#include "editors/data_editor.h"
#include "ui/face_cache.h"

struct Canvas;

constexpr int kSelectableFaces = 1165;
constexpr int kExtraFaceFirst = 783;
constexpr int kFaceSelectPages = (kSelectableFaces + 31) / 32;

// The face being edited, handed between the selection and the painter.
extern uint8_t FaceWorkSlot[FaceRecordSize];
// Cleared each time the officer editor opens, so that the painter starts
// from the officer's present face.
extern bool FaceWorkSlotFilled;

// The selection screen; a chosen face goes into FaceWorkSlot. Always 1.
int SelectFace(int officer);
// Face n (0..1164) into the face buffer; false (buffer blank) when its
// file does not hold it whole.
bool ReadSelectableFace(int n);
bool ReadExtraFace(int n);
// Writes the face as the officer's edited face. False, with a notice and
// the file as it was, when the file is missing, too short to hold his
// record, or cannot be replaced.
bool WriteEditedFace(int officer, const uint8_t* face);

// Where the selection window was last dragged during the run.
extern EditorPlace FaceSelectPlace;

// columns vertical lines at x + k dx from y to y + dy (rows - 1) and rows
// horizontal lines at y + k dy from x to x + dx (columns - 1).
void DrawGridLines(Canvas& canvas, int columns, int rows, int x, int y, int dx, int dy, int colour);

// The face painter's settings, kept for the run.
struct FacePainterSettings {
    int view = 0;     // 0 four times (the whole face), 1 eight times (a 32 x 40 part)
    int pattern = 0;  // 0 plain, 1 and 2 the two tiles
    int pen = 0;      // the pen's radius 0..4
    int mode = 0;     // 0 paints the colours, 1 paints back the present face
    int left = 0, right = 0;
    Point origin{0, 0};  // the eight-times view's part, in face pixels
    EditorPlace place;
};
FacePainterSettings& PainterSettings();

// The painter for the officer: 0 when it hands the face to the selection,
// 1 when it ended by OK (the face written) or by its close button.
int PaintFace(int officer);

// One pixel (colour 0..7) of a 64 x 80 three-plane face.
int GetFacePixel(const uint8_t* face, int x, int y);
void SetFacePixel(uint8_t* face, int x, int y, int colour);
