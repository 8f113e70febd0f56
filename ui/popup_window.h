// The pop-up window: a plain framed window that a screen builds on its own
// stack, fills with pictures and text and closes again; and the speech
// windows built on it (ui/speech_window.cpp): an officer's face with his
// name and a balloon, the pop-ups with a face and a text, and the window of
// an event still.
//
// Declared here:
//   PopupWindow (Open, PaintContents, DestroyAndFree, OpenSpeech,
//                OpenOfficerSpeechAt, OpenOfficerSpeech, ShowSpeechText,
//                ClearSpeechText, ReplaceSpeechText, OpenWithFace,
//                OpenWithOfficer, OpenWithOfficerFace, PrintfBesideFace,
//                ShowEventPicture, IsOpen),
//   kSpeechWindowW, kSpeechWindowH, kStandardPlace
#pragma once

#include "baselib/geometry.h"
#include "baselib/panel.h"
#include "ui/game_window.h"

// A position argument that asks for the window's standard place.
constexpr int kStandardPlace = 0xFFFF;
constexpr int kSpeechWindowW = 368;
constexpr int kSpeechWindowH = 128;

class PopupWindow : public GameWindow {
public:
    PopupWindow() = default;
    ~PopupWindow() override = default;

    // Opens the window at x, y, w x h, painted with the dialogs' background
    // and the frame style when framed; the canvas takes the dialogs' text.
    void Open(int x, int y, int w, int h, bool framed, int style);
    using GameWindow::Open;
    void PaintContents() override;
    void DestroyAndFree(int flags) override;
    bool IsOpen() const { return (state & PanelOpen) != 0; }

    // The speech window at x, y (x kStandardPlace: just below the middle of
    // the screen): face n of the edited faces in its frame on the left or
    // the right, the name (when given) under it, and the text (when given)
    // in a balloon pointing at the face. The caller closes it.
    void OpenSpeech(int x, int y, int face, const char* text, const char* name, bool faceLeft);
    // With the officer's face and name; the second at the standard place.
    void OpenOfficerSpeechAt(int x, int y, int officer, const char* text, bool faceLeft);
    void OpenOfficerSpeech(int officer, const char* text, bool faceLeft);
    // The balloon of the open speech window.
    void ShowSpeechText(const char* text);
    void ClearSpeechText();
    void ReplaceSpeechText(const char* text);

    // A framed pop-up (style 0) with face n in its frame at (8, 8) and the
    // text (when given) under it from (8, 96).
    void OpenWithFace(int x, int y, int w, int h, int face, const char* text);
    // With the officer's face, then his name after the text / without it.
    void OpenWithOfficer(int x, int y, int w, int h, int officer, const char* text);
    void OpenWithOfficerFace(int x, int y, int w, int h, int officer, const char* text);
    // Prints a text at (80, 16), lines returning to x 80, beside the face.
    void PrintfBesideFace(const char* text);

    // Opens the window of still n (Rect EventStillPlace) and draws the
    // still; the window's top left corner.
    static Point ShowEventPicture(PopupWindow& window, int n);

    bool framed = false;
    bool faceOnLeft = false;
    int frameStyle = 0;
};
