/*
 * Opens popup windows that pair a face with text, either in a speech balloon or as plain text
 * below the face. The officer forms look up the person and name and pass them on to the general
 * ones. OpenSpeech stores the face's side, and the later calls that draw, clear or replace the
 * balloon depend on it. The free functions at the end wrap a local window: open it, wait or show a
 * message, then close it.
 */
#include "ui/speech_window.h"

#include "baselib/screen.h"
#include "data/officer_table.h"
#include "media/frame_pacing.h"
#include "ui/canvas.h"
#include "ui/event_still.h"
#include "ui/face_cache.h"
#include "ui/message_box.h"
#include "ui/popup_window.h"
#include "ui/speech_balloon.h"

namespace {

constexpr int kSpeechStyle = 4;
constexpr int kWithFaceStyle = 0;

}  // namespace

void PopupWindow::OpenSpeech(int x, int y, int face, const char* text, const char* name, bool faceLeft) {
    faceOnLeft = faceLeft;
    frameStyle = kSpeechStyle;
    CreateModal(0, 0, 0, kSpeechWindowW, kSpeechWindowH);
    canvas.SetDialogText();
    // The test is on x alone, so with kStandardPlace there the given y is ignored. The window is
    // centred across, its top near mid-screen, both rounded down to multiples of 8: a height of
    // 480 gives y = 232.
    if (x == kStandardPlace) {
        int screenW = 0, screenH = 0;
        GetScreenSize(screenW, screenH);
        x = (screenW - kSpeechWindowW) / 2 / 8 * 8;
        y = (screenH - 16) / 2 / 8 * 8;
    }
    canvas.SetArea(x, y, kSpeechWindowW, kSpeechWindowH);
    framed = true;
    MoveResize(x, y, kSpeechWindowW, kSpeechWindowH);
    DrawFace(canvas, faceOnLeft ? 12 : 292, 12, face, 1, true);
    // A null name or text is skipped; ReplaceSpeechText can supply the text later.
    if (name != nullptr) canvas.PutTextAt(faceOnLeft ? 8 : 296, 100, name);
    if (text != nullptr) ShowSpeechText(text);
}

void PopupWindow::OpenOfficerSpeechAt(int x, int y, int officer, const char* text, bool faceLeft) {
    OpenSpeech(x, y, GetOfficerPerson(officer), text, GetOfficerName(officer), faceLeft);
}

void PopupWindow::OpenOfficerSpeech(int officer, const char* text, bool faceLeft) {
    OpenOfficerSpeechAt(kStandardPlace, kStandardPlace, officer, text, faceLeft);
}

void PopupWindow::ShowSpeechText(const char* text) {
    // The balloon takes the side away from the face. With the face on the right, the tail ends at
    // 287, just short of the face at 292.
    if (faceOnLeft)
        DrawSpeechBalloon(canvas, 80, 40, text);
    else
        DrawSpeechBalloonRight(canvas, 280, 40, text);
}

// The cleared width reaches the tail's outer edge on either side. Up to three lines fit the
// cleared rows 12 to 91, since such a balloon spans 20 to 87.
void PopupWindow::ClearSpeechText() { canvas.FillBackground(faceOnLeft ? 80 : 4, 12, 284, 80, 9, 5, 0); }

void PopupWindow::ReplaceSpeechText(const char* text) {
    DeferScreenUpdate(&canvas, 0);
    // A smaller new balloon would not cover the old one, so the old is cleared first; both steps
    // share one deferred update.
    ClearSpeechText();
    ShowSpeechText(text);
    DeferScreenUpdate(&canvas, 1);
}

void PopupWindow::OpenWithFace(int x, int y, int w, int h, int face, const char* text) {
    Open(x, y, w, h, true, kWithFaceStyle);
    DrawFace(canvas, 8, 8, face, 1, true);
    canvas.SetColors(15, 0);
    canvas.SetTextMode(kCanvasTextTransparent);
    // The cursor is set even when text is null, because OpenWithOfficer prints from wherever this
    // leaves it.
    canvas.MoveTo(8, 96);
    if (text != nullptr) canvas.PutText(text);
}

void PopupWindow::OpenWithOfficer(int x, int y, int w, int h, int officer, const char* text) {
    OpenWithOfficerFace(x, y, w, h, officer, text);
    // No MoveTo comes before this, so the name follows the text, or starts at (8, 96) when text is
    // null.
    canvas.PutText(GetOfficerName(officer));
}

void PopupWindow::OpenWithOfficerFace(int x, int y, int w, int h, int officer, const char* text) {
    OpenWithFace(x, y, w, h, GetOfficerPerson(officer), text);
}

void PopupWindow::PrintfBesideFace(const char* text) {
    // Plain text, never a format: a name in it may hold any byte.
    canvas.MoveTo(80, 16);
    canvas.PutText(text);
}

// Opens the caller's window, which the caller must close, and returns its corner so that a message
// can be placed relative to it.
Point PopupWindow::ShowEventPicture(PopupWindow& window, int n) {
    int screenW = 0, screenH = 0;
    GetScreenSize(screenW, screenH);
    const Rect place = EventStillPlace(n, screenW, screenH);
    window.Open(place.x, place.y, place.w, place.h, false, 0);
    DrawEventStill(window.canvas, n);
    return Point(place.x, place.y);
}

void ShowOfficerRemarkAt(int x, int y, int officer, const char* text) {
    PopupWindow window;
    window.OpenOfficerSpeechAt(x, y, officer, text, true);
    WaitDisplayTime(3);
    window.Close();
}

void ShowOfficerRemark(int officer, const char* text) { ShowOfficerRemarkAt(kStandardPlace, kStandardPlace, officer, text); }

void ShowEventStill(int n, const char* text, int sound, bool confirm) {
    PopupWindow window;
    // The still is opened before the message and closed after it, so it stays up while the message
    // call runs. Both kinds of message are placed 176 pixels below the picture's top.
    const Point place = PopupWindow::ShowEventPicture(window, n);
    if (confirm)
        ShowMessage(text, sound, place.y + 176);
    else
        ShowTimedMessage(text, sound, 2, place.y + 176);
    window.Close();
}
