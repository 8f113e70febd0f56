#include "screens/officer_face.h"

#include "ui/canvas.h"

namespace {

void (*FaceDrawer)(Canvas&, int, int, int) = nullptr;
void (*BalloonDrawer)(Canvas&, int, int, const char*) = nullptr;

}  // namespace

void SetOfficerFaceDrawer(void (*draw)(Canvas&, int, int, int)) { FaceDrawer = draw; }
void SetSpeechBalloonDrawer(void (*draw)(Canvas&, int, int, const char*)) { BalloonDrawer = draw; }

void DrawOfficerFace(Canvas& canvas, int x, int y, int officer) {
    if (FaceDrawer != nullptr) {
        FaceDrawer(canvas, x, y, officer);
        return;
    }
    canvas.FillRect(x, y, 64, 80, 0);
    canvas.DrawStateFrame(x - 4, y - 4);
}

void DrawSpeechBalloon(Canvas& canvas, int x, int y, const char* words) {
    if (BalloonDrawer != nullptr) {
        BalloonDrawer(canvas, x, y, words);
        return;
    }
    // A white balloon with a tail towards the face on its left.
    canvas.FillRect(x + 8, y - 20, 232, 64, 15);
    canvas.DrawFrame(x + 8, y - 20, 232, 64, 0);
    for (int i = 0; i < 8; ++i)
        canvas.DrawLine(x + i, y + 4 + i / 2, x + 8, y + 4 + i / 2, 15);
    canvas.SetTextMode(kCanvasTextTransparent);
    canvas.SetColor(0);
    canvas.SetLineHeight(20);
    canvas.PutTextAt(x + 20, y - 12, words);
}
