// The season's pattern over the screen and the fields of the information
// windows: a field is cleared to the pattern before its value is printed,
// and nothing around it changes.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "screens/background_fill.h"
#include "tests/screens/map_fixture.h"

namespace {

constexpr int kPatternEntry = 16 + kPatternColour, kBackgroundEntry = 16 + kPatternBackground;

TEST_F(MapTest, TheScreenBackgroundIsTheSeasonsPatternInTwoColours) {
    ClearScreen();
    FillScreenBackground();
    const std::vector<uint8_t> pixels = host::headless::CurrentFrame().pixels;
    EXPECT_EQ(std::set<int>(pixels.begin(), pixels.end()), (std::set<int>{kPatternEntry, kBackgroundEntry}));
    // Another season, another tile.
    SetSeason(3);
    FillScreenBackground();
    EXPECT_NE(host::headless::CurrentFrame().pixels, pixels);
}

TEST_F(MapTest, AFieldIsClearedBeforeItsValueIsPrinted) {
    Canvas window;
    window.SetArea(96, 64, 320, 160);
    window.Clear(1);
    window.SetColors(15, 5);
    window.SetTextMode(kCanvasTextTransparent);
    window.PrintfAt(40, 40, "%u", 8888888);  // 56 pixels: past the field
    DrawFieldText(window, 40, 40, 48, "%3u", 7);
    std::set<int> inField, outside;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 320; ++x) {
            const bool in = x >= 40 && x < 88 && y >= 40 && y < 56;
            (in ? inField : outside).insert(At(96 + x, 64 + y));
        }
    EXPECT_EQ(outside, (std::set<int>{16 + 1, 16 + 15})) << "the old digit past the field stays";
    EXPECT_EQ(inField, (std::set<int>{kPatternEntry, kBackgroundEntry, 16 + 15}));
    // The field's first two columns are blank: the value is right-aligned.
    for (int y = 40; y < 56; ++y)
        for (int x = 40; x < 56; ++x) EXPECT_NE(At(96 + x, 64 + y), 16 + 15) << x << "," << y;
}

}  // namespace
