/*
 * Pins down the printf-like formatter through tables of format, arguments and expected text.
 * FormatWithCallback hands out one character at a time and returns the count, while FormatText and
 * FormatTextFromArgs write into a bounded buffer and return the length kept there. The cases
 * matter most where the results differ from standard printf: centring with '=', %c ignoring its
 * width, and mismatched arguments.
 */
#include "baselib/formatter.h"

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Arguments are consumed from left to right; a '*' takes its width or precision from the list
// before the value, so {6, 3, 7} for "%*.*d" means width 6, precision 3, value 7.
struct FormatCase {
    const char* format;
    std::vector<FormatArg> args;
    const char* expected;
};

// Width 9 around "abcd" leaves 5 spaces: 2 go left and 3 right. Unlike in C, the 0 flag still pads
// when a precision is given ("%08.3d" of -5 is "-0000005"), and a precision of 0 does not shorten
// a text.
const FormatCase kCases[] = {
    // Centring: an odd remainder goes to the right.
    {"%=*s", {10, "abcd"}, "   abcd   "},
    {"%=*s", {9, "abcd"}, "  abcd   "},
    {"%=6d", {42}, "  42  "},
    {"%=7d", {42}, "  42   "},
    {"%=5s", {"ab"}, " ab  "},
    // Widths and padding.
    {"%5u", {42}, "   42"},
    {"%-5u", {42}, "42   "},
    {"%05u", {42}, "00042"},
    {"%-05u", {42}, "42   "},
    {"%=05u", {42}, " 42  "},
    {"%*u", {4, 7}, "   7"},
    {"%*.*d", {6, 3, 7}, "   007"},
    {"%8.3d", {-5}, "    -005"},
    {"%08.3d", {-5}, "-0000005"},
    {"%8ld", {-42}, "     -42"},
    {"%7lu", {123}, "    123"},
    {"%2u", {12345}, "12345"},
    // Texts.
    {"%.3s", {"abcdef"}, "abc"},
    {"%.0s", {"abcdef"}, "abcdef"},
    {"%.10s", {"abcdef"}, "abcdef"},
    {"%05s", {"ab"}, "000ab"},
    {"%-5s|", {"ab"}, "ab   |"},
    {"%8s", {"abc"}, "     abc"},
    {"%.3s", {"\x82\xa0\x82\xa2"}, "\x82\xa0"},  // the precision does not cut a character
    {"%4.3s", {"\x82\xa0\x82\xa2"}, "  \x82\xa0"},
    // Alternate forms.
    {"%#x", {255}, "0xff"},
    {"%X", {255}, "FF"},
    {"%#X", {255}, "0XFF"},
    {"%#o", {8}, "010"},
    {"%o", {8}, "10"},
    {"%#08x", {255}, "0x0000ff"},
    {"%#5o", {8}, "  010"},
    {"%#d", {8}, "8"},
    // Sign characters.
    {"%+d", {5}, "+5"},
    {"% d", {-5}, "-5"},
    {"% d", {5}, " 5"},
    {"%+ d", {5}, "+5"},
    {"%+u", {5}, "+5"},
    {"%+x", {5}, "5"},
    {"%d", {INT_MIN}, "-2147483648"},
    {"%u", {4294967295u}, "4294967295"},
    {"%i", {-7}, "-7"},
    // Characters, '%' and what is not a conversion.
    {"%c", {'A'}, "A"},
    {"%-5c", {'A'}, "A"},
    {"a%%b", {}, "a%b"},
    {"%q%d", {7}, "7"},
    {"%hq%d", {7}, "7"},
    {"", {}, ""},
    {"abc%", {}, "abc"},
    {"abc%-5", {1}, "abc"},
    // Arguments of the wrong kind or missing.
    {"%s|%d", {5, "x"}, "|0"},
    {"%d %s", {}, "0 "},
};

TEST(Formatter, Conversions) {
    for (const auto& c : kCases) {
        std::string out;
        const int count = FormatWithCallback([&](char ch) { out += ch; }, c.format, c.args);
        EXPECT_EQ(out, c.expected) << '"' << c.format << '"';
        // The count must equal the characters really handed to the callback, padding and signs
        // included.
        EXPECT_EQ(count, static_cast<int>(out.size())) << '"' << c.format << '"';
    }
}

TEST(Formatter, CountsEveryCharacterProduced) {
    const auto args = MakeFormatArgs(42);
    int count = 0;
    // "%%" counts as one character, so "a%%b" gives 3; the padded "%5u" adds 5, for 8 in all.
    EXPECT_EQ(FormatWithCallback([&](char) { ++count; }, "a%%b", {}), 3);
    EXPECT_EQ(FormatWithCallback([&](char) { ++count; }, "%5u", args), 5);
    EXPECT_EQ(count, 8);
}

struct BoundedCase {
    size_t capacity;
    const char* format;
    const char* text;
    const char* expected;
};

// The capacity includes the closing zero, so 6 bytes hold five characters. With capacity 4, three
// of the four 0x81 bytes fit: the first two form a pair, and the third is a lead without its trail
// and is dropped.
TEST(Formatter, FormatTextStaysInItsBuffer) {
    const BoundedCase cases[] = {
        {16, "<%s>", "abc", "<abc>"},
        {6, "%s", "abcdefgh", "abcde"},
        {4, "ab%s", "\x82\xa0", "ab"},  // the lead byte goes with its lost trail
        {5, "ab%s", "\x82\xa0", "ab\x82\xa0"},
        {4, "%s", "\x81\x81\x81\x81", "\x81\x81"},  // a trail byte in the lead range
        {1, "%s", "abc", ""},
    };
    for (const auto& c : cases) {
        char buffer[20];
        // The buffer is longer than the largest capacity, 16, so the byte just past the limit can
        // be checked for an untouched 'Z'.
        std::memset(buffer, 'Z', sizeof buffer);
        EXPECT_EQ(FormatText(buffer, c.capacity, c.format, c.text), static_cast<int>(std::strlen(c.expected)));
        EXPECT_STREQ(buffer, c.expected) << c.format << " " << c.capacity;
        EXPECT_EQ(buffer[c.capacity], 'Z');
    }
    char small[8];
    // The whole text would be "-12-xyz-99", 10 characters; the result is the 7 that were kept, not
    // the length that was wanted.
    EXPECT_EQ(FormatText(small, "%d-%s-%u", -12, "xyz", 99u), 7);
    EXPECT_STREQ(small, "-12-xyz");
}

// Widths and precisions up to the largest int: a full buffer stops the
// output at once, nothing overflows and the count goes past INT_MAX
// without wrapping (it is held there).
TEST(Formatter, HugeWidthsAndPrecisionsStopAtTheFullOutput) {
    // INT_MIN has no positive counterpart in an int, so it cannot simply be negated into a
    // left-aligned width; these cases expect no padding and no cut.
    const struct {
        const char* format;
        std::vector<FormatArg> args;
        const char* expected;
    } cases[] = {
        {"%2147483647d", {7}, "       "},
        {"%.2147483647d", {7}, "0000000"},
        {"%-2147483647s|", {"ab"}, "ab     "},
        {"%=2147483647s", {"ab"}, "       "},
        {"%*d", {INT_MIN, 5}, "5"},
        {"%*s", {INT_MIN, "ab"}, "ab"},
        {"%.*s", {INT_MIN, "abc"}, "abc"},
        {"%*.*d", {INT_MAX, INT_MAX, 1}, "0000000"},
        {"%99999999999999999999d", {3}, "       "},
    };
    for (const auto& c : cases) {
        char buffer[8];
        EXPECT_EQ(FormatTextFromArgs(buffer, sizeof buffer, c.format, c.args), static_cast<int>(std::strlen(c.expected)))
            << c.format;
        EXPECT_STREQ(buffer, c.expected) << c.format;
    }
    int produced = 0;
    // Two fields of INT_MAX characters each add up to twice what an int can hold.
    const std::vector<FormatArg> args = {INT_MAX, 1, INT_MAX, 1};
    EXPECT_EQ(FormatWithCallback([&](char) { ++produced; }, "%*d%*d", args), INT_MAX);
    // The returned count may run far ahead of the callback, which must get at most 1048576
    // characters; otherwise this test would make billions of calls.
    EXPECT_LE(produced, 1 << 20) << "the callback was fed far beyond any text the game shows";
}

}  // namespace
