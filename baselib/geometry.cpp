/*
 * Does the integer arithmetic, overlaps, unions and hit tests of points, of rects held as position
 * and size, and of boxes held as two inclusive corners. The free functions that make a new value
 * write it to the caller's out and return out; the value is worked out before out is written, so
 * out may be one of the inputs, which the compound forms of Rect rely on. Box arithmetic comes in
 * two kinds: the free functions put crossed corners back in order, the compound methods do not.
 * The hit tests need ordered corners, so a box changed in place may need Normalise first.
 */
#include "baselib/geometry.h"

#include <algorithm>
#include <utility>

// ---------------------------------------------------------------------------
// Point

Point& PointPlusScalar(Point& out, const Point& p, int s) {
    out = Point(p.x + s, p.y + s);
    return out;
}

Point& PointMinusScalar(Point& out, const Point& p, int s) {
    out = Point(p.x - s, p.y - s);
    return out;
}

Point& PointPlusPoint(Point& out, const Point& a, const Point& b) {
    out = Point(a.x + b.x, a.y + b.y);
    return out;
}

Point& PointMinusPoint(Point& out, const Point& a, const Point& b) {
    out = Point(a.x - b.x, a.y - b.y);
    return out;
}

Point& PointTimesScalar(Point& out, const Point& p, int s) {
    out = Point(p.x * s, p.y * s);
    return out;
}

Point& PointTimesPoint(Point& out, const Point& a, const Point& b) {
    out = Point(a.x * b.x, a.y * b.y);
    return out;
}

// Integer division truncates toward zero, so -3 / 2 gives -1. The divisor must not be 0, and in
// the point, rect and box divisions that holds for each of its fields.
Point& PointDivScalar(Point& out, const Point& p, int s) {
    out = Point(p.x / s, p.y / s);
    return out;
}

Point& PointDivPoint(Point& out, const Point& a, const Point& b) {
    out = Point(a.x / b.x, a.y / b.y);
    return out;
}

// ---------------------------------------------------------------------------
// Rect

Rect& Rect::AddAssign(const Rect& r) { return RectPlusRect(*this, *this, r); }
Rect& Rect::SubAssign(const Rect& r) { return RectMinusRect(*this, *this, r); }
Rect& Rect::MulAssign(const Rect& r) { return RectTimesRect(*this, *this, r); }
Rect& Rect::DivAssign(const Rect& r) { return RectDivRect(*this, *this, r); }
Rect& Rect::IntersectAssign(const Rect& other) { return RectIntersect(*this, *this, other); }

Rect& RectPlusRect(Rect& out, const Rect& a, const Rect& b) {
    out = Rect(a.x + b.x, a.y + b.y, a.w + b.w, a.h + b.h);
    return out;
}

// Sizes are subtracted as well as positions, so the result can have a negative size: width 50
// minus width 60 leaves -10.
Rect& RectMinusRect(Rect& out, const Rect& a, const Rect& b) {
    out = Rect(a.x - b.x, a.y - b.y, a.w - b.w, a.h - b.h);
    return out;
}

Rect& RectTimesRect(Rect& out, const Rect& a, const Rect& b) {
    out = Rect(a.x * b.x, a.y * b.y, a.w * b.w, a.h * b.h);
    return out;
}

Rect& RectDivRect(Rect& out, const Rect& a, const Rect& b) {
    out = Rect(a.x / b.x, a.y / b.y, a.w / b.w, a.h / b.h);
    return out;
}

// Moves the position only and keeps w and h, unlike the rect with rect forms above, which work on
// all four fields.
Rect& RectPlusScalar(Rect& out, const Rect& r, int s) {
    out = Rect(r.x + s, r.y + s, r.w, r.h);
    return out;
}

Rect& RectMinusScalar(Rect& out, const Rect& r, int s) {
    out = Rect(r.x - s, r.y - s, r.w, r.h);
    return out;
}

Rect& RectPlusPoint(Rect& out, const Rect& r, const Point& p) {
    out = Rect(r.x + p.x, r.y + p.y, r.w, r.h);
    return out;
}

Rect& RectMinusPoint(Rect& out, const Rect& r, const Point& p) {
    out = Rect(r.x - p.x, r.y - p.y, r.w, r.h);
    return out;
}

Rect& RectIntersect(Rect& out, const Rect& a, const Rect& b) {
    if (a.IsEmpty() || b.IsEmpty()) {
        out = Rect(0, 0, 0, 0);
        return out;
    }
    const Point topLeft(std::max(a.x, b.x), std::max(a.y, b.y));
    // The last column of a rect is x + w - 1. Rects at x 0 and x 10, both 10 wide, give left 10
    // and right 9; the middle, 9, is outside the second, so rects that only touch do not
    // intersect.
    const Point bottomRight(std::min(a.x + a.w - 1, b.x + b.w - 1), std::min(a.y + a.h - 1, b.y + b.h - 1));
    // The candidate corners cross when the rects do not overlap; their
    // midpoint then falls outside at least one of them.
    const Point middle((topLeft.x + bottomRight.x) / 2, (topLeft.y + bottomRight.y) / 2);
    if (PointInRect(middle, a) && PointInRect(middle, b)) {
        out = Rect(topLeft.x, topLeft.y, bottomRight.x - topLeft.x + 1, bottomRight.y - topLeft.y + 1);
    } else {
        out = Rect(0, 0, 0, 0);
    }
    return out;
}

// An empty rect adds nothing, so its position does not stretch the result.
Rect& RectUnion(Rect& out, const Rect& a, const Rect& b) {
    if (a.IsEmpty() && b.IsEmpty()) {
        out = Rect(0, 0, 0, 0);
    } else if (a.IsEmpty()) {
        out = b;
    } else if (b.IsEmpty()) {
        out = a;
    } else {
        const int x = std::min(a.x, b.x);
        const int y = std::min(a.y, b.y);
        // These edges lie one past the last pixel, so the size is their plain difference: x 0 with
        // width 10 and x 20 with width 5 reach 25, a width of 25.
        const int farX = std::max(a.x + a.w, b.x + b.w);
        const int farY = std::max(a.y + a.h, b.y + b.h);
        out = Rect(x, y, farX - x, farY - y);
    }
    return out;
}

bool RectEquals(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool RectDiffers(const Rect& a, const Rect& b) { return !RectEquals(a, b); }

bool PointInRect(const Point& p, const Rect& r) {
    return !r.IsEmpty() && r.x <= p.x && p.x <= r.x + r.w - 1 && r.y <= p.y && p.y <= r.y + r.h - 1;
}

bool RectHasPoint(const Rect& r, const Point& p) { return PointInRect(p, r); }
bool PointNotInRect(const Point& p, const Rect& r) { return !PointInRect(p, r); }
bool RectLacksPoint(const Rect& r, const Point& p) { return !PointInRect(p, r); }

// Leaves out the outermost pixels on each side: x 0 with width 10 accepts 1 to 8, and a rect 2
// wide or less has no interior.
bool PointInRectInterior(const Point& p, const Rect& r) {
    return !r.IsEmpty() && r.x < p.x && p.x < r.x + r.w - 1 && r.y < p.y && p.y < r.y + r.h - 1;
}

bool RectInteriorHasPoint(const Rect& r, const Point& p) { return PointInRectInterior(p, r); }
bool PointNotInRectInterior(const Point& p, const Rect& r) { return !PointInRectInterior(p, r); }
bool RectInteriorLacksPoint(const Rect& r, const Point& p) { return !PointInRectInterior(p, r); }

// ---------------------------------------------------------------------------
// Box

namespace {

Box MakeBox(int left, int top, int right, int bottom) {
    Box b;
    b.left = left;
    b.top = top;
    b.right = right;
    b.bottom = bottom;
    return b;
}

// Applies op to both corners of a with the matching fields of b (a Box), then
// normalises; the corner-wise form of every new-value operation.
template <typename Op>
Box& CombineBoxes(Box& out, const Box& a, const Box& b, Op op) {
    out = MakeBox(op(a.left, b.left), op(a.top, b.top), op(a.right, b.right), op(a.bottom, b.bottom));
    // A subtraction or a negative factor can cross the corners: (1, 2, 3, 4) times -1 is (-1, -2,
    // -3, -4), which becomes (-3, -4, -1, -2) here.
    return out.Normalise();
}

// x goes into both horizontal fields and y into both vertical ones, so adding the result moves a
// box without changing its size.
Box PointAsBox(const Point& p) { return MakeBox(p.x, p.y, p.x, p.y); }

int Add(int a, int b) { return a + b; }
int Sub(int a, int b) { return a - b; }
int Mul(int a, int b) { return a * b; }
int Div(int a, int b) { return a / b; }

// The in-place form: field by field, without normalising.
template <typename Op>
Box& ApplyInPlace(Box& self, const Box& b, Op op) {
    // The whole box is built before self is written, so b may be self. If the corners come out
    // crossed, PointInBox rejects every point until Normalise is called.
    self = MakeBox(op(self.left, b.left), op(self.top, b.top), op(self.right, b.right), op(self.bottom, b.bottom));
    return self;
}

}  // namespace

// Accepts any two opposite corners: (9, 8, 1, 2) becomes (1, 2, 9, 8).
Box Box::Init(int left, int top, int right, int bottom) {
    Box b = MakeBox(left, top, right, bottom);
    return b.Normalise();
}

Box Box::InitCorners(const Point& p, const Point& q) { return Init(p.x, p.y, q.x, q.y); }

Box Box::InitUniform(int v) { return MakeBox(v, v, v, v); }

Box Box::FromRect(const Rect& r) {
    // right is inclusive: x 5 with width 10 gives 14. For width 0 the same sum would give 4, which
    // Init would swap into a box from 4 to 5, so x itself is used and the box is one pixel wide.
    const int right = r.w == 0 ? r.x : r.x + r.w - 1;
    const int bottom = r.h == 0 ? r.y : r.y + r.h - 1;
    return Init(r.x, r.y, right, bottom);
}

Box& Box::Assign(const Box& b) {
    *this = b;
    return *this;
}

Box& Box::AssignUniform(int v) {
    *this = InitUniform(v);
    return *this;
}

// Each axis is swapped on its own, so a box crossed only from left to right keeps its top and
// bottom.
Box& Box::Normalise() {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    return *this;
}

// Negating reverses the order of the corners, so the result goes through Init: left 1, right 3
// becomes left -3, right -1.
void Box::Negate(Box& out) const { out = Init(-left, -top, -right, -bottom); }

Box& Box::AddAssign(int s) { return ApplyInPlace(*this, InitUniform(s), Add); }
Box& Box::AddAssign(const Point& p) { return ApplyInPlace(*this, PointAsBox(p), Add); }
Box& Box::AddAssign(const Box& b) { return ApplyInPlace(*this, b, Add); }
Box& Box::SubAssign(int s) { return ApplyInPlace(*this, InitUniform(s), Sub); }
Box& Box::SubAssign(const Point& p) { return ApplyInPlace(*this, PointAsBox(p), Sub); }
Box& Box::SubAssign(const Box& b) { return ApplyInPlace(*this, b, Sub); }
Box& Box::MulAssign(int s) { return ApplyInPlace(*this, InitUniform(s), Mul); }
Box& Box::MulAssign(const Point& p) { return ApplyInPlace(*this, PointAsBox(p), Mul); }
Box& Box::MulAssign(const Box& b) { return ApplyInPlace(*this, b, Mul); }
Box& Box::DivAssign(int s) { return ApplyInPlace(*this, InitUniform(s), Div); }
Box& Box::DivAssign(const Point& p) { return ApplyInPlace(*this, PointAsBox(p), Div); }
Box& Box::DivAssign(const Box& b) { return ApplyInPlace(*this, b, Div); }

// From here the operand is spread over a whole box and combined with both corners, so a scalar s
// moves or scales each of the four fields alike.
Box& BoxPlusScalar(Box& out, const Box& b, int s) { return CombineBoxes(out, b, Box::InitUniform(s), Add); }
Box& BoxPlusPoint(Box& out, const Box& b, const Point& p) { return CombineBoxes(out, b, PointAsBox(p), Add); }
Box& BoxPlusBox(Box& out, const Box& a, const Box& b) { return CombineBoxes(out, a, b, Add); }
Box& BoxMinusScalar(Box& out, const Box& b, int s) { return CombineBoxes(out, b, Box::InitUniform(s), Sub); }
Box& BoxMinusPoint(Box& out, const Box& b, const Point& p) { return CombineBoxes(out, b, PointAsBox(p), Sub); }
Box& BoxMinusBox(Box& out, const Box& a, const Box& b) { return CombineBoxes(out, a, b, Sub); }
Box& BoxTimesScalar(Box& out, const Box& b, int s) { return CombineBoxes(out, b, Box::InitUniform(s), Mul); }
Box& BoxTimesPoint(Box& out, const Box& b, const Point& p) { return CombineBoxes(out, b, PointAsBox(p), Mul); }
Box& BoxTimesBox(Box& out, const Box& a, const Box& b) { return CombineBoxes(out, a, b, Mul); }
Box& BoxDivScalar(Box& out, const Box& b, int s) { return CombineBoxes(out, b, Box::InitUniform(s), Div); }
Box& BoxDivPoint(Box& out, const Box& b, const Point& p) { return CombineBoxes(out, b, PointAsBox(p), Div); }
Box& BoxDivBox(Box& out, const Box& a, const Box& b) { return CombineBoxes(out, a, b, Div); }

Box& BoxIntersect(Box& out, const Box& a, const Box& b) {
    const Point topLeft(std::max(a.left, b.left), std::max(a.top, b.top));
    const Point bottomRight(std::min(a.right, b.right), std::min(a.bottom, b.bottom));
    const Point middle((topLeft.x + bottomRight.x) / 2, (topLeft.y + bottomRight.y) / 2);
    // Boxes from 0 to 10 and from 20 to 30 give left 20 and right 10; the middle, 15, is in
    // neither. When they do overlap, the middle lies between the common edges and so in both.
    if (PointInBox(middle, a) && PointInBox(middle, b)) {
        out = Box::InitCorners(topLeft, bottomRight);
    } else {
        // No overlap gives (0, 0, 0, 0), the same value as an overlap at just the origin pixel.
        out = Box::InitUniform(0);
    }
    return out;
}

// No box counts as empty, so a (0, 0, 0, 0) from BoxIntersect still takes part: joined with (20,
// 20, 30, 30) it gives (0, 0, 30, 30).
Box& BoxUnion(Box& out, const Box& a, const Box& b) {
    out = Box::Init(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                    std::max(a.bottom, b.bottom));
    return out;
}

// Two opposite corners are enough, as the sides run along the axes and inner is expected to be in
// order. Edges may touch, so such a box is within itself.
bool BoxWithinBox(const Box& inner, const Box& outer) {
    return PointInBox(Point(inner.left, inner.top), outer) && PointInBox(Point(inner.right, inner.bottom), outer);
}

bool BoxContainsBox(const Box& outer, const Box& inner) { return BoxWithinBox(inner, outer); }

bool BoxWithinBoxInterior(const Box& inner, const Box& outer) {
    return PointInBoxInterior(Point(inner.left, inner.top), outer) &&
           PointInBoxInterior(Point(inner.right, inner.bottom), outer);
}

bool BoxInteriorContainsBox(const Box& outer, const Box& inner) { return BoxWithinBoxInterior(inner, outer); }

bool BoxEquals(const Box& a, const Box& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool BoxDiffers(const Box& a, const Box& b) { return !BoxEquals(a, b); }

bool PointInBox(const Point& p, const Box& b) {
    return b.left <= p.x && p.x <= b.right && b.top <= p.y && p.y <= b.bottom;
}

bool BoxHasPoint(const Box& b, const Point& p) { return PointInBox(p, b); }
bool PointNotInBox(const Point& p, const Box& b) { return !PointInBox(p, b); }
bool BoxLacksPoint(const Box& b, const Point& p) { return !PointInBox(p, b); }

// The edges themselves are left out: a box from 0 to 9 accepts 1 to 8, and one whose edges are
// equal or adjacent accepts nothing.
bool PointInBoxInterior(const Point& p, const Box& b) {
    return b.left < p.x && p.x < b.right && b.top < p.y && p.y < b.bottom;
}

bool BoxInteriorHasPoint(const Box& b, const Point& p) { return PointInBoxInterior(p, b); }
bool PointNotInBoxInterior(const Point& p, const Box& b) { return !PointInBoxInterior(p, b); }
bool BoxInteriorLacksPoint(const Box& b, const Point& p) { return !PointInBoxInterior(p, b); }
