// Controls: on-screen rectangles with an id and virtual input and drawing
// operations, held in a panel's child list; and PushButton, the base of
// every button, which tracks the pointer while the left button is held.
//
//   Control (Init, InitRect, InitBounds, Destroy, Assign, SetBounds,
//            DestroyAndFree, OnLeftClick, OnRightClick, OnKey, Draw)
//   PushButton (OnLeftClick, Draw, DrawState), PushButtonPressed, PushButtonVisible
#pragma once

#include "baselib/geometry.h"

class Panel;
struct PanelEvent;

// The id bits that mark a panel; messages are addressed by the low 12 bits.
constexpr int PanelIdMark = 0xF000;
constexpr int MessageIdMask = 0x0FFF;

class Control {
public:
    Control() { Init(); }
    Control(int id, const Rect& rect) { InitRect(id, rect); }
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    // Leaves the parent's child list, so that no list keeps a control that is
    // gone.
    virtual ~Control();

    // Id 0, the zero rect, no links.
    void Init();
    void InitRect(int id, const Rect& rect);
    void InitBounds(int id, int x, int y, int w, int h);
    void Destroy();
    // Copies id and rect; the links are cleared (leaving the parent's list).
    void Assign(const Control& other);
    void SetBounds(int x, int y, int w, int h);

    // Destroys; with bit 0 of flags the object is deleted as well, so only
    // controls made with new may be given that bit.
    virtual void DestroyAndFree(int flags);
    // Takes the event (stores the id, returns 1) when its point lies in the
    // rect; otherwise 0.
    virtual int OnLeftClick(PanelEvent& event);
    virtual int OnRightClick(PanelEvent& event);
    virtual int OnKey(PanelEvent& event);
    virtual void Draw();

    int id = 0;
    // Relative to the drawing origin of the parent panel.
    Rect rect{0, 0, 0, 0};
    Panel* parent = nullptr;
    Control* previous = nullptr;
    Control* next = nullptr;
};

constexpr int PushButtonPressed = 0x0001;  // pressed, or on
constexpr int PushButtonVisible = 0x0002;

class PushButton : public Control {
public:
    using Control::Control;

    // While the left button is held, the button is drawn pressed whenever the
    // pointer is over it; released over it, it reports its id.
    int OnLeftClick(PanelEvent& event) override;
    void Draw() override;
    // Nothing in the base; the toolkit's buttons draw themselves here.
    virtual void DrawState(int pressed);

    int state = 0;
};
