/*
 * Keeps a scroll position per axis and converts it to and from pixels on a track. A click goes
 * through OnLeftClick, which lays the parts out, finds the part that takes it and calls OnArrow,
 * OnThumb or OnTrack; these change the position and end in Report, which tells the panel and
 * redraws. The one-axis bars override these handlers to set the event's id or the step hint before
 * the base class acts. Layout reads position, span and range, so the part rectangles are current
 * only after it has run.
 */
#include "ui/scroll_bar.h"

#include <algorithm>

#include "baselib/draw.h"
#include "baselib/mouse.h"
#include "baselib/panel.h"
#include "baselib/panel_manager.h"
#include "baselib/screen.h"

namespace {

// One axis of the mappings, range minimum..maximum.
int AxisToThumb(int p, int minimum, int maximum, int length) {
    const int range = maximum - minimum;
    if (p <= minimum || range <= 0 || length <= 0)
        return 0;
    if (p >= maximum)
        return length;
    // Half the range is added to round to the nearest pixel, and the product is 64 bits wide so
    // that it cannot overflow. Position 10 of 0..30 on 50 pixels gives (500 + 15) / 30 = 17.
    return static_cast<int>((int64_t{length} * (p - minimum) + range / 2) / range);
}

// A span is a length, so minimum is not subtracted from it. A span of 10 in 0..40 on 100 pixels
// takes 25; one larger than the range is cut to the whole track.
int AxisSpan(int span, int minimum, int maximum, int length) {
    const int range = maximum - minimum;
    if (span <= 0 || range <= 0 || length <= 0)
        return 0;
    return static_cast<int>(std::min<int64_t>(length, (int64_t{length} * span + range / 2) / range));
}

// The reverse of AxisToThumb, also rounded. With 0..100, span 20 and length 160, offset 80 gives
// 50, while offset 160 gives 100 and is then held at 80. A length of zero or less gives the
// minimum.
int AxisToPosition(int o, int minimum, int maximum, int span, int length) {
    int p = minimum;
    if (o <= 0 || length <= 0)
        p = minimum;
    else if (o >= length)
        p = maximum;
    else
        p = minimum + static_cast<int>((int64_t{maximum - minimum} * o + length / 2) / length);
    // At most maximum - span, and never outside the range.
    return std::clamp(p, minimum, std::max(minimum, maximum - span));
}

// The thumb along one axis of the track: never shorter than a part, moved
// back by half of what it was lengthened by, and kept on the track.
void PlaceThumbAxis(int trackStart, int trackLength, int partSize, int& start, int& length) {
    if (length >= partSize)
        return;
    // No room for a full part: the thumb fills the track, or has length 0 if the track has none.
    if (trackLength <= partSize) {
        start = trackStart;
        length = std::max(0, trackLength);
        return;
    }
    // With a track of 100 from 0 and parts of 16, a thumb of 6 at 50 moves to 45. One at 94 would
    // move to 89 and stick out, so it is held at 84.
    start -= (partSize - length) / 2;
    length = partSize;
    start = std::max(trackStart, std::min(start, trackStart + trackLength - partSize));
}

// Stores a part and makes the bar its owner, under the part's id.
template <typename Part>
void AttachPart(Part*& slot, Part* part, int id, ScrollBar* bar) {
    slot = part;
    // A null part just empties the slot.
    if (part != nullptr) {
        part->id = id;
        part->bar = bar;
    }
}

}  // namespace

void ScrollBar::Init() {
    Control::Init();
    Reset();
}

void ScrollBar::Reset() {
    position = span = minimum = maximum = Point(0, 0);
    // The parts are forgotten, not deleted, so a bar must have them attached again after a Reset.
    downArrow = upArrow = rightArrow = leftArrow = nullptr;
    thumb = nullptr;
    track = nullptr;
    partSize = 16;
    enabled = 1;
}

void ScrollBar::DestroyAndFree(int flags) {
    Destroy();
    if ((flags & 1) != 0)
        delete this;
}

void ScrollBar::SetDownArrow(ScrollArrow* part) { AttachPart(downArrow, part, ScrollDownArrowId, this); }
void ScrollBar::SetUpArrow(ScrollArrow* part) { AttachPart(upArrow, part, ScrollUpArrowId, this); }
void ScrollBar::SetRightArrow(ScrollArrow* part) { AttachPart(rightArrow, part, ScrollRightArrowId, this); }
void ScrollBar::SetLeftArrow(ScrollArrow* part) { AttachPart(leftArrow, part, ScrollLeftArrowId, this); }
void ScrollBar::SetThumb(ScrollThumb* part) { AttachPart(thumb, part, ScrollThumbId, this); }
void ScrollBar::SetTrack(ScrollTrack* part) { AttachPart(track, part, ScrollTrackId, this); }

Point ScrollBar::PositionToThumb(const Point& p, const Point& trackSize) const {
    return Point(AxisToThumb(p.x, minimum.x, maximum.x, trackSize.x), AxisToThumb(p.y, minimum.y, maximum.y, trackSize.y));
}

Point ScrollBar::SpanToThumb(const Point& trackSize) const {
    return Point(AxisSpan(span.x, minimum.x, maximum.x, trackSize.x), AxisSpan(span.y, minimum.y, maximum.y, trackSize.y));
}

Point ScrollBar::ThumbToPosition(const Point& offset, const Point& trackSize) const {
    Point length = trackSize;
    if (thumb != nullptr) {
        // What a too short thumb was lengthened by is not part of the way.
        const Point natural = SpanToThumb(trackSize);
        // For 0..100 with span 4 on a track of 100, the natural thumb is 4 and is drawn 16 long.
        // The 12 extra pixels come off, leaving a way of 88, so offset 44 gives position 50.
        length.x -= std::max(0, partSize - natural.x);
        length.y -= std::max(0, partSize - natural.y);
    }
    return Point(AxisToPosition(offset.x, minimum.x, maximum.x, span.x, length.x),
                 AxisToPosition(offset.y, minimum.y, maximum.y, span.y, length.y));
}

// The arrows present first cut their ends off the area; what remains is the track, and the arrows
// are then placed against its edges. A 16 x 100 vertical bar at (0, 0) with both arrows has its
// track at y 16, 68 high, and its down arrow at y 84.
void ScrollBar::Layout(int x, int y, int w, int h) {
    const int s = partSize;
    Rect area(x, y, w, h);
    if (upArrow != nullptr)
        area.y += s, area.h -= s;
    if (downArrow != nullptr)
        area.h -= s;
    if (leftArrow != nullptr)
        area.x += s, area.w -= s;
    if (rightArrow != nullptr)
        area.w -= s;
    // A bar too small for its arrows would leave a negative size.
    area.w = std::max(0, area.w);
    area.h = std::max(0, area.h);
    rect = Rect(x, y, w, h);
    if (track != nullptr)
        track->rect = area;
    if (thumb != nullptr) {
        const Point size(area.w, area.h);
        const Point from = PositionToThumb(position, size);
        // Mapping the thumb's two ends separately makes its far end meet the track's end exactly
        // when position + span reaches the maximum. An axis without a range gives length 0, which
        // PlaceThumbAxis widens to a part or to the narrower track.
        const Point to = PositionToThumb(Point(position.x + span.x, position.y + span.y), size);
        int tx = area.x + from.x, tw = to.x - from.x;
        int ty = area.y + from.y, th = to.y - from.y;
        PlaceThumbAxis(area.x, area.w, s, tx, tw);
        PlaceThumbAxis(area.y, area.h, s, ty, th);
        thumb->rect = Rect(tx, ty, tw, th);
    }
    if (downArrow != nullptr)
        downArrow->rect = Rect(area.x, area.y + area.h, area.w, s);
    if (upArrow != nullptr)
        upArrow->rect = Rect(area.x, y, area.w, s);
    if (rightArrow != nullptr)
        rightArrow->rect = Rect(area.x + area.w, area.y, s, area.h);
    if (leftArrow != nullptr)
        leftArrow->rect = Rect(x, area.y, s, area.h);
}

void ScrollBar::Draw() {
    if (!enabled)
        return;
    // The position may have changed since the last layout, so the thumb is placed again before
    // drawing.
    Layout(rect.x, rect.y, rect.w, rect.h);
    GameMouse.Hide();
    DeferBlits(0);
    // The order matters: the thumb comes after the track it lies on, or the track would cover it.
    for (Control* part : {static_cast<Control*>(downArrow), static_cast<Control*>(upArrow),
                          static_cast<Control*>(rightArrow), static_cast<Control*>(leftArrow),
                          static_cast<Control*>(track), static_cast<Control*>(thumb)})
        if (part != nullptr)
            part->Draw();
    DeferBlits(1);
    GameMouse.Show();
}

int ScrollBar::OnLeftClick(PanelEvent& event) {
    if (!enabled || !PointInRect(Point(event.x, event.y), rect))
        return 0;
    // The hit tests below need rectangles that match the current position.
    Layout(rect.x, rect.y, rect.w, rect.h);
    for (ScrollArrow* arrow : {downArrow, upArrow, rightArrow, leftArrow})
        if (arrow != nullptr && arrow->OnLeftClick(event))
            return OnArrow(event);
    // Without a track the thumb gets no clicks either.
    if (track == nullptr)
        return 0;
    // The thumb lies on the track, so it has to be asked first.
    if (thumb != nullptr && thumb->OnLeftClick(event))
        return OnThumb(event);
    if (track->OnLeftClick(event))
        return OnTrack(event);
    return 0;
}

// A span larger than the range pins the position to the minimum.
void ScrollBar::Clamp() {
    position.x = std::clamp(position.x, minimum.x, std::max(minimum.x, maximum.x - span.x));
    position.y = std::clamp(position.y, minimum.y, std::max(minimum.y, maximum.y - span.y));
}

int ScrollBar::Report(PanelEvent& event) {
    if (parent != nullptr)
        parent->SendEvent(event);
    // The owner receives the event by reference; if the id is NoTaker afterwards, the redraw is
    // skipped.
    if (event.id != NoTaker) {
        GameMouse.Hide();
        Draw();
        GameMouse.Show();
    }
    event.id = NoTaker;
    return 1;
}

// Moves one unit and stops where the span touches the range's end. A click at the limit is still
// reported.
int ScrollBar::OnArrow(PanelEvent& event) {
    switch (event.id) {
    case ScrollDownArrowId:
        if (position.y < maximum.y - span.y)
            ++position.y;
        break;
    case ScrollUpArrowId:
        if (position.y > minimum.y)
            --position.y;
        break;
    case ScrollRightArrowId:
        if (position.x < maximum.x - span.x)
            ++position.x;
        break;
    case ScrollLeftArrowId:
        if (position.x > minimum.x)
            --position.x;
        break;
    default:
        break;
    }
    return Report(event);
}

int ScrollBar::OnTrack(PanelEvent& event) {
    const int id = event.id;
    if (id >= ScrollTrackId && id <= ScrollTrackLastId && track != nullptr) {
        // Makes the click the middle of the thumb by taking off half its size. A click near the
        // track's start can give a negative offset, which ThumbToPosition turns into the minimum.
        Point at(event.x - track->rect.x, event.y - track->rect.y);
        if (thumb != nullptr)
            at = Point(at.x - thumb->rect.w / 2, at.y - thumb->rect.h / 2);
        position = ThumbToPosition(at, Point(track->rect.w, track->rect.h));
    } else if (id == ScrollPageDownId) {
        // Pages move by one visible span.
        position.y = std::min(position.y + span.y, maximum.y - span.y);
    } else if (id == ScrollPageUpId) {
        position.y = std::max(position.y - span.y, minimum.y);
    } else if (id == ScrollPageRightId) {
        position.x = std::min(position.x + span.x, maximum.x - span.x);
    } else if (id == ScrollPageLeftId) {
        position.x = std::max(position.x - span.x, minimum.x);
    }
    // Needed when the span exceeds the range: with 0..5 and span 10, paging down gives min(10, -5)
    // = -5, which is brought back to 0.
    Clamp();
    return Report(event);
}

int ScrollBar::OnThumb(PanelEvent& event) {
    // Reads the position back from where the thumb's rectangle now stands; ThumbToPosition already
    // keeps it in range.
    if (event.id >= ScrollThumbId && event.id <= ScrollHThumbId && track != nullptr && thumb != nullptr)
        position = ThumbToPosition(Point(thumb->rect.x - track->rect.x, thumb->rect.y - track->rect.y),
                                   Point(track->rect.w, track->rect.h));
    return Report(event);
}

void OneAxisScrollBar::AttachParts() {
    // The same two arrow objects serve either axis; the id they get here decides which way they
    // scroll.
    if (vertical) {
        SetDownArrow(&firstArrow);
        SetUpArrow(&secondArrow);
    } else {
        SetRightArrow(&firstArrow);
        SetLeftArrow(&secondArrow);
    }
    SetThumb(&ownThumb);
    SetTrack(&ownTrack);
    stepHint = 0;
}

void OneAxisScrollBar::DestroyAndFree(int flags) {
    Destroy();
    if ((flags & 1) != 0)
        delete this;
}

// The hint is set before the base handler runs, because that handler sends the event to the owner,
// who may read it.
int OneAxisScrollBar::OnArrow(PanelEvent& event) {
    // The arrow being held is the one the event names.
    stepHint = event.id == firstArrow.id ? firstArrow.repeatCount : event.id == secondArrow.id ? secondArrow.repeatCount : 0;
    return ScrollBar::OnArrow(event);
}

int OneAxisScrollBar::OnTrack(PanelEvent& event) {
    // The thumb was offered the click first, so comparing with its near edge is enough to tell the
    // two sides apart.
    if (vertical)
        event.id = event.y < ownThumb.rect.y ? ScrollPageUpId : ScrollPageDownId;
    else
        event.id = event.x < ownThumb.rect.x ? ScrollPageLeftId : ScrollPageRightId;
    return ScrollBar::OnTrack(event);
}

int OneAxisScrollBar::OnThumb(PanelEvent& event) {
    // The id tells the owner which axis moved.
    event.id = vertical ? ScrollVThumbId : ScrollHThumbId;
    return ScrollBar::OnThumb(event);
}

void HScrollBar::Init() {
    // This resets the bar and clears its part pointers, so the embedded parts must be attached
    // afterwards.
    ScrollBar::Init();
    AttachParts();
}
