// The colour table, the palette calls in each colour mode and depth, and
// fades.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "baselib/palette.h"
#include "baselib/platform.h"
#include "screen_fixture.h"

namespace {

using Triplets = std::vector<uint8_t>;

using Palette = ScreenTest;

TEST_F(Palette, ColourTableHoldsTheSixteenColoursAndTheRamps) {
    EXPECT_EQ(ColourTable[17].blue, 160);
    EXPECT_EQ(ColourTable[24].red, 128);
    EXPECT_EQ(ColourTable[31].green, 255);
    // a = 40: (40, 40, 40), then (0, 0, 47) ...
    EXPECT_EQ(ColourTable[40].red, 40);
    EXPECT_EQ(ColourTable[41].blue, 47);
    EXPECT_EQ(ColourTable[42].red, 47);
    EXPECT_EQ(ShownEntry(42).red, 47);
}

TEST_F(Palette, Depth4ShiftsTheBlueRedGreenTriplet) {
    SetColourMode(ColourMode256);
    // Components come as blue, red, green. At depth 4 each is shifted up by four bits, so 15
    // becomes 240 and 8 becomes 128; reading shifts them back down.
    const Triplets t = {15, 0, 8};
    SetPaletteColours(40, 1, t.data());
    EXPECT_EQ(ColourTable[40].blue, 240);
    EXPECT_EQ(ColourTable[40].red, 0);
    EXPECT_EQ(ColourTable[40].green, 128);
    EXPECT_EQ(ShownEntry(40).blue, 240);
    EXPECT_EQ(ShownEntry(40).green, 128);
    Triplets back(3);
    ReadPaletteColours(40, 1, back.data());
    EXPECT_EQ(back, t);
}

TEST_F(Palette, Depth8TakesComponentsAsTheyAre) {
    SetColourMode(ColourMode256);
    SetPaletteDepth(8);
    SetPaletteDepth(6);  // not a depth: ignored
    const Triplets t = {200, 100, 50};
    SetPaletteColours(100, 1, t.data());
    EXPECT_EQ(ShownEntry(100).blue, 200);
    EXPECT_EQ(ShownEntry(100).red, 100);
    EXPECT_EQ(ShownEntry(100).green, 50);
}

// The mode, first and count go into the call; changedLow and changedHigh are table entries, both
// inclusive, after any shift and clipping.
struct RangeCase {
    const char* name;
    int mode, first, count;
    int changedLow, changedHigh;  // entries changed
};

class PaletteRanges : public ScreenTest, public testing::WithParamInterface<RangeCase> {};

// Each triplet i is (i & 15, 1, 2), so a changed entry tells which triplet it took.
TEST_P(PaletteRanges, ChangeOnlyTheGameEntries) {
    const RangeCase& c = GetParam();
    SetColourMode(c.mode);
    Triplets t;
    for (int i = 0; i < c.count; ++i)
        t.insert(t.end(), {static_cast<uint8_t>(i & 15), 1, 2});
    // Taken after the mode is set, so that only the palette call itself can account for a
    // difference.
    std::array<host::Rgb, 256> before{};
    host::GetPaletteEntries(0, 256, before.data());
    SetPaletteColours(c.first, c.count, t.data());
    // Outside the 256-colour mode, colour numbers start at entry 16: first 220 means entry 236,
    // and the 20 colours stop at 245 instead of running on to 255.
    const int offset = c.mode == ColourMode256 ? 0 : 16;
    for (int entry = 0; entry < 256; ++entry) {
        const host::Rgb now = ShownEntry(entry);
        if (entry >= c.changedLow && entry <= c.changedHigh) {
            // Skipped entries still use up their triplets. With first 0 in the 256-colour mode,
            // entry 10 takes triplet 10, not triplet 0, and shows blue 160.
            const int i = entry - offset - c.first;
            EXPECT_EQ(now.blue, (i & 15) << 4) << "entry " << entry;
            EXPECT_EQ(now.red, 16) << "entry " << entry;
            EXPECT_EQ(now.green, 32) << "entry " << entry;
        } else {
            EXPECT_EQ(now.blue, before[entry].blue) << "entry " << entry;
            EXPECT_EQ(now.red, before[entry].red) << "entry " << entry;
        }
    }
}

// The name becomes part of the test's name, so each must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Modes, PaletteRanges,
                         testing::Values(RangeCase{"SixteenColoursUseEntries16To31", ColourMode16, 0, 16, 16, 31},
                                         RangeCase{"LowStaticEntriesSkipped", ColourMode256, 0, 20, 10, 19},
                                         RangeCase{"HighStaticEntriesSkipped", ColourMode256, 240, 16, 240, 245},
                                         RangeCase{"SixteenColoursPastTheGameEntries", ColourMode16, 220, 20, 236,
                                                   245}),
                         [](const testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

TEST_F(Palette, RebuildTakesTheRangeBackFromTheTable) {
    // In the 16-colour model the range is moved by 16 and ends at entry 31.
    const struct {
        // Colours 10 to 19 move to entries 26 to 35 in the 16-colour mode and are cut at 31.
        int mode, first, count;
        int restoredLow, restoredHigh;
    } cases[] = {{ColourMode256, 50, 10, 50, 59}, {ColourMode16, 10, 10, 26, 31}};
    for (const auto& c : cases) {
        SetColourMode(c.mode);
        // Saved before the foreign colours go in, because the rebuild also changes the table
        // outside its range.
        std::array<int, 256> red{};
        for (int i = 0; i < 256; ++i)
            red[static_cast<size_t>(i)] = ColourTable[i].red;
        // Something else changed the window's colours, as a movie does.
        std::array<host::Rgb, 60> foreign{};
        foreign.fill({1, 2, 3});
        // Starting 5 entries early and covering 60 puts foreign colours on both sides of the range
        // as well: entries 45 to 104 in the first case, 21 to 80 in the second.
        host::SetPaletteEntries(c.restoredLow - 5, 60, foreign.data());
        RebuildPalette(c.first, c.count);
        EXPECT_EQ(ShownEntry(c.restoredLow).red, red[static_cast<size_t>(c.restoredLow)]) << c.mode;
        EXPECT_EQ(ShownEntry(c.restoredHigh).red, red[static_cast<size_t>(c.restoredHigh)]) << c.mode;
        // Outside the range it keeps what the window shows.
        EXPECT_EQ(ShownEntry(c.restoredHigh + 1).red, 1) << c.mode;
        // Outside the range the copying goes the other way, and the table takes over the window's
        // colour.
        EXPECT_EQ(ColourTable[c.restoredHigh + 1].red, 1) << c.mode;
        EXPECT_EQ(ShownEntry(c.restoredLow - 1).red, 1) << c.mode;
    }
}

TEST_F(Palette, ReadsPastTheTableGiveBlack) {
    SetColourMode(ColourMode16);
    // The 0xAA filling tells a black that was written from bytes that were never touched. Entry
    // 256, the first past the table, is the fifth triplet, hence the index 3 * 4.
    uint8_t out[3 * 20];
    std::fill(std::begin(out), std::end(out), 0xAA);
    ReadPaletteColours(236, 20, out);  // entries 252..271
    EXPECT_EQ(out[3 * 4 + 0], 0);
    EXPECT_EQ(out[3 * 19 + 2], 0);
    SetPaletteColour(15, 15, 15, 300);  // ignored
}

TEST_F(Palette, FadePassesThroughEvenSteps) {
    SetColourMode(ColourMode256);
    const Triplets black = {0, 0, 0};
    SetPaletteColours(50, 1, black.data());
    // Every pumped message records entry 50 and posts the next one, so
    // the steps show between the waits.
    static std::vector<int> seen;
    seen.clear();
    host::SetWindowProc([](const host::Message&) -> intptr_t {
        const int blue = ShownEntry(50).blue >> 4;
        // Many messages may be pumped during one wait, so a value is recorded only when it differs
        // from the last.
        if (seen.empty() || seen.back() != blue)
            seen.push_back(blue);
        host::PostMessage(host::Message{});
        return 0;
    });
    // The handler only reposts when it is called, so this first message starts the chain.
    host::PostMessage(host::Message{});
    const uint64_t start = host::Milliseconds();
    const Triplets target = {12, 12, 12};
    FadePalette(50, 1, target.data(), 4, 6);
    // The handler posts a new message for each one it gets, so it must be taken out before
    // anything else pumps messages.
    host::SetWindowProc(BaseWindowProc);
    // Step k of 4 shows 12 * k / 4. The missing 0 means that the first step is already in place
    // when the first message is handled.
    EXPECT_EQ(seen, (std::vector<int>{3, 6, 9, 12}));
    EXPECT_GE(host::Milliseconds() - start, 4u * 100u);
    Triplets end(3);
    ReadPaletteColours(50, 1, end.data());
    EXPECT_EQ(end, target);
}

TEST_F(Palette, FadeOfNoStepsChangesNothing) {
    SetColourMode(ColourMode256);
    const Triplets before = {1, 2, 3};
    SetPaletteColours(60, 1, before.data());
    const Triplets target = {9, 9, 9};
    // With no steps the fade does not even jump to its target: the colour stays (1, 2, 3).
    FadePalette(60, 1, target.data(), 0, 6);
    Triplets now(3);
    ReadPaletteColours(60, 1, now.data());
    EXPECT_EQ(now, before);
}

}  // namespace
