// The panels that lie on the strategic map during a person's turn, and the
// edge scrolling of the map.
//
// Declared here:
//   MapPanel, EdgeScrollZone, UpdateEdgeScrollCursor, CurrentCursorIndex,
//   EdgeScrollEnabled, EdgeScrollCursor,
//   OpenMapPanel, CommandMapPanel, SetCommandPanel, SetCornerPanel,
//   DrawXorOutline, AnyPanelOver, SetZoneCursorHook,
//   SetBattleViewEdgeZone
//
// A map panel takes a press anywhere on the screen that falls in an edge
// zone or on a city: in a zone it scrolls the map while the button is held,
// on a city it hands the city to the player's wait (DialogResult's result).
// A right click ends the wait with its done flag. It lifts itself off the map (its pixels saved, the map drawn under
// it) while the map moves, and can be dragged by its background.
#pragma once

#include <cstdint>
#include <vector>

#include "baselib/geometry.h"
#include "baselib/panel.h"

// Edge scrolling is on while the player's command loop waits.
extern bool EdgeScrollEnabled;
// The remembered edge cursor: 0 none, 0xFFFF right after a map panel
// opened, else the zone bits.
extern unsigned EdgeScrollCursor;

// The zone bits (1 up, 2 down, 4 right, 8 left, a corner their sum) of a
// screen point, or 0xFFFF outside every zone.
unsigned EdgeScrollZone(const Point& point);
void UpdateEdgeScrollCursor();
// The cursor code the main window shows for a mouse move: the remembered
// edge zone while edge scrolling is on, else the battle view's edge zone
// (0xFFFF, the arrow, outside battles).
uint16_t CurrentCursorIndex();

// The main window shows the cursor of a code (zone bits, 0xFFFF arrow).
void SetZoneCursorHook(void (*show)(unsigned code));
// The battle view's own edge zone, 0xFFFF outside battles.
void SetBattleViewEdgeZone(uint16_t (*zone)());

class MapPanel : public Panel {
public:
    int OnLeftClick(PanelEvent& event) override;
    int OnRightClick(PanelEvent& event) override;
    // The cursor keys scroll the map one step while edge scrolling is on.
    int OnKey(PanelEvent& event) override;
    int Open() override;
    int Close() override;
    void OnTick(PanelEvent& event) override;
    // Saves the panel's pixels and draws the map under it.
    virtual void SaveAndUncover();
    // Puts the saved pixels back at the panel's current rectangle.
    virtual void RedrawSaved();
    void DragWithMouse();
    void MoveTo(int x, int y);
    Rect ScreenRectangle() const { return Rect(position.x, position.y, rect.w, rect.h); }

private:
    std::vector<uint8_t> saved_;
};

// The command panel, once built; it takes precedence over the corner panel.
void SetCommandPanel(MapPanel* panel);
void SetCornerPanel(MapPanel* panel);
MapPanel* CommandMapPanel();
// The open map panel (the command panel first), or null.
MapPanel* OpenMapPanel();
// The outline of a dragged or shrinking panel: a box in screen
// coordinates drawn by xor in colour 15, so that drawing it again wipes it.
void DrawXorOutline(const Rect& r);
// Whether any open panel lies over the rectangle.
bool AnyPanelOver(const Rect& rect);
