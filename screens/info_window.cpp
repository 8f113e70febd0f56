/*
 * Keeps one remembered corner for each window kind and supplies the placing, dragging and closing
 * steps the information windows share. Place reads the corner DragAndRemember stored; both index
 * the table by kind, so kind must be set before either runs. Closing by the player ends in
 * EndWait, which just raises DialogResult.done; ShowItemWindow, for one, lowers it after its wait.
 */
#include "screens/info_window.h"

#include "baselib/named_blocks.h"
#include "baselib/screen.h"
#include "screens/battle_texts.h"
#include "screens/info_window_texts.h"
#include "ui/dialog_result.h"

Point InfoWindowPositions[kInfoWindowKinds] = {
    {0xFFFF, 0}, {0xFFFF, 0}, {0xFFFF, 0}, {0xFFFF, 0}, {0xFFFF, 0}, {0xFFFF, 0}, {0xFFFF, 0}, {0xFFFF, 0},
};

void ResetInfoWindowPositions() {
    for (Point& p : InfoWindowPositions) p = Point(0xFFFF, 0);
}

Point CentredInfoWindowPlace(int w, int h) {
    int screenW = 0, screenH = 0;
    GetScreenSize(screenW, screenH);
    // The + 7 makes the division round up to a multiple of 8: a window 230 wide on a screen 640
    // wide has a margin of 205 and is placed at 208.
    return Point(((screenW - w) / 2 + 7) / 8 * 8, ((screenH - h) / 2 + 7) / 8 * 8);
}

Point InfoWindow::Place(int w, int h) const {
    const Point remembered = InfoWindowPositions[kind];
    return remembered.x == 0xFFFF ? CentredInfoWindowPlace(w, h) : remembered;
}

void InfoWindow::DragAndRemember() {
    DragWithMouse();
    InfoWindowPositions[kind] = position;
}

void InfoWindow::DestroyAndFree(int flags) {
    Close();
    GameWindow::DestroyAndFree(flags);
}

int InfoWindow::OnLeftClickClosingBeside(PanelEvent& event) {
    const int taken = GameWindow::OnLeftClick(event);
    if (taken == 0) {
        Close();
        SkipReleaseWait();
        EndWait();
    }
    return taken;
}

void InfoWindow::AddCloseButton(TextButton& button, int buttonId, int x) {
    button.InitBounds(buttonId, x, 8, 20, 20);
    button.label = CloseLabel;
    button.boxColour = 10;
    button.labelColour = 15;
    AddChild(&button);
}

void InfoWindow::EndWait() { DialogResult.done = 1; }

InfoWindowServices& GetInfoWindowServices() {
    static InfoWindowServices services;
    return services;
}

const char* InfoFormationName(int formation) {
    const auto name = GetBattleTexts().formationName;
    return name != nullptr ? name(formation) : "";
}

void DrawGraphPicture(Canvas& canvas, int x, int y, int w, int h, uint32_t offset) {
    // Each started group of 8 pixels takes 4 bytes a row, one per plane: 20 x 10 needs 3 * 4 * 10
    // = 120 bytes.
    const uint32_t bytes = static_cast<uint32_t>((w + 7) / 8 * 4 * h);
    if (!GraphMem.IsAllocated() || static_cast<uint32_t>(GraphMem.size) < offset + bytes) return;
    canvas.PutImage4Plane(x, y, w, h, RasterTransparent, GraphMem.pointer + offset);
}
