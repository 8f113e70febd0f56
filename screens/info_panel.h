// The info panel: the date, ruler and city strip in the top-left corner of
// the strategic map. It has no window: it is painted straight onto the map
// through its own canvas while the command panel is closed (which shows the
// same figures itself), and wiped by drawing the map again under it.
//
// Declared here:
//   InfoPanelRect, InfoPanelCanvas, InfoPanelShown, InfoPanelPart,
//   DrawInfoPanel, ShowInfoPanel, ShowInfoPanelCity, WipeInfoPanel
#pragma once

#include "baselib/geometry.h"
#include "ui/canvas.h"

// Screen pixels.
inline const Rect InfoPanelRect{32, 32, 128, 64};
extern Canvas InfoPanelCanvas;
// The panel's pixels are on the screen. The map view clears it and draws
// the map under the rectangle before it scrolls or animates, and shows the
// panel again afterwards when it had been set.
extern bool InfoPanelShown;

enum InfoPanelPart : int { InfoPanelAll = 0, InfoPanelDate = 1, InfoPanelRuler = 2, InfoPanelCity = 3 };

// Draws a part; the first drawing after the panel was wiped, and parts 0
// and 1, draw everything.
void DrawInfoPanel(int part, int city);
// The part for the current ruler's seat city, unless the command panel is
// open; the screen canvas's text is then 15 on 9, opaque.
void ShowInfoPanel(int part);
// The city's name, unless the command panel is open.
void ShowInfoPanelCity(int city);
// Draws the map again under a shown panel, as before the command panel
// opens over the map (it shows the same figures itself).
void WipeInfoPanel();
