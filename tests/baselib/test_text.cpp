/*
 * Checks the text helpers on the inputs where they could go wrong: double-byte characters at a
 * buffer's end, numbers that overflow or are malformed, overlapping moves and odd line ends. Most
 * tests walk a table of inputs and expected results, and the copy tests also surround the result
 * with marker bytes to catch a write past the end.
 */
#include "baselib/text.h"

#include <climits>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace {

// The cases sit on both sides of each border: lead bytes run from 0x81 to 0x9F and from 0xE0 to
// 0xFC, with single-byte katakana in the gap between.
TEST(Text, SjisLeadBytes) {
    const struct {
        uint8_t b;
        bool lead;
    } cases[] = {{'A', false}, {0x80, false}, {0x81, true},  {0x9F, true}, {0xA0, false},
                 {0xDF, false}, {0xE0, true},  {0xFC, true},  {0xFD, false}};
    for (const auto& c : cases) EXPECT_EQ(IsSjisLeadByte(c.b), c.lead) << std::hex << int(c.b);
}

// 0x837E and 0x8380 map to neighbours because trail byte 0x7F is unused. For 0x889F, lead 0x88
// selects rows 0x2F and 0x30, and a trail from 0x9F up takes the second, giving 0x3021.
TEST(Text, SjisToJis) {
    const struct {
        uint16_t sjis, jis;
    } cases[] = {
        {0x8140, 0x2121}, {0x82A0, 0x2422}, {0x837E, 0x255F}, {0x8380, 0x2560}, {0x889F, 0x3021},
        {0x9FFC, 0x5E7E}, {0xE040, 0x5F21}, {0xEB9F, 0x7621}, {0xEC9E, 0x777E},  // the user glyph rows
    };
    for (const auto& c : cases) EXPECT_EQ(SjisToJis(c.sjis), c.jis) << std::hex << c.sjis;
}

struct CopyCase {
    const char* source;
    size_t capacity;
    const char* expected;
};

TEST(Text, BoundedCopyKeepsDoubleByteCharactersWhole) {
    // The capacity includes the closing NUL, so 4 leaves room for three bytes.
    const CopyCase cases[] = {
        {"abc", 10, "abc"},
        {"abcdef", 4, "abc"},
        {"abc", 4, "abc"},
        {"abc", 1, ""},
        {"ab\x82\xa0", 4, "ab"},             // the pair does not fit behind "ab"
        {"ab\x82\xa0", 5, "ab\x82\xa0"},
        {"\x81\x81\x81\x81", 4, "\x81\x81"},  // a trail byte in the lead range
        {"a\x81\x81", 3, "a"},
        {"ab\x82", 10, "ab\x82"},            // a lone lead byte at the end is kept
    };
    for (const auto& c : cases) {
        char buffer[16];
        std::memset(buffer, 'Z', sizeof buffer);
        EXPECT_EQ(CopyText(buffer, c.capacity, c.source), buffer);
        EXPECT_STREQ(buffer, c.expected) << c.source << " into " << c.capacity;
        EXPECT_EQ(buffer[c.capacity], 'Z') << "nothing is written past the buffer";
    }
    char small[4];
    EXPECT_STREQ(CopyText(small, "abcdef"), "abc");
    char none[1] = {'Z'};
    // With capacity 0 there is no room even for the NUL, so the marker must survive.
    CopyText(none, 0, "abc");
    EXPECT_EQ(none[0], 'Z');
}

TEST(Text, BoundedAppend) {
    char buffer[8] = "ab";
    EXPECT_STREQ(AppendText(buffer, "cd"), "abcd");
    // "abcdef" and its NUL take 7 of the 8 bytes, so the pair is dropped whole rather than split.
    EXPECT_STREQ(AppendText(buffer, "ef\x82\xa0"), "abcdef");
    char full[4] = {'a', 'b', 'c', 'd'};  // no NUL inside: nothing fits
    AppendText(full, "x");
    EXPECT_EQ(std::string(full, 4), "abcd");
    EXPECT_EQ(TextLength(nullptr), 0);
    EXPECT_EQ(TextLength("\x82\xa0x"), 3);
}

// Letters count as digits from 10 up, even in decimal: "12a" is 12 * 10 + 10 = 130. After a minus
// sign the 0x prefix is not recognised, so in "-0x10" the x is worth 33 and the result is -(33 *
// 100 + 10) = -3310. Overflow wraps at 32 bits.
TEST(Text, ParseInt) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"123", 123},         {"-45", -45},       {"+7", 7},          {"0x1F", 31},
        {"0X1f", 31},         {"017", 15},        {"08", 8},          {"0", 0},
        {"", 0},              {"-", 0},           {"12a", 130},       {"-0x10", -3310},
        {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}, {"4294967295", -1}, {"4294967296", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseInt(c.text), c.value) << '"' << c.text << '"';
}

// Only radix 10 shows a sign; the others print the 32-bit pattern, so radix 2 needs 32 digits plus
// the NUL.
TEST(Text, IntToText) {
    const struct {
        int value, radix;
        const char* text;
    } cases[] = {
        {0, 10, "0"},      {-123, 10, "-123"}, {INT_MIN, 10, "-2147483648"}, {INT_MAX, 10, "2147483647"},
        {255, 16, "ff"},   {-1, 16, "ffffffff"}, {INT_MIN, 16, "80000000"},   {8, 8, "10"},
        {35, 36, "z"},     {-1, 2, "11111111111111111111111111111111"},
    };
    for (const auto& c : cases) {
        char buffer[kIntTextSize];
        EXPECT_STREQ(IntToText(c.value, buffer, c.radix), c.text) << c.value << " radix " << c.radix;
    }
    // A radix outside 2..36 gives the empty text, not a loop or a division by 0.
    for (int radix : {-10, 0, 1, 37, 1000}) {
        char buffer[kIntTextSize] = "x";
        EXPECT_STREQ(IntToText(12345, buffer, radix), "") << radix;
        EXPECT_STREQ(UnsignedToText(12345, buffer, radix), "") << radix;
    }
}

TEST(Text, ByteMovers) {
    char bytes[] = "abcdef";
    // The source comes first and the target second. The ranges overlap in both directions, so a
    // copy that ran only forwards would give "ababab" here.
    MoveBytes(bytes, bytes + 2, 4);
    EXPECT_STREQ(bytes, "ababcd");
    MoveBytes(bytes + 2, bytes, 4);
    EXPECT_STREQ(bytes, "abcdcd");
    char a[] = "123", b[] = "xyz";
    SwapBytes(a, b, 2);
    EXPECT_STREQ(a, "xy3");
    EXPECT_STREQ(b, "12z");
    FillBytes(bytes, 3, '-');
    EXPECT_STREQ(bytes, "---dcd");
}

// A CR LF pair ends one line, but a lone CR or LF ends one too, so "ab\r\r\n" has two. A closing
// line end opens no further line, and widths are counted in bytes.
TEST(Text, MeasureTextBlock) {
    const struct {
        const char* text;
        int lines, longest;
    } cases[] = {
        {"", 0, 0},
        {"abc", 1, 3},
        {"a\n", 1, 1},
        {"ab\r\ncde\nf", 3, 3},
        {"ab\r\r\n", 2, 2},
        {"\n\rx", 3, 1},
        {"\x1b\r\nabc", 1, 3},  // the bytes after ESC neither show nor end a line
        {"\x1b" "A", 1, 0},     // cut short by the NUL
        {"\x82\xa0\x82\xa0\nx", 2, 4},
    };
    for (const auto& c : cases) {
        int lines = -1;
        EXPECT_EQ(MeasureTextBlock(lines, c.text), c.longest) << c.text;
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

}  // namespace
