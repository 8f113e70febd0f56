// Glyphs: the user rows, the spaces, rendered letters and the JIS to
// Shift-JIS rule.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "baselib/glyph.h"

namespace {

using Full = std::array<uint8_t, kFullGlyphBytes>;
using Half = std::array<uint8_t, kHalfGlyphBytes>;

// The table and the open font outlive a single test, so both are set up afresh here; a glyph left
// by one test could otherwise upset the checks of the next.
class Glyphs : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenGlyphRendering());
        std::memset(UserGlyphTable, 0, sizeof UserGlyphTable);
    }
    static Full Marked(uint8_t mark) {
        Full g{};
        g.fill(mark);
        return g;
    }
};

TEST_F(Glyphs, UserRowsComeFromTheTable) {
    SetUserGlyph(0x7621, Marked(1).data());
    SetUserGlyph(0x777E, Marked(188).data());
    SetUserGlyph(0x7521, Marked(7).data());  // not a user row: ignored
    Full out{};
    GetGlyph(0x7621, out.data());
    EXPECT_EQ(out, Marked(1));
    GetGlyph(0x777E, out.data());
    EXPECT_EQ(out, Marked(188));
    // Codes run 94 to a row from cell 0x21, so 0x777E lands at 94 + (0x7E - 0x21) = 187, the last
    // entry.
    EXPECT_EQ(UserGlyphTable[187][0], 188);
    for (const auto& entry : UserGlyphTable)
        EXPECT_NE(entry[0], 7);
}

TEST_F(Glyphs, SpacesStayEmpty) {
    // Starting from 0xFF proves that a space is written as zeros; a call that left the buffer
    // alone would fail.
    Full full = Marked(0xFF);
    GetGlyph(0x2121, full.data());
    EXPECT_EQ(full, Full{});
    Half half{};
    half.fill(0xFF);
    RenderHalfGlyph(' ', half.data());
    EXPECT_EQ(half, Half{});
}

// Counts the rows of a 16-row glyph that hold a nonzero byte. The break keeps a row with ink in
// both of its bytes from counting twice.
int InkRows(const uint8_t* glyph, int bytesPerRow) {
    int rows = 0;
    for (int r = 0; r < 16; ++r)
        for (int b = 0; b < bytesPerRow; ++b)
            if (glyph[r * bytesPerRow + b] != 0) {
                ++rows;
                break;
            }
    return rows;
}

TEST_F(Glyphs, LettersAreRenderedIntoTheCell) {
    Half a{};
    RenderHalfGlyph('A', a.data());
    // The capital stands on several rows, with blank rows above and below.
    EXPECT_GE(InkRows(a.data(), 1), 8);
    EXPECT_EQ(a[0], 0);
    EXPECT_EQ(a[15], 0);
    Full kanji{};
    GetGlyph(0x3441, kanji.data());  // a common full-width character
    EXPECT_GE(InkRows(kanji.data(), 2), 10);
}

TEST_F(Glyphs, RenderedGlyphsAreKeptForTheirFontOnly) {
    Half first{}, again{}, closed{};
    Full kanji{}, kanjiAgain{}, kanjiClosed{};
    RenderHalfGlyph('g', first.data());
    GetGlyph(0x3441, kanji.data());
    RenderHalfGlyph('g', again.data());
    GetGlyph(0x3441, kanjiAgain.data());
    EXPECT_EQ(again, first);
    EXPECT_EQ(kanjiAgain, kanji);
    // Without the font every glyph is blank: nothing kept from before shows.
    CloseGlyphRendering();
    RenderHalfGlyph('g', closed.data());
    GetGlyph(0x3441, kanjiClosed.data());
    EXPECT_EQ(closed, Half{});
    EXPECT_EQ(kanjiClosed, Full{});
    ASSERT_TRUE(OpenGlyphRendering());
    RenderHalfGlyph('g', again.data());
    EXPECT_EQ(again, first);
    // The user rows are read from their table every time.
    SetUserGlyph(0x7622, Marked(9).data());
    Full user{};
    GetGlyph(0x7622, user.data());
    // A glyph kept from the first read would still show 9 here.
    SetUserGlyph(0x7622, Marked(10).data());
    GetGlyph(0x7622, user.data());
    EXPECT_EQ(user, Marked(10));
}

TEST(JisToSjis, FollowsThePublishedRule) {
    // The cases sit on the rule's edges. The lead byte jumps from 0x9F to 0xE0 between rows 0x5E
    // and 0x5F, and 0x2160 gives trail 0x80 because 0x7F is skipped. For 0x7621 the lead is 0x81 +
    // (0x76 - 0x21) / 2 = 0xAB, plus 0x40 past the jump, and the even row's trail is 0x21 + 0x7E =
    // 0x9F.
    const struct {
        unsigned jis, sjis;
    } cases[] = {{0x2121, 0x8140}, {0x2422, 0x82A0}, {0x3441, 0x8ABF}, {0x5E7E, 0x9FFC},
                 {0x5F21, 0xE040}, {0x7621, 0xEB9F}, {0x777E, 0xEC9E}, {0x2160, 0x8180}};
    for (const auto& c : cases)
        EXPECT_EQ(JisToSjis(c.jis), c.sjis) << std::hex << c.jis;
}

}  // namespace
