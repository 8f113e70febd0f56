/*
 * Checks the integer geometry types and shows how their conventions differ. A Rect is an origin
 * with a size, and its right and bottom edges lie outside it; a Box holds two corners that both
 * belong to it. Most operations are free functions that fill an out argument and return the
 * result, which the checks read directly; the Assign methods change the object itself. The tables
 * hold mainly edge cases: empty shapes, shared borders and negative coordinates.
 */
#include "baselib/geometry.h"

#include <gtest/gtest.h>

#include "tests/baselib/expect_rect.h"

namespace {

void ExpectBox(const Box& b, int left, int top, int right, int bottom) {
    EXPECT_EQ(b.left, left);
    EXPECT_EQ(b.top, top);
    EXPECT_EQ(b.right, right);
    EXPECT_EQ(b.bottom, bottom);
}

struct IntersectCase {
    const char* what;
    Rect a, b, expected;
};

// Touching rectangles share no pixel, because the right edge is exclusive: x 0 with width 10 ends
// at 9. Whenever nothing is shared the result is all zeros, not a zero-sized rectangle at some
// other place. In the last case x runs from -5 to -2 and y from -6 to -2, which gives 3 by 4.
const IntersectCase kIntersectCases[] = {
    {"overlap", Rect(0, 0, 10, 10), Rect(5, 5, 10, 10), Rect(5, 5, 5, 5)},
    {"inside", Rect(0, 0, 10, 10), Rect(2, 3, 4, 5), Rect(2, 3, 4, 5)},
    {"touching edges", Rect(0, 0, 10, 10), Rect(10, 0, 5, 5), Rect(0, 0, 0, 0)},
    {"touching corners", Rect(0, 0, 10, 10), Rect(10, 10, 5, 5), Rect(0, 0, 0, 0)},
    {"disjoint", Rect(0, 0, 10, 10), Rect(30, -20, 5, 5), Rect(0, 0, 0, 0)},
    {"one pixel", Rect(0, 0, 10, 10), Rect(9, 9, 5, 5), Rect(9, 9, 1, 1)},
    {"empty width", Rect(0, 0, 10, 10), Rect(2, 2, 0, 5), Rect(0, 0, 0, 0)},
    {"empty height", Rect(2, 2, 5, 0), Rect(0, 0, 10, 10), Rect(0, 0, 0, 0)},
    {"negative origin", Rect(-10, -10, 8, 8), Rect(-5, -6, 10, 10), Rect(-5, -6, 3, 4)},
};

TEST(Rect, IntersectAsNewValueAndInPlace) {
    for (const auto& c : kIntersectCases) {
        SCOPED_TRACE(c.what);
        // Filled with 7s so that a result left unwritten shows up, above all where zeros are
        // expected.
        Rect out(7, 7, 7, 7);
        RectIntersect(out, c.a, c.b);
        EXPECT_TRUE(RectEquals(out, c.expected));
        // Works on a copy, since the in-place form overwrites its left operand and the table is
        // constant.
        Rect self = c.a;
        self.IntersectAssign(c.b);
        EXPECT_TRUE(RectEquals(self, c.expected));
    }
}

TEST(Rect, Union) {
    Rect out;
    // x spans 0 to 25 and y spans -5 to 10, hence the size 25 by 15.
    ExpectRect(RectUnion(out, Rect(0, 0, 10, 10), Rect(20, -5, 5, 5)), 0, -5, 25, 15);
    // A rectangle with no width or no height is left out of the union; otherwise its origin (0, 0)
    // would stretch the result. If both are empty, the result is all zeros.
    ExpectRect(RectUnion(out, Rect(0, 0, 0, 10), Rect(3, 4, 5, 6)), 3, 4, 5, 6);
    ExpectRect(RectUnion(out, Rect(3, 4, 5, 6), Rect(1, 1, 9, 0)), 3, 4, 5, 6);
    ExpectRect(RectUnion(out, Rect(3, 4, 0, 6), Rect(1, 1, 9, 0)), 0, 0, 0, 0);
}

struct PointTestCase {
    Point p;
    Rect r;
    bool in, interior;
};

// The interior leaves out the outermost ring of pixels: for 0, 0, 10, 10 it covers 1 to 8 on both
// axes. A one-pixel rectangle therefore contains its point but has no interior.
const PointTestCase kRectPointCases[] = {
    {Point(9, 9), Rect(0, 0, 10, 10), true, false},
    {Point(10, 9), Rect(0, 0, 10, 10), false, false},
    {Point(0, 0), Rect(0, 0, 10, 10), true, false},
    {Point(-1, 5), Rect(0, 0, 10, 10), false, false},
    {Point(1, 8), Rect(0, 0, 10, 10), true, true},
    {Point(5, 5), Rect(5, 5, 1, 1), true, false},
    {Point(0, 0), Rect(0, 0, 0, 0), false, false},
    {Point(3, 3), Rect(0, 0, 10, 0), false, false},
    {Point(3, 3), Rect(0, 0, 0, 10), false, false},
};

// Each test exists with its operands in either order and as a negation; all eight must agree on
// the same table row.
TEST(Rect, PointTestsAndTheirNegations) {
    for (const auto& c : kRectPointCases) {
        SCOPED_TRACE(testing::Message() << "(" << c.p.x << "," << c.p.y << ") in " << c.r.x << "," << c.r.y << ","
                                        << c.r.w << "," << c.r.h);
        EXPECT_EQ(PointInRect(c.p, c.r), c.in);
        EXPECT_EQ(RectHasPoint(c.r, c.p), c.in);
        EXPECT_EQ(PointNotInRect(c.p, c.r), !c.in);
        EXPECT_EQ(RectLacksPoint(c.r, c.p), !c.in);
        EXPECT_EQ(PointInRectInterior(c.p, c.r), c.interior);
        EXPECT_EQ(RectInteriorHasPoint(c.r, c.p), c.interior);
        EXPECT_EQ(PointNotInRectInterior(c.p, c.r), !c.interior);
        EXPECT_EQ(RectInteriorLacksPoint(c.r, c.p), !c.interior);
    }
}

TEST(Rect, FieldwiseOperations) {
    Rect out;
    ExpectRect(RectPlusRect(out, Rect(1, 2, 3, 4), Rect(10, 20, 30, 40)), 11, 22, 33, 44);
    ExpectRect(RectMinusRect(out, Rect(1, 2, 3, 4), Rect(10, 20, 30, 40)), -9, -18, -27, -36);
    ExpectRect(RectTimesRect(out, Rect(1, 2, 3, 4), Rect(2, 3, 4, 5)), 2, 6, 12, 20);
    ExpectRect(RectDivRect(out, Rect(-7, 7, 9, 20), Rect(2, 2, 2, 3)), -3, 3, 4, 6);
    // A scalar or a point moves only the origin and leaves the size alone, while the operations
    // with another Rect work on all four fields.
    ExpectRect(RectPlusScalar(out, Rect(1, 2, 3, 4), 5), 6, 7, 3, 4);
    ExpectRect(RectMinusScalar(out, Rect(1, 2, 3, 4), 5), -4, -3, 3, 4);
    ExpectRect(RectPlusPoint(out, Rect(1, 2, 3, 4), Point(10, 20)), 11, 22, 3, 4);
    ExpectRect(RectMinusPoint(out, Rect(1, 2, 3, 4), Point(10, 20)), -9, -18, 3, 4);
    // The four steps build on one another, so their order matters: the last one halves 3, 5, 7, 9
    // and drops the remainders, giving 1, 2, 3, 4.
    Rect r(1, 2, 3, 4);
    ExpectRect(r.AddAssign(Rect(1, 1, 1, 1)), 2, 3, 4, 5);
    ExpectRect(r.MulAssign(Rect(2, 2, 2, 2)), 4, 6, 8, 10);
    ExpectRect(r.SubAssign(Rect(1, 1, 1, 1)), 3, 5, 7, 9);
    ExpectRect(r.DivAssign(Rect(2, 2, 2, 2)), 1, 2, 3, 4);
    ExpectRect(Rect::InitOriginSize(Point(5, 6), Point(7, 8)), 5, 6, 7, 8);
    ExpectRect(Rect::InitUniform(3), 3, 3, 3, 3);
    EXPECT_TRUE(RectDiffers(Rect(1, 2, 3, 4), Rect(1, 2, 3, 5)));
}

// Rounding down would give -4 for -7 / 2 and -3 for -9 / 4; the expected values are -3 and -2.
TEST(Point, ArithmeticTruncatesTowardZero) {
    Point out;
    PointDivScalar(out, Point(-7, 7), 2);
    EXPECT_EQ(out.x, -3);
    EXPECT_EQ(out.y, 3);
    PointDivPoint(out, Point(-9, 9), Point(4, -4));
    EXPECT_EQ(out.x, -2);
    EXPECT_EQ(out.y, -2);
    PointMinusPoint(out, Point(1, 2), Point(5, 7));
    EXPECT_EQ(out.x, -4);
    EXPECT_EQ(out.y, -5);
    PointTimesPoint(out, Point(3, -2), Point(4, 5));
    EXPECT_EQ(out.x, 12);
    EXPECT_EQ(out.y, -10);
    PointPlusScalar(out, Point(3, -2), 4);
    EXPECT_EQ(out.x, 7);
    EXPECT_EQ(out.y, 2);
    Point(3, -4).Negate(out);
    EXPECT_EQ(out.x, -3);
    EXPECT_EQ(out.y, 4);
    Point both = Point::InitBoth(6);
    EXPECT_EQ(both.x, 6);
    EXPECT_EQ(both.y, 6);
}

// Each axis is put in order on its own: 5, 1, 2, 7 swaps left and right but keeps top and bottom.
TEST(Box, ConstructorsNormalise) {
    ExpectBox(Box::Init(5, 1, 2, 7), 2, 1, 5, 7);
    ExpectBox(Box::Init(1, 9, 4, 3), 1, 3, 4, 9);
    ExpectBox(Box::InitCorners(Point(8, 8), Point(1, 2)), 1, 2, 8, 8);
    // The last pixel is origin + size - 1, so x 3 with width 10 ends at 12. A size of 0 would end
    // before its start; the far side is held at the origin instead, and the box stays ordered.
    ExpectBox(Box::FromRect(Rect(3, 4, 0, 2)), 3, 4, 3, 5);
    ExpectBox(Box::FromRect(Rect(3, 4, 10, 0)), 3, 4, 12, 4);
    ExpectBox(Box::FromRect(Rect(3, 4, 10, 20)), 3, 4, 12, 23);
    Box b;
    // Negating turns the corners round: -1, -2, -3, -4 has to be reordered to -3, -4, -1, -2.
    Box::Init(1, 2, 3, 4).Negate(b);
    ExpectBox(b, -3, -4, -1, -2);
}

TEST(Box, InPlaceOperationsDoNotNormaliseNewValuesDo) {
    Box b = Box::Init(1, 2, 3, 4);
    // Left is now greater than right and stays so through the next three steps, down to 4, 48, 2,
    // 47. Code that uses the Assign methods with negative factors must expect such a reversed box.
    ExpectBox(b.MulAssign(-1), -1, -2, -3, -4);
    ExpectBox(b.AddAssign(Point(10, 100)), 9, 98, 7, 96);
    ExpectBox(b.SubAssign(Box::Init(1, 1, 2, 2)), 8, 97, 5, 94);
    ExpectBox(b.DivAssign(2), 4, 48, 2, 47);

    Box out;
    ExpectBox(BoxTimesScalar(out, Box::Init(1, 2, 3, 4), -1), -3, -4, -1, -2);
    ExpectBox(BoxPlusPoint(out, Box::Init(1, 2, 3, 4), Point(10, 20)), 11, 22, 13, 24);
    ExpectBox(BoxMinusScalar(out, Box::Init(1, 2, 3, 4), 1), 0, 1, 2, 3);
    // Only x changes sign: 1 and 3 become -2 and -6 and are swapped, while y keeps its order.
    ExpectBox(BoxTimesPoint(out, Box::Init(1, 2, 3, 4), Point(-2, 1)), -6, 2, -2, 4);
    // Normalising is needed even with positive divisors: top 8 / 2 is 4 and bottom 9 / 3 is 3, so
    // the two trade places.
    ExpectBox(BoxDivBox(out, Box::Init(-8, 8, 9, 9), Box::Init(2, 2, 3, 3)), -4, 3, 3, 4);
}

struct BoxIntersectCase {
    const char* what;
    Box a, b, expected;
};

// Both corners are inclusive, so boxes that meet at x 9 share a column one pixel wide, whereas a
// box starting at 10 shares nothing with one ending at 9 and yields all zeros.
TEST(Box, IntersectAndUnion) {
    const BoxIntersectCase cases[] = {
        {"overlap", Box::Init(0, 0, 9, 9), Box::Init(5, 5, 14, 14), Box::Init(5, 5, 9, 9)},
        {"shared edge", Box::Init(0, 0, 9, 9), Box::Init(9, 0, 12, 4), Box::Init(9, 0, 9, 4)},
        {"apart", Box::Init(0, 0, 9, 9), Box::Init(10, 0, 12, 4), Box::InitUniform(0)},
        {"far apart", Box::Init(-20, -20, -10, -10), Box::Init(10, 10, 20, 20), Box::InitUniform(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Box out;
        EXPECT_TRUE(BoxEquals(BoxIntersect(out, c.a, c.b), c.expected));
    }
    Box out;
    ExpectBox(BoxUnion(out, Box::Init(0, 5, 3, 9), Box::Init(-2, 6, 1, 12)), -2, 5, 3, 12);
}

// A box lies within another even when their edges coincide, but within its interior only if it
// keeps off all four edges: 1 to 9 fits inside 0 to 10, while a left edge of 0 does not.
TEST(Box, ContainmentAndPointTests) {
    const Box outer = Box::Init(0, 0, 10, 10);
    EXPECT_TRUE(BoxWithinBox(Box::Init(0, 0, 10, 10), outer));
    EXPECT_TRUE(BoxContainsBox(outer, Box::Init(2, 3, 4, 5)));
    EXPECT_FALSE(BoxWithinBox(Box::Init(2, 3, 11, 5), outer));
    EXPECT_FALSE(BoxWithinBoxInterior(Box::Init(0, 1, 5, 5), outer));
    EXPECT_TRUE(BoxInteriorContainsBox(outer, Box::Init(1, 1, 9, 9)));

    // The far corner counts as inside, unlike the far edge of a Rect.
    EXPECT_TRUE(PointInBox(Point(10, 10), outer));
    EXPECT_TRUE(BoxLacksPoint(outer, Point(11, 10)));
    EXPECT_FALSE(PointInBoxInterior(Point(10, 5), outer));
    EXPECT_TRUE(BoxInteriorHasPoint(outer, Point(9, 1)));
    EXPECT_TRUE(PointNotInBoxInterior(Point(0, 5), outer));
    EXPECT_FALSE(BoxInteriorLacksPoint(outer, Point(5, 5)));
    EXPECT_TRUE(BoxDiffers(outer, Box::Init(0, 0, 10, 11)));
}

}  // namespace
