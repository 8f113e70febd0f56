// Text buttons: a bevelled box filled with a colour or a two-colour pattern,
// with a centred label; and the toggle that stays on once clicked.
//
// Declared here:
//   TextButton (DrawState, SetLabel, OnLeftClick), ToggleTextButton
//
// Screens set the fields directly after construction (label, colour words,
// enabled flag, the visible bit of the state) and call Draw to redraw.
#pragma once

#include "baselib/control.h"

class TextButton : public PushButton {
public:
    // Id 0, rectangle 0, no label, box colour word 14, label colour word 0;
    // visible and enabled.
    TextButton() { Init(); }
    TextButton(int id, int x, int y, int w, int h) {
        Init();
        InitBounds(id, x, y, w, h);
    }
    void Init();
    void Destroy() { PushButton::Destroy(); }
    void DestroyAndFree(int flags) override;

    // Only an enabled, visible button that no other panel covers at the
    // click reacts; released on it, it reports its id.
    int OnLeftClick(PanelEvent& event) override;
    // The access key, when set, presses the button as a click would.
    int OnKey(PanelEvent& event) override;
    void DrawState(int pressed) override;
    // Keeps the label (not owned) unless text is null.
    virtual void SetLabel(const char* text);

    const char* label = nullptr;  // NUL-ended Shift-JIS, or none
    int boxColour = 14;
    int labelColour = 0;
    int enabled = 1;
    int accessKey = 0;  // a key code that presses the button; 0 none
};

// A text button that stays on (bit 0 of the state) once clicked: an on
// toggle looks pressed and greyed and ignores clicks; only the program
// turns it off.
class ToggleTextButton : public TextButton {
public:
    using TextButton::TextButton;
    void DestroyAndFree(int flags) override;
    int OnLeftClick(PanelEvent& event) override;
    int OnKey(PanelEvent& event) override;
    void DrawState(int pressed) override;
};
