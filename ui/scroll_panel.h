// The scroll panel: the resizable window base of the table lists, with an
// optional OK button, cancel button and size grip and a frame of 0, 4 or 8
// pixels.
//
// Declared here:
//   ScrollPanel (Create, MoveResize, MoveResizeRect, Open, Close, OnEvent,
//                PaintContents, PaintFrame, PaintInside, RemoveParts),
//   ScrollPanelOption, SnapPanelSize
#pragma once

#include <cstdint>

#include "baselib/geometry.h"
#include "ui/game_window.h"
#include "ui/picture_button.h"
#include "ui/size_grip.h"

enum ScrollPanelOption : uint32_t {
    ScrollPanelStyleMask = 0x000F,  // 0 no frame, 1 a 4-pixel border, 2 an 8-pixel border
    ScrollPanelHasOk = 0x0100,
    ScrollPanelHasCancel = 0x0200,
    ScrollPanelHasGrip = 0x0800,
};

constexpr int kScrollPanelOkId = 2456;
constexpr int kScrollPanelCancelId = 2457;
constexpr int kScrollPanelGripId = 2454;

class ScrollPanel : public GameWindow {
public:
    ~ScrollPanel() override;
    // GameWindow::Create with id 0, then the parts the options ask for.
    void Create(int x, int y, int w, int h, int panelFlags, uint32_t options);
    // The position snapped to 8-pixel columns and kept on the screen; the
    // size unchanged; then GameWindow::Open.
    void MoveResize(int x, int y, int w, int h) override;
    virtual void MoveResizeRect(const Rect& r);
    int Open() override;
    int Close() override;
    // OK and cancel end the wait with 0xFFFF.
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;
    virtual void PaintFrame();
    virtual void PaintInside();
    // Takes the OK button, the cancel button and the grip off the panel and
    // deletes them.
    void RemoveParts();

    int BorderWidth() const;

    uint32_t options = 0;
    PictureButton* okButton = nullptr;
    PictureButton* cancelButton = nullptr;
    SizeGrip* grip = nullptr;
    uint32_t spareWords[2] = {0, 0};
};

// Each coordinate: (v + 4) rounded down to a multiple of 8, then held
// within [minimum, maximum].
Point SnapPanelSize(const Point& point, const Point& minimum, const Point& maximum);
