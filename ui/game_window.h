// Game windows: every screen of the game is a panel that carries its own
// canvas and remembers where the screen pixels under it were saved. Opening
// a window saves the area it covers in the window image store; closing puts
// the area back, so windows close in the reverse order of their opening.
//
// Declared here:
//   GameWindow (Create, CreateModal, MoveResize, Open, Close, OnKey, MoveTo, Relocate,
//               DragWithMouse, DrawDragOutline, Destroy, DestroyAndFree),
//   SetUnsavedAreaPainter
#pragma once

#include <cstdint>

#include "baselib/geometry.h"
#include "baselib/panel.h"
#include "ui/canvas.h"

class GameWindow : public Panel {
public:
    GameWindow() { canvas.Init(); }
    ~GameWindow() override;

    // Sets the panel up (id with the panel mark, the state, position x, y,
    // rectangle 0, 0, w, h); does not open it.
    void Create(int id, int state, int x, int y, int w, int h);
    // Create with the dialogs' state: modal, not raised by a click, its
    // area restored from the store instead of repainted.
    void CreateModal(int id, int x, int y, int w, int h);
    // Position (x rounded towards zero to a multiple of 8, y), size w x h,
    // then GameWindow::Open.
    virtual void MoveResize(int x, int y, int w, int h);
    // Saves the area and opens the panel; an open window is only raised.
    int Open() override;
    // Closes the panel and restores the area.
    int Close() override;
    // Keys go to the controls first; an Escape none of them takes does what
    // a right click on the window does (closing or cancelling it).
    int OnKey(PanelEvent& event) override;
    // Moves the open window, exchanging saved and shown pixels; the
    // contents are not repainted. Only for the window opened last.
    void MoveTo(int x, int y);
    // Puts back the area under the window and saves the area of a new
    // rectangle in its place; the canvas takes the rectangle and the caller
    // repaints. Only for the window opened last.
    void Relocate(const Rect& area);
    // Drags the window while the left button is held, on 8-pixel columns and
    // within the screen; 0 at once when the pointer is not on the window.
    int DragWithMouse();
    // The exclusive-or outline of the window's rectangle moved by offset:
    // drawing it twice wipes it.
    void DrawDragOutline(const Point& offset);
    void Destroy();
    void DestroyAndFree(int flags) override;

    // The window's screen area while it is open or moves.
    Canvas canvas;
    // Where the window's saved area starts in the store; -1 when nothing is
    // saved (not open, no pixels, or no room anywhere).
    int32_t imageOffset = -1;
    // Set when the window is open over an area the store had no room for:
    // its close has the panel manager repaint that area instead.
    bool areaUnsaved = false;

private:
    void SetCanvasToPlace();
    // The saved area is in the store again (popped back from the swap
    // region when it was spilled); false when it cannot be had.
    bool BringBackSavedArea(uint32_t size);
};

// What lies under the windows where no panel is: a window whose area did not
// fit the store (one opened over a command scene, whose sprites keep most of
// it) is repainted on closing from the panels, and the painter first draws
// what lies under them there (the strategic map). It answers false when it
// has nothing to draw, and the area is cleared to colour 0 as before.
using UnsavedAreaPainter = bool (*)(const Rect& area);
void SetUnsavedAreaPainter(UnsavedAreaPainter painter);
