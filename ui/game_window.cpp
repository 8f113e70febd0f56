#include "ui/game_window.h"

#include <algorithm>

#include "baselib/draw.h"
#include "baselib/keyqueue.h"
#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "baselib/primitives.h"
#include "baselib/screen.h"
#include "ui/window_image_store.h"

namespace {

// Room for size more bytes at the fill, spilling the whole block to the swap
// region when they do not fit; false when neither has room.
bool MakeRoom(uint32_t size) {
    const uint32_t capacity = WindowImageCapacity();
    if (size > capacity)
        return false;
    if (WindowImageStore.fill + size <= capacity)
        return true;
    if (!SpillWindowImages(0, capacity))
        return false;
    WindowImageStore.fill = 0;
    return true;
}

UnsavedAreaPainter Painter = nullptr;

// The panel manager repaints an area no store kept, over what the painter
// draws under the panels, with the drawing state kept as it was.
void RepaintUnsaved(const Rect& area) {
    DrawingStateRecord* saved = SaveDrawingState();
    if (Painter != nullptr && Painter(area))
        GamePanelManager.RedrawArea(area, nullptr);
    else
        GamePanelManager.RepaintArea(area);
    RestoreDrawingState(saved);
}

}  // namespace

void SetUnsavedAreaPainter(UnsavedAreaPainter painter) { Painter = painter; }

// A window destroyed while open still gives its area back, so that the
// store stays in step with the windows on the screen.
GameWindow::~GameWindow() {
    state &= ~PanelDeleteOnClose;
    GameWindow::Close();
}

void GameWindow::Create(int newId, int newState, int x, int y, int w, int h) { Setup(newId, newState, x, y, w, h); }

void GameWindow::CreateModal(int newId, int x, int y, int w, int h) { Create(newId, DialogPanelState, x, y, w, h); }

void GameWindow::MoveResize(int x, int y, int w, int h) {
    position = Point(x / 8 * 8, y);
    rect = Rect(0, 0, w, h);
    GameWindow::Open();
}

void GameWindow::SetCanvasToPlace() {
    Rect area(0, 0, 0, 0);
    RectPlusPoint(area, rect, position);
    canvas.SetAreaRect(area);
}

bool GameWindow::BringBackSavedArea(uint32_t size) {
    if (imageOffset < 0)
        return false;
    if (WindowImageStore.fill == 0) {
        // The window's area went to the swap region with the whole block.
        if (!UnspillWindowImages(0, WindowImageCapacity()))
            return false;
        WindowImageStore.fill = static_cast<uint32_t>(imageOffset) + size;
    }
    return true;
}

int GameWindow::Open() {
    if ((state & PanelOpen) != 0)
        return Panel::Open();
    SetCanvasToPlace();
    const uint32_t size = WindowImageSize(rect.w, rect.h);
    imageOffset = -1;
    areaUnsaved = false;
    if (size != 0) {
        if (MakeRoom(size)) {
            imageOffset = static_cast<int32_t>(WindowImageStore.fill);
            TransferWindowImage(*this, canvas.width, canvas.height, WindowImageSave, WindowImageStore.fill);
        } else {
            areaUnsaved = true;
        }
    }
    DeferScreenUpdate(&canvas, 0);
    const int opened = Panel::Open();
    DeferScreenUpdate(&canvas, 1);
    return opened;
}

int GameWindow::OnKey(PanelEvent& event) {
    if (Panel::OnKey(event) != 0)
        return 1;
    if (event.id != KeyEscape)
        return 0;
    // As the right click's path does: the handler sees the event as a right
    // click, and the event then goes to the window's OnEvent.
    SelectDrawing();
    Point pointer(0, 0);
    GameMouse.PositionRelative(pointer);
    event.x = pointer.x;
    event.y = pointer.y;
    event.type = PanelEventRightClick;
    event.id = NoTaker;
    if (OnRightClick(event) != 0)
        return 1;
    event.type = PanelEventKey;
    event.id = KeyEscape;
    return 0;
}

int GameWindow::Close() {
    if ((state & PanelOpen) == 0)
        return 0;
    SetCanvasToPlace();
    const uint32_t size = WindowImageSize(rect.w, rect.h);
    // Closing may delete the window: what the restore needs is kept here.
    const Canvas area = canvas;
    const int32_t offset = imageOffset;
    const bool unsaved = areaUnsaved;
    const bool deletes = (state & PanelDeleteOnClose) != 0;
    bool restored = false;
    if (offset >= 0 && size != 0)
        restored = BringBackSavedArea(size);
    if (!deletes) {
        imageOffset = -1;
        areaUnsaved = false;
    }
    Panel::Close();
    GameMouse.Hide();
    if (restored)
        TransferCanvasImage(area, area.width, area.height, WindowImageRestore, static_cast<uint32_t>(offset));
    else if ((unsaved || offset >= 0) && size != 0)
        RepaintUnsaved(area.GetArea());
    GameMouse.Show();
    return 1;
}

void GameWindow::MoveTo(int x, int y) {
    if ((state & PanelOpen) == 0) {
        position = Point(x, y);
        return;
    }
    GameMouse.Hide();
    SetCanvasToPlace();
    const uint32_t size = WindowImageSize(rect.w, rect.h);
    if (size != 0 && BringBackSavedArea(size)) {
        const uint32_t offset = static_cast<uint32_t>(imageOffset);
        TransferWindowImage(*this, canvas.width, canvas.height, WindowImageExchange, offset);
        position = Point(x, y);
        SetCanvasToPlace();
        TransferWindowImage(*this, canvas.width, canvas.height, WindowImageExchange, offset);
    } else {
        // Nothing saved to exchange with: the old place is repainted from
        // the panels and the window drawn at the new one.
        const Rect old = canvas.GetArea();
        position = Point(x, y);
        SetCanvasToPlace();
        if (size != 0)
            RepaintUnsaved(old);
        Draw();
    }
    GameMouse.Show();
}

void GameWindow::Relocate(const Rect& area) {
    GameMouse.Hide();
    SetCanvasToPlace();
    const uint32_t size = WindowImageSize(rect.w, rect.h);
    if (size != 0 && BringBackSavedArea(size))
        TransferWindowImage(*this, canvas.width, canvas.height, WindowImageRestore, static_cast<uint32_t>(imageOffset));
    else if (size != 0)
        RepaintUnsaved(canvas.GetArea());
    if (imageOffset < 0)
        imageOffset = static_cast<int32_t>(WindowImageStore.fill);
    canvas.SetAreaRect(area);
    const uint32_t newSize = WindowImageSize(area.w, area.h);
    areaUnsaved = false;
    if (newSize == 0) {
        imageOffset = -1;
    } else if (!MakeRoom(newSize)) {
        imageOffset = -1;
        areaUnsaved = true;
    } else {
        if (WindowImageStore.fill == 0)
            imageOffset = 0;
        TransferWindowImage(*this, area.w, area.h, WindowImageSave, static_cast<uint32_t>(imageOffset));
    }
    GameMouse.Show();
}

void GameWindow::DrawDragOutline(const Point& offset) {
    Canvas outline;
    outline.Init();
    outline.SetArea(position.x + rect.x + offset.x, position.y + rect.y + offset.y, rect.w, rect.h);
    GameMouse.Hide();
    outline.DrawBox(0, 0, rect.w, rect.h, BoxOutline, 0x10F);
    GameMouse.Show();
}

int GameWindow::DragWithMouse() {
    Point start(0, 0);
    GameMouse.Position(start);
    const Point grab(start.x - position.x, start.y - position.y);
    if (!PointInRect(grab, rect))
        return 0;
    int screenW = 0, screenH = 0;
    GetScreenSize(screenW, screenH);
    // Kept on the screen and, across, on the 8-pixel columns windows stand on.
    const int leftmost = -position.x, rightmost = std::max(leftmost, (screenW - rect.w) / 8 * 8 - position.x);
    const int topmost = -position.y, bottommost = std::max(topmost, screenH - position.y - rect.h);
    Point offset(0, 0);
    DrawDragOutline(offset);
    for (;;) {
        int x = 0, y = 0, left = 0, right = 0;
        ReadMouseState(x, y, left, right);
        if (!left)
            break;
        const int dx = std::clamp(((x - start.x) + 4) & ~7, leftmost, rightmost);
        const int dy = std::clamp(y - start.y, topmost, bottommost);
        if (dx != offset.x || dy != offset.y) {
            DrawDragOutline(offset);
            offset = Point(dx, dy);
            DrawDragOutline(offset);
        }
    }
    DrawDragOutline(offset);
    if (offset.x != 0 || offset.y != 0)
        MoveTo(position.x + offset.x, position.y + offset.y);
    return 1;
}

void GameWindow::Destroy() { Panel::Destroy(); }

void GameWindow::DestroyAndFree(int flags) {
    Destroy();
    if ((flags & 1) != 0)
        delete this;
}
