/*
 * Builds a window whose buttons and grip are chosen by option bits, and keeps its top-left corner
 * on an 8-pixel grid inside the screen. Placement runs from Open through the virtual
 * MoveResizeRect and MoveResize to SnapPanelSize, so an override of either one also governs
 * opening. A click on either button just writes DialogResult; a grip event passes through OnEvent
 * without effect.
 */
#include "ui/scroll_panel.h"

#include <algorithm>

#include "baselib/panel_manager.h"
#include "baselib/screen.h"
#include "ui/dialog_result.h"
#include "ui/scroll_pictures.h"

namespace {

constexpr int kBorderWidths[4] = {0, 4, 8, 0};
constexpr uint32_t kOkPicture = 13952, kOkPressed = 14352;
constexpr uint32_t kCancelPicture = 14752, kCancelPressed = 15152;

}  // namespace

ScrollPanel::~ScrollPanel() { RemoveParts(); }

void ScrollPanel::Create(int x, int y, int w, int h, int panelFlags, uint32_t opts) {
    GameWindow::Create(0, panelFlags, x, y, w, h);
    options = opts;
    spareWords[0] = spareWords[1] = 0;
    if (options & ScrollPanelHasOk) {
        okButton = new PictureButton;
        // Beside a cancel button OK moves left: at w = 400 it starts at 280 and cancel at 344.
        // Alone, it takes 344 itself.
        const int okX = (options & ScrollPanelHasCancel) ? w - 120 : w - 56;
        okButton->InitBounds(kScrollPanelOkId, okX, h - 32, 40, 20, kOkPicture, kOkPressed, false);
        AddChild(okButton);
    }
    if (options & ScrollPanelHasCancel) {
        cancelButton = new PictureButton;
        cancelButton->InitBounds(kScrollPanelCancelId, w - 56, h - 32, 40, 20, kCancelPicture, kCancelPressed, false);
        AddChild(cancelButton);
    }
    if (options & ScrollPanelHasGrip) {
        grip = new SizeGrip;
        grip->InitBounds(kScrollPanelGripId, w - 24, h - 24, 24, 24);
        // Equal limits hold a drag to the created size; the grip can resize the window once other
        // limits are set on it.
        grip->SetMinimum(Point(w, h));
        grip->SetMaximum(Point(w, h));
        grip->picture = SizeGripPicture();
        AddChild(grip);
    }
}

void ScrollPanel::MoveResize(int x, int y, int w, int h) {
    int screenW = 0, screenH = 0;
    GetScreenSize(screenW, screenH);
    const Point place =
        SnapPanelSize(Point(x, y), Point(0, 0), Point(std::max(0, screenW - w), std::max(0, screenH - h)));
    GameWindow::MoveResize(place.x, place.y, w, h);
}

void ScrollPanel::MoveResizeRect(const Rect& r) { MoveResize(r.x, r.y, r.w, r.h); }

int ScrollPanel::Open() {
    MoveResizeRect(Rect(position.x, position.y, rect.w, rect.h));
    return 1;
}

int ScrollPanel::Close() { return GameWindow::Close(); }

void ScrollPanel::OnEvent(PanelEvent& event) {
    if (event.type == PanelEventLeftClick && (event.id == kScrollPanelOkId || event.id == kScrollPanelCancelId)) {
        DialogResult.result = kNoDialogResult;
        DialogResult.done = 1;
    }
}

void ScrollPanel::PaintContents() {
    // The frame goes first because it covers the whole window; PaintInside then paints over all
    // but the border.
    PaintFrame();
    PaintInside();
}

int ScrollPanel::BorderWidth() const { return kBorderWidths[(options & ScrollPanelStyleMask) & 3]; }

void ScrollPanel::PaintFrame() {
    if ((options & ScrollPanelStyleMask) != 0)
        canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 12, 0);
}

void ScrollPanel::PaintInside() {
    const int b = BorderWidth();
    canvas.FillFramed(b, b, rect.w - 2 * b, rect.h - 2 * b, 9, 5, 0, 0);
}

void ScrollPanel::RemoveParts() {
    auto drop = [this](auto*& part) {
        if (part == nullptr)
            return;
        // Taken off the panel before deletion, so the panel keeps no pointer to a freed part.
        // Nulling the member lets the destructor run this again after an earlier call.
        RemoveChild(part);
        delete part;
        part = nullptr;
    };
    drop(okButton);
    drop(cancelButton);
    drop(grip);
}

Point SnapPanelSize(const Point& point, const Point& minimum, const Point& maximum) {
    // The limits are applied last, so a result can be off the grid: 300 rounds to 304, but a
    // maximum of 237 gives 237. Raising the upper bound to lo keeps std::clamp valid when hi is
    // smaller; lo then wins.
    auto snap = [](int v, int lo, int hi) { return std::clamp((v + 4) / 8 * 8, lo, std::max(lo, hi)); };
    return Point(snap(point.x, minimum.x, maximum.x), snap(point.y, minimum.y, maximum.y));
}
