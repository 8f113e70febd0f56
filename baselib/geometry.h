// Points, rectangles and boxes: the positions and areas of the whole program.
//
// Declared here:
//   Point     x, y; InitUnset, InitBoth, Init, Assign, AssignBoth, Negate
//             PointPlusScalar, PointMinusScalar, PointPlusPoint, PointMinusPoint,
//             PointTimesScalar, PointTimesPoint, PointDivScalar, PointDivPoint
//   Rect      x, y, w, h; Rect(x, y, w, h), InitUniform, InitOriginSize,
//             IsEmpty, AddAssign, SubAssign, MulAssign, DivAssign, IntersectAssign
//             RectPlusRect, RectMinusRect, RectTimesRect, RectDivRect,
//             RectPlusScalar, RectMinusScalar, RectPlusPoint, RectMinusPoint,
//             RectIntersect, RectUnion, RectEquals, RectDiffers,
//             PointInRect, RectHasPoint, PointNotInRect, RectLacksPoint,
//             PointInRectInterior, RectInteriorHasPoint,
//             PointNotInRectInterior, RectInteriorLacksPoint
//   Box       left, top, right, bottom; Init, InitCorners, InitUniform, FromRect,
//             Assign, AssignUniform, Negate, Normalise,
//             in place: AddAssign, SubAssign, MulAssign, DivAssign
//                       (each by an int, a Point or a Box)
//             new values: BoxPlus/Minus/Times/Div + Scalar/Point/Box
//             BoxIntersect, BoxUnion, BoxWithinBox, BoxContainsBox,
//             BoxWithinBoxInterior, BoxInteriorContainsBox, BoxEquals, BoxDiffers,
//             PointInBox, BoxHasPoint, PointNotInBox, BoxLacksPoint,
//             PointInBoxInterior, BoxInteriorHasPoint,
//             PointNotInBoxInterior, BoxInteriorLacksPoint
//
// Coordinates are signed pixels, x to the right and y downward. Quotients are
// truncated toward 0; dividing by 0 is the caller's fault, as with ints.
#pragma once

// ---------------------------------------------------------------------------
// Point: a position or a size.

struct Point {
    int x;
    int y;

    // Leaves both fields unset; arrays of points are filled afterwards.
    Point() = default;
    constexpr Point(int px, int py) : x(px), y(py) {}

    // The fields of an unset point are not meant to be read before they are set.
    static constexpr Point InitUnset() { return Point{}; }
    static constexpr Point InitBoth(int v) { return Point(v, v); }
    static constexpr Point Init(int px, int py) { return Point(px, py); }

    Point& Assign(const Point& other) {
        x = other.x;
        y = other.y;
        return *this;
    }
    Point& AssignBoth(int v) {
        x = v;
        y = v;
        return *this;
    }
    void Negate(Point& out) const { out = Point(-x, -y); }
};

Point& PointPlusScalar(Point& out, const Point& p, int s);
Point& PointMinusScalar(Point& out, const Point& p, int s);
Point& PointPlusPoint(Point& out, const Point& a, const Point& b);
Point& PointMinusPoint(Point& out, const Point& a, const Point& b);
Point& PointTimesScalar(Point& out, const Point& p, int s);
Point& PointTimesPoint(Point& out, const Point& a, const Point& b);
Point& PointDivScalar(Point& out, const Point& p, int s);
Point& PointDivPoint(Point& out, const Point& a, const Point& b);

// ---------------------------------------------------------------------------
// Rect: origin and size. Empty when w or h is 0; otherwise it covers the
// pixels x..x+w-1 and y..y+h-1.

struct Rect {
    int x;
    int y;
    int w;
    int h;

    // Leaves the fields unset, like Point.
    Rect() = default;
    constexpr Rect(int rx, int ry, int rw, int rh) : x(rx), y(ry), w(rw), h(rh) {}

    static constexpr Rect InitUniform(int v) { return Rect(v, v, v, v); }
    static constexpr Rect InitOriginSize(const Point& origin, const Point& size) {
        return Rect(origin.x, origin.y, size.x, size.y);
    }

    constexpr bool IsEmpty() const { return w == 0 || h == 0; }

    Rect& AddAssign(const Rect& r);
    Rect& SubAssign(const Rect& r);
    Rect& MulAssign(const Rect& r);
    Rect& DivAssign(const Rect& r);
    Rect& IntersectAssign(const Rect& other);
};

Rect& RectPlusRect(Rect& out, const Rect& a, const Rect& b);
Rect& RectMinusRect(Rect& out, const Rect& a, const Rect& b);
Rect& RectTimesRect(Rect& out, const Rect& a, const Rect& b);
Rect& RectDivRect(Rect& out, const Rect& a, const Rect& b);
Rect& RectPlusScalar(Rect& out, const Rect& r, int s);
Rect& RectMinusScalar(Rect& out, const Rect& r, int s);
Rect& RectPlusPoint(Rect& out, const Rect& r, const Point& p);
Rect& RectMinusPoint(Rect& out, const Rect& r, const Point& p);

// The overlap of two rects; the zero rect when they do not overlap or one is
// empty.
Rect& RectIntersect(Rect& out, const Rect& a, const Rect& b);
// The bounding rect of two rects; an empty one is left out (both empty give
// the zero rect).
Rect& RectUnion(Rect& out, const Rect& a, const Rect& b);

bool RectEquals(const Rect& a, const Rect& b);
bool RectDiffers(const Rect& a, const Rect& b);

bool PointInRect(const Point& p, const Rect& r);
bool RectHasPoint(const Rect& r, const Point& p);
bool PointNotInRect(const Point& p, const Rect& r);
bool RectLacksPoint(const Rect& r, const Point& p);
// The border pixels are not part of the interior.
bool PointInRectInterior(const Point& p, const Rect& r);
bool RectInteriorHasPoint(const Rect& r, const Point& p);
bool PointNotInRectInterior(const Point& p, const Rect& r);
bool RectInteriorLacksPoint(const Rect& r, const Point& p);

// ---------------------------------------------------------------------------
// Box: inclusive corners. The constructors and the new-value operations keep
// a box normalised (left <= right, top <= bottom); the in-place operations do
// not.

struct Box {
    int left;
    int top;
    int right;
    int bottom;

    // Leaves the fields unset, like Point.
    Box() = default;

    static Box Init(int left, int top, int right, int bottom);
    static Box InitCorners(const Point& p, const Point& q);
    static Box InitUniform(int v);
    // (x, y, x+w-1, y+h-1); a size of 0 gives the origin's own coordinate.
    static Box FromRect(const Rect& r);

    Box& Assign(const Box& b);
    Box& AssignUniform(int v);
    // Swaps the fields so that left <= right and top <= bottom.
    Box& Normalise();
    // The box of the negated corners, normalised.
    void Negate(Box& out) const;

    // In place, not normalised. A Point moves x into left and right and y into
    // top and bottom; a Box combines field by field.
    Box& AddAssign(int s);
    Box& AddAssign(const Point& p);
    Box& AddAssign(const Box& b);
    Box& SubAssign(int s);
    Box& SubAssign(const Point& p);
    Box& SubAssign(const Box& b);
    Box& MulAssign(int s);
    Box& MulAssign(const Point& p);
    Box& MulAssign(const Box& b);
    Box& DivAssign(int s);
    Box& DivAssign(const Point& p);
    Box& DivAssign(const Box& b);
};

// New values: the operation applied to both corners, then normalised.
Box& BoxPlusScalar(Box& out, const Box& b, int s);
Box& BoxPlusPoint(Box& out, const Box& b, const Point& p);
Box& BoxPlusBox(Box& out, const Box& a, const Box& b);
Box& BoxMinusScalar(Box& out, const Box& b, int s);
Box& BoxMinusPoint(Box& out, const Box& b, const Point& p);
Box& BoxMinusBox(Box& out, const Box& a, const Box& b);
Box& BoxTimesScalar(Box& out, const Box& b, int s);
Box& BoxTimesPoint(Box& out, const Box& b, const Point& p);
Box& BoxTimesBox(Box& out, const Box& a, const Box& b);
Box& BoxDivScalar(Box& out, const Box& b, int s);
Box& BoxDivPoint(Box& out, const Box& b, const Point& p);
Box& BoxDivBox(Box& out, const Box& a, const Box& b);

// The overlap of two boxes; all four fields 0 when they do not overlap.
Box& BoxIntersect(Box& out, const Box& a, const Box& b);
Box& BoxUnion(Box& out, const Box& a, const Box& b);

bool BoxWithinBox(const Box& inner, const Box& outer);
bool BoxContainsBox(const Box& outer, const Box& inner);
bool BoxWithinBoxInterior(const Box& inner, const Box& outer);
bool BoxInteriorContainsBox(const Box& outer, const Box& inner);
bool BoxEquals(const Box& a, const Box& b);
bool BoxDiffers(const Box& a, const Box& b);

bool PointInBox(const Point& p, const Box& b);
bool BoxHasPoint(const Box& b, const Point& p);
bool PointNotInBox(const Point& p, const Box& b);
bool BoxLacksPoint(const Box& b, const Point& p);
bool PointInBoxInterior(const Point& p, const Box& b);
bool BoxInteriorHasPoint(const Box& b, const Point& p);
bool PointNotInBoxInterior(const Point& p, const Box& b);
bool BoxInteriorLacksPoint(const Box& b, const Point& p);
