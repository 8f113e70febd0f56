// Scroll bars: a control that keeps a two-dimensional scroll position inside
// a range, owns up to six parts (four arrows, a thumb, a track), moves the
// position when a part is clicked, tells its owning panel by an event with
// the part's id and redraws itself. The vertical and horizontal bars embed
// their parts; a click in their track pages.
//
// Declared here:
//   ScrollBar (Init, Reset, SetDownArrow, SetUpArrow, SetRightArrow, SetLeftArrow,
//              SetThumb, SetTrack, PositionToThumb, ThumbToPosition, SpanToThumb,
//              Layout, Draw, OnLeftClick, OnArrow, OnTrack, OnThumb),
//   OneAxisScrollBar, VScrollBar, HScrollBar
//
// All coordinates are in the owning panel's space.
#pragma once

#include "baselib/control.h"
#include "baselib/geometry.h"
#include "ui/scroll_parts.h"

class ScrollBar : public Control {
public:
    ScrollBar() { Reset(); }
    // Control construction, then Reset.
    void Init();
    // Position, span, minimum and maximum (0, 0); no parts; part size 16;
    // enabled.
    void Reset();
    void DestroyAndFree(int flags) override;

    // Each stores the part, gives it its id and makes the bar its owner.
    void SetDownArrow(ScrollArrow* part);
    void SetUpArrow(ScrollArrow* part);
    void SetRightArrow(ScrollArrow* part);
    void SetLeftArrow(ScrollArrow* part);
    void SetThumb(ScrollThumb* part);
    void SetTrack(ScrollTrack* part);

    // Per axis: a position's offset along a track of length trackSize, and
    // back. The position is held within the range and at most maximum - span.
    Point PositionToThumb(const Point& position, const Point& trackSize) const;
    Point ThumbToPosition(const Point& offset, const Point& trackSize) const;
    // The length the visible span takes on a track, before a too short thumb
    // is lengthened.
    Point SpanToThumb(const Point& trackSize) const;

    // Lays the parts out in the rectangle: the arrows at the ends, the track
    // between them and the thumb on the track, never shorter than one part.
    virtual void Layout(int x, int y, int w, int h);
    void Draw() override;
    // Offers the click to the arrows, then the thumb, then the track.
    int OnLeftClick(PanelEvent& event) override;
    virtual int OnArrow(PanelEvent& event);
    virtual int OnTrack(PanelEvent& event);
    virtual int OnThumb(PanelEvent& event);

    ScrollArrow* downArrow = nullptr;
    ScrollArrow* upArrow = nullptr;
    ScrollArrow* rightArrow = nullptr;
    ScrollArrow* leftArrow = nullptr;
    ScrollThumb* thumb = nullptr;
    ScrollTrack* track = nullptr;
    Point position{0, 0};
    Point span{0, 0};  // the visible amount
    Point minimum{0, 0};
    Point maximum{0, 0};
    int partSize = 16;
    int enabled = 1;

protected:
    // Tells the owner and redraws; the event's id ends as 0xFFFF.
    int Report(PanelEvent& event);
    void Clamp();
};

// What the vertical and the horizontal bar share: their embedded parts and
// the step hint, the repeat count of the arrow being held, for the owner to
// read.
class OneAxisScrollBar : public ScrollBar {
public:
    explicit OneAxisScrollBar(bool vertical) : vertical(vertical) { AttachParts(); }
    // Vertical: the first arrow as the down arrow, the second as the up
    // arrow; horizontal: as the right and left arrows. Then the thumb and
    // the track; step hint 0.
    void AttachParts();
    void DestroyAndFree(int flags) override;
    int OnArrow(PanelEvent& event) override;
    // Pages towards the side of the thumb that was clicked.
    int OnTrack(PanelEvent& event) override;
    int OnThumb(PanelEvent& event) override;

    ScrollArrow firstArrow, secondArrow;
    ScrollThumb ownThumb;
    ScrollTrack ownTrack;
    int stepHint = 0;

private:
    bool vertical;
};

class VScrollBar : public OneAxisScrollBar {
public:
    VScrollBar() : OneAxisScrollBar(true) {}
};

class HScrollBar : public OneAxisScrollBar {
public:
    HScrollBar() : OneAxisScrollBar(false) {}
    // Builds the bar afresh: base, parts, attached.
    void Init();
};
