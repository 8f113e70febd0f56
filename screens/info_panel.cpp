/*
 * Draws the small map panel with the date, the current ruler and a city, and removes it again.
 * InfoPanelShown ties the functions together: DrawInfoPanel reads it to choose between a full
 * repaint and a single field, the two Show functions set it after drawing, and WipeInfoPanel
 * clears it. Both Show functions do nothing while the command panel is open.
 */
#include "screens/info_panel.h"

#include "baselib/named_blocks.h"
#include "baselib/panel.h"
#include "baselib/screen.h"
#include "data/city_table.h"
#include "data/current_ruler.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "media/music.h"
#include "screens/background_fill.h"
#include "screens/map_panels.h"
#include "screens/map_screen.h"
#include "screens/strategic_map.h"
#include "ui/screen_canvas.h"

bool InfoPanelShown = false;

namespace {

// The 16 x 16 pictures in GraphMem.
constexpr uint32_t kYearSign = 60592;
constexpr uint32_t kMonthSign = 60720;
constexpr uint32_t kSeasonIcons = 57920;
// Four bits per pixel make 128 bytes a picture, which is also the step between season icons:
// season 3 starts at 57920 + 3 * 128 = 58304.
constexpr uint32_t kPictureBytes = 16 * 16 / 2;

// The canvas starts at the panel's corner, so all drawing below uses coordinates within the panel.
Canvas MakeInfoPanelCanvas() {
    Canvas canvas;
    canvas.originX = InfoPanelRect.x;
    canvas.originY = InfoPanelRect.y;
    canvas.width = InfoPanelRect.w;
    canvas.height = InfoPanelRect.h;
    return canvas;
}

void PutPicture(Canvas& canvas, int x, int y, uint32_t offset, int rasterOp) {
    const uint8_t* picture = BlockPointer(GraphMem, offset);
    // A picture that does not lie wholly inside GraphMem is left out.
    if (picture == nullptr || static_cast<uint32_t>(GraphMem.size) < offset + kPictureBytes) return;
    canvas.PutImage4Plane(x, y, 16, 16, rasterOp, picture);
}

void ClearField(Canvas& canvas, int x, int y, int w) {
    canvas.PaintBackground(x, y, w, 16, kPatternColour, kPatternBackground, 0);
}

bool CommandPanelOpen() {
    const MapPanel* command = CommandMapPanel();
    return command != nullptr && (command->state & PanelOpen) != 0;
}

}  // namespace

Canvas InfoPanelCanvas = MakeInfoPanelCanvas();

void DrawInfoPanel(int part, int city) {
    Canvas& c = InfoPanelCanvas;
    DeferScreenUpdate(&c, 0);
    // A panel that is not on screen has no frame to draw into, so any part then becomes a full
    // repaint; the date always does. Asking for the city alone after a wipe therefore draws the
    // date and ruler too.
    if (!InfoPanelShown || part == InfoPanelAll || part == InfoPanelDate) {
        c.PaintBackground(0, 0, c.width, c.height, kPatternColour, kPatternBackground, 0);
        c.DrawFrame(0, 0, c.width, c.height, 6);
        part = InfoPanelAll;
    }
    c.SetColors(15, 9);
    c.SetTextMode(kCanvasTextTransparent);
    if (part == InfoPanelAll || part == InfoPanelDate) {
        c.PrintfAt(12, 12, "%u", GetYear());
        PutPicture(c, 36, 12, kYearSign, RasterTransparent);
        c.PrintfAt(60, 12, "%2u", GetMonth());
        PutPicture(c, 76, 12, kMonthSign, RasterTransparent);
        // The mask keeps the season within 0..3, the four icons.
        PutPicture(c, 100, 12, kSeasonIcons + 128 * static_cast<uint32_t>(GetSeason() & 3), RasterCopy);
    }
    if (part == InfoPanelAll || part == InfoPanelRuler) {
        ClearField(c, 8, 36, 64);
        c.PutTextAt(8, 36, GetOfficerNameCentred(CurrentRulerOfficer));
    }
    if (part == InfoPanelAll || part == InfoPanelCity) {
        ClearField(c, 80, 36, 32);
        c.PutTextAt(80, 36, GetCityNameCentred(city));
    }
    // Ends the deferral begun at the top, so the changes appear together; a return added in
    // between would leave updates deferred.
    DeferScreenUpdate(&c, 1);
}

void ShowInfoPanel(int part) {
    if (CommandPanelOpen()) return;
    DrawInfoPanel(part, GetRulerSeat(CurrentRuler));
    // Set only after drawing, because DrawInfoPanel must still see the old value to know whether
    // the frame is needed.
    InfoPanelShown = true;
    ScreenCanvas.SetColors(15, 9);
    ScreenCanvas.SetTextMode(kCanvasTextOpaque);
    MusicPlayer::Refresh();
}

void ShowInfoPanelCity(int city) {
    if (CommandPanelOpen()) return;
    DrawInfoPanel(InfoPanelCity, city);
    InfoPanelShown = true;
}

void WipeInfoPanel() {
    if (!InfoPanelShown) return;
    InfoPanelShown = false;
    const Rect view = MapViewRect();
    // RedrawMapRect takes coordinates relative to the map view, so the view's corner is subtracted
    // from the panel's screen position.
    RedrawMapRect(InfoPanelRect.x - view.x, InfoPanelRect.y - view.y, InfoPanelRect.w, InfoPanelRect.h);
}
