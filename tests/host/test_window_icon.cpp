// The window's icon: 32 x 32, every pixel of its art in the legend, the
// seal opaque and the corners outside it clear.
#include <gtest/gtest.h>

#include "host/window_icon.h"

namespace {

using host::detail::MakeWindowIcon;
using host::detail::WindowIconSize;

TEST(WindowIcon, SealIsOpaqueAndTheCornersClear) {
    auto icon = MakeWindowIcon();
    auto at = [&](int x, int y) { return icon[y * WindowIconSize + x]; };
    EXPECT_EQ(at(0, 0) >> 24, 0u);
    EXPECT_EQ(at(31, 31) >> 24, 0u);
    EXPECT_EQ(at(1, 1) >> 24, 0u);
    EXPECT_EQ(at(16, 16) >> 24, 0xFFu);
    int opaque = 0;
    for (uint32_t p : icon) {
        EXPECT_TRUE(p >> 24 == 0 || p >> 24 == 0xFF);
        opaque += p >> 24 == 0xFF;
    }
    EXPECT_GT(opaque, 28 * 28);
}

}  // namespace
