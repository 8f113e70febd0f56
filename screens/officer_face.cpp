/*
 * Passes each face on to one replaceable drawer; while that is null, it fills the box and frames
 * it from 4 pixels outside.
 */
#include "screens/officer_face.h"

#include "ui/canvas.h"

namespace {

void (*FaceDrawer)(Canvas&, int, int, int) = nullptr;

}  // namespace

void SetOfficerFaceDrawer(void (*draw)(Canvas&, int, int, int)) { FaceDrawer = draw; }

void DrawOfficerFace(Canvas& canvas, int x, int y, int officer) {
    if (FaceDrawer != nullptr) {
        FaceDrawer(canvas, x, y, officer);
        return;
    }
    canvas.FillRect(x, y, 64, 80, 0);
    canvas.DrawStateFrame(x - 4, y - 4);
}
