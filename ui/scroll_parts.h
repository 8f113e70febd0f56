// The parts of a scroll bar: the arrows, the thumb and the track. Each is a
// control the bar lays out and offers its clicks to; a part that takes a
// click reports it to its bar.
//
// Declared here:
//   ScrollArrow, ScrollThumb, ScrollTrack, ScrollPartId
#pragma once

#include <cstdint>

#include "baselib/control.h"

class ScrollBar;

// The ids of the parts and of the events a bar tells its owner.
enum ScrollPartId : int {
    ScrollDownArrowId = 0xE001,   // position y + 1
    ScrollUpArrowId = 0xE002,     // position y - 1
    ScrollRightArrowId = 0xE003,  // position x + 1
    ScrollLeftArrowId = 0xE004,   // position x - 1
    ScrollThumbId = 0xE005,       // as attached
    ScrollVThumbId = 0xE006,      // a vertical bar's thumb, as reported
    ScrollHThumbId = 0xE007,      // a horizontal bar's thumb, as reported
    ScrollTrackId = 0xE008,       // 0xE008-0xE00A: position from the pointer
    ScrollTrackLastId = 0xE00A,
    ScrollPageDownId = 0xE00C,
    ScrollPageUpId = 0xE00D,
    ScrollPageRightId = 0xE00E,
    ScrollPageLeftId = 0xE00F,
    ScrollArrowReleasedId = 0xE010,  // nothing moves
};

class ScrollArrow : public Control {
public:
    void DestroyAndFree(int flags) override;
    // While the left button is held on the arrow the bar steps at once,
    // again after 3 ticks and then every tick; after the release the event
    // carries 0xE010.
    int OnLeftClick(PanelEvent& event) override;
    // The pressed or normal picture when both are set, else a bevelled
    // square in the arrow's colour.
    void Draw() override;

    ScrollBar* bar = nullptr;
    const uint8_t* normalPicture = nullptr;   // 16 x 16, four planes
    const uint8_t* pressedPicture = nullptr;
    int pressed = 0;
    int colour = 11;
    int repeatCount = 0;  // steps while held, up to 0xFFFF
};

class ScrollThumb : public Control {
public:
    void DestroyAndFree(int flags) override;
    // Drags an exclusive-or outline along the track; on release the thumb
    // takes the outline's place and reports its id.
    int OnLeftClick(PanelEvent& event) override;
    void Draw() override;

    ScrollBar* bar = nullptr;
    int colour = 11;  // not used in drawing
};

class ScrollTrack : public Control {
public:
    void DestroyAndFree(int flags) override;
    // Released on the track, reports its id; leaving it cancels.
    int OnLeftClick(PanelEvent& event) override;
    void Draw() override;

    ScrollBar* bar = nullptr;
    int colour = 12;  // not used in drawing
};
