/*
 * Swaps the command panel for a small corner button and handles that button's clicks. Build
 * creates the panel and registers it with the map panels; MinimizeCommandPanel animates the
 * shrinking, closes the command panel and opens this one. A press on the button only sets
 * DialogResult.done, so reopening the command panel is left to whoever waits on it.
 */
#include "screens/corner_panel.h"

#include "baselib/mouse.h"
#include "baselib/named_blocks.h"
#include "baselib/panel_manager.h"
#include "baselib/primitives.h"
#include "baselib/screen.h"
#include "media/frame_pacing.h"
#include "screens/background_fill.h"
#include "screens/map_screen.h"
#include "screens/strategic_map.h"
#include "ui/dialog_result.h"

CornerPanel ResidentCornerPanel;

namespace {

constexpr int kButtonX = 6, kButtonY = 6, kButtonSize = 20;
// The restore button's pictures in GraphMem, raised and pressed.
constexpr uint32_t kButtonPicture = 12960, kButtonPressedPicture = 13200;

// Falls back to the default place when no command panel is registered: on a screen 1024 wide, x is
// 720, which leaves 32 pixels free on the right.
Rect CommandPanelRect() {
    MapPanel* command = CommandMapPanel();
    if (command != nullptr) return command->ScreenRectangle();
    int w = 0, h = 0;
    GetScreenSize(w, h);
    return Rect(w - 304, 32, 272, 304);
}

}  // namespace

void CornerPanel::Build() {
    int w = 0, h = 0;
    GetScreenSize(w, h);
    Setup(1, PanelNoRaiseOnClick | PanelNoRepaintOnClose, w - 32, 0, 32, 32);
    button_.Destroy();
    button_.InitBounds(kButtonId, kButtonX, kButtonY, kButtonSize, kButtonSize, kButtonPicture, kButtonPressedPicture,
                       true);
    AddChild(&button_);
    canvas_.SetAreaRect(ScreenRectangle());
    SetCornerPanel(this);
}

int CornerPanel::Open() {
    const Rect command = CommandPanelRect();
    // 240 is 272 - 32, so the right edges of both panels line up.
    position = Point(command.x + 240, command.y);
    EdgeScrollCursor = 0xFFFF;
    return Panel::Open();
}

void CornerPanel::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    if (event.id == kButtonId) {
        DialogResult.done = 1;
        return;
    }
    DragWithMouse();
}

void CornerPanel::PaintContents() {
    // The canvas follows the panel wherever it was opened or dragged.
    canvas_.SetAreaRect(ScreenRectangle());
    DeferScreenUpdate(&canvas_, 0);
    canvas_.FillFramed(0, 0, 32, 32, kPatternColour, kPatternBackground, 6, 0);
    DeferScreenUpdate(&canvas_, 1);
}

// Clears the registration as well, so the map panels no longer point here.
void CornerPanel::DestroyButton() {
    button_.Destroy();
    SetCornerPanel(nullptr);
}

void MinimizeCommandPanel() {
    MapPanel* command = CommandMapPanel();
    if (command == nullptr) return;
    // The outline shrinks by 16 a frame: first the height down to a square,
    // then the square towards the top-right corner.
    Rect r = command->ScreenRectangle();
    Rect previous = r;
    bool drawn = false;
    GameMouse.Hide();
    while (r.w > 32) {
        // Drawing the same XOR outline twice restores the pixels, so the previous one is erased by
        // redrawing it.
        if (drawn) DrawXorOutline(previous);
        DrawXorOutline(r);
        previous = r;
        drawn = true;
        // From 272 x 304 the height takes two steps to 272; after that both sides shrink together.
        // Moving x by the same 16 keeps the right edge still, and y never changes. The loop ends
        // at width 32 without drawing that size.
        if (r.h > r.w) {
            r.h -= 16;
        } else {
            r.w -= 16, r.h -= 16, r.x += 16;
        }
        WaitFrames(1);
    }
    // Erases the last outline, which is still on the screen.
    if (drawn) DrawXorOutline(previous);
    GameMouse.Show();
    command->Close();
    ResidentCornerPanel.Open();
}
