// Panels: controls that hold child controls, have a screen position and open
// and close in the panel manager's depth order. Every window of the game is
// a panel. Mouse and key events are offered to the children from the last
// added back to the first; whoever takes one writes its id into it.
//
//   PanelState, Panel (Init, InitRect, InitBounds, Setup, Destroy, DestroyAndFree,
//   SetClipRect, SetClipBounds, AddChild, RemoveChild, Open, Close, BringToFront,
//   Draw, PaintContents, OnLeftClick, OnRightClick, OnKey, SendEvent, OnEvent,
//   OnTick, SelectDrawing, PostMessage, FetchMessage, OnScreenRect)
#pragma once

#include <memory>

#include "baselib/control.h"
#include "baselib/geometry.h"

enum PanelState : int {
    PanelActive = 0x0001,         // on top of the depth order
    PanelOpen = 0x0002,
    PanelNoRepaintOnClose = 0x0800,  // its owner restores the screen itself
    PanelDeleteOnClose = 0x1000,
    PanelModal = 0x2000,          // mouse and key events stop here
    PanelStaysAbove = 0x4000,     // normal panels opened or raised later go below it
    PanelNoRaiseOnClick = 0x8000,
};
// What the game's dialogs use: no raise on click, modal, no repaint on close.
constexpr int DialogPanelState = PanelNoRaiseOnClick | PanelModal | PanelNoRepaintOnClose;

class Panel : public Control {
public:
    Panel() { Init(); }
    Panel(int id, int state, const Rect& rect) { InitRect(id, state, rect); }
    Panel(int id, int state, int x, int y, int w, int h) { InitBounds(id, state, x, y, w, h); }
    // Leaves the depth order when still open and lets go of the children.
    ~Panel() override;

    // State 0, position and points (0, 0), no clip, no children.
    void Init();
    void InitRect(int id, int state, const Rect& rect);
    void InitBounds(int id, int state, int x, int y, int w, int h);
    // Id with the panel mark, the state, position (x, y), rect (0, 0, w, h),
    // points (0, 0) and (w, h).
    void Setup(int id, int state, int x, int y, int w, int h);
    void Destroy();
    void DestroyAndFree(int flags) override;

    // A one-shot clip in screen coordinates for the next Draw; none when
    // memory is lacking.
    void SetClipRect(const Rect& rect);
    void SetClipBounds(int x, int y, int w, int h);
    const Rect* ClipRect() const { return clip.get(); }

    void AddChild(Control* control);
    int RemoveChild(Control* control);

    // 1 when the panel opened (or was raised), 0 for a panel without an id.
    virtual int Open();
    // 0 for a panel that is not open. With PanelDeleteOnClose the panel is
    // deleted: the caller must not touch it afterwards.
    virtual int Close();
    void BringToFront();

    int OnLeftClick(PanelEvent& event) override;
    int OnRightClick(PanelEvent& event) override;
    int OnKey(PanelEvent& event) override;
    void Draw() override;
    // Receives, in its drawing context, every mouse or key event that it or
    // one of its controls took, and the painted, activated, deactivated and
    // posted-message events. Nothing in the base.
    virtual void OnEvent(PanelEvent& event);
    // The tick, sent to every open panel. Nothing in the base.
    virtual void OnTick(PanelEvent& event);
    virtual void PaintContents();

    // OnEvent inside the panel's drawing context.
    void SendEvent(PanelEvent& event);
    // Makes the panel's drawing context current: origin, mouse origin and clip.
    void SelectDrawing();
    // The panel's rect moved by its position and its ancestors' offsets.
    Rect OnScreenRect() const;

    // The panel manager's message slot, with this panel as sender or target.
    bool PostMessage(int targetId, int a, int b);
    bool FetchMessage(int& sender, int& a, int& b);

    int state = 0;
    // A top-level panel: the screen position of its drawing origin. A child
    // panel: its parent's position (its offset is in its rect).
    Point position{0, 0};
    // (0, 0) and (w, h) after set-up; kept for the game's windows.
    Point topLeft{0, 0};
    Point extent{0, 0};
    std::unique_ptr<Rect> clip;
    Control* firstChild = nullptr;
    Control* lastChild = nullptr;
    // The depth order of the open panels: the panel above and the one below.
    Panel* above = nullptr;
    Panel* below = nullptr;

private:
    int OfferToChildren(PanelEvent& event, int (Control::*offer)(PanelEvent&));
};
