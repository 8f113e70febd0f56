// The palette operations on the headless screen: the base palettes by
// display kind and the 16-step fades, paced on the virtual clock.
#include <gtest/gtest.h>

#include "baselib/palette.h"
#include "host/headless.h"
#include "media/base_palette.h"
#include "media/display_kind.h"
#include "media/palette_ops.h"
#include "tests/baselib/screen_fixture.h"

namespace {

using PaletteOps = ScreenTest;

TEST_F(PaletteOps, BasePaletteOnTheStandardDisplayTakesEightBitColours) {
    ASSERT_TRUE(IsStandardDisplay());
    SetBasePalette();
    // Colour 15 (12, 14, 13) x 16 at entry 31; the depth is back to 4.
    EXPECT_EQ(ShownEntry(31).blue, 192);
    EXPECT_EQ(ShownEntry(31).red, 224);
    EXPECT_EQ(ShownEntry(31).green, 208);
    EXPECT_EQ(ShownEntry(32).red, BasePalette256[16 * 3 + 1]);
    EXPECT_EQ(GetPaletteDepth(), 4);
    // The static entries at the top stay the system's.
    const host::Rgb top = ShownEntry(250);
    SetBlackPalette();
    EXPECT_EQ(ShownEntry(31).red, 0);
    EXPECT_EQ(ShownEntry(200).green, 0);
    EXPECT_EQ(ShownEntry(250).red, top.red);
}

TEST_F(PaletteOps, FadeToBlackTakesSixteenSixtieths) {
    SetBasePalette();
    const uint64_t start = host::Milliseconds();
    FadeToBlack();
    const uint64_t took = host::Milliseconds() - start;
    EXPECT_EQ(ShownEntry(31).red, 0);
    // Each step waits a sixtieth: 50 / 3 = 16 whole milliseconds.
    EXPECT_GE(took, 16u * 16);
    EXPECT_LE(took, 16u * 16 + 20);
    FadeInPalette(BasePalette256.data(), false);
    EXPECT_EQ(ShownEntry(31).red, 224);
}

TEST_F(PaletteOps, LowResDisplayUsesSixteenEntries) {
    ReleaseScreens();
    ResizeScreen(640, 400);
    CreateScreens();
    ASSERT_TRUE(IsLowResDisplay());
    SetBlackPalette();
    const host::Rgb above = ShownEntry(40);
    SetBasePalette();
    EXPECT_EQ(ShownEntry(31).red, 14 << 4);
    EXPECT_EQ(ShownEntry(40).red, above.red);
    FadeToBlack();
    EXPECT_EQ(ShownEntry(31).red, 0);
}

TEST_F(PaletteOps, SeasonPaletteGoesThroughTheHook) {
    static int calls = 0;
    ApplySeasonPalette();
    SetSeasonPaletteHook([] { ++calls; });
    ApplySeasonPalette();
    SetSeasonPaletteHook(nullptr);
    EXPECT_EQ(calls, 1);
}

}  // namespace
