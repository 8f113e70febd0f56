// A rectangle compared field by field, for the tests of whatever lays
// rectangles out.
#pragma once

#include <gtest/gtest.h>

#include "baselib/geometry.h"

inline void ExpectRect(const Rect& r, int x, int y, int w, int h) {
    EXPECT_EQ(r.x, x);
    EXPECT_EQ(r.y, y);
    EXPECT_EQ(r.w, w);
    EXPECT_EQ(r.h, h);
}
