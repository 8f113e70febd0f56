// The plain framed pop-up window that screens fill with pictures and text,
// and its speech-window and still forms.
//
// Declared here:
//   PopupWindow
//
// The least form, until the game windows are in place: there is no window
// to open on the screen, so a pop-up only keeps its place and whether it is
// open, and draws nothing.
#pragma once

#include "baselib/geometry.h"
#include "ui/canvas.h"

class PopupWindow {
public:
    PopupWindow();
    virtual ~PopupWindow();
    PopupWindow(const PopupWindow&) = delete;
    PopupWindow& operator=(const PopupWindow&) = delete;

    void Open(int x, int y, int w, int h, bool framed, int style);
    virtual void Close();
    bool IsOpen() const { return open_; }

    // The speech window of an officer with his face and name, at (x, y) or
    // (x 0xFFFF) at its standard place; text may be null.
    void OpenOfficerSpeechAt(int x, int y, int officer, const char* text, bool faceLeft);
    void OpenOfficerSpeech(int officer, const char* text, bool faceLeft);
    // Opens window as the pop-up of event still n; the window's position.
    static Point ShowEventPicture(PopupWindow& window, int n);

    Canvas canvas;
    bool framed = false;
    bool faceLeft = true;
    int frameStyle = 0;

private:
    bool open_ = false;
};
