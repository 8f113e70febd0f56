// The size grip: a control in the bottom-right corner of a resizable window
// that lets the player drag a new window size in steps of 8 pixels, within
// the grip's smallest and largest size and the screen.
//
// Declared here:
//   SizeGrip (OnLeftClick, Draw, SetSize, SetMinimum, SetMaximum), SnapGripSize
#pragma once

#include <cstdint>

#include "baselib/control.h"
#include "baselib/geometry.h"

class SizeGrip : public Control {
public:
    void DestroyAndFree(int flags) override;
    // Drags an exclusive-or outline of the owner's new size; on release
    // stores the size, tells the owner (an event with the grip's id) and,
    // when the owner did not take the size itself, gives it the size and
    // has the screen there repainted.
    int OnLeftClick(PanelEvent& event) override;
    // The grip takes the owner's last 24 x 24 pixels; its picture, when
    // set, is drawn 16 x 16 at their top left.
    void Draw() override;
    void SetSize(const Point& size) { newSize = size; }
    void SetMinimum(const Point& size) { minimumSize = size; }
    void SetMaximum(const Point& size) { maximumSize = size; }

    Point newSize{0, 0};
    Point minimumSize{0, 0};
    Point maximumSize{0, 0};
    const uint8_t* picture = nullptr;  // 16 x 16, four planes; none: not drawn
};

// Each coordinate rounded to the nearest multiple of 8, then held within
// minimum and maximum.
Point SnapGripSize(const Point& size, const Point& minimum, const Point& maximum);
