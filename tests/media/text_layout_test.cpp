// Word wrapping and measuring of Shift-JIS texts, the small sorts and the
// saturating arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "baselib/random.h"
#include "media/small_arithmetic.h"
#include "media/text_layout.h"
#include "media/value_sorting.h"

namespace {

// One row of the wrapping table. outSize counts the terminator too, so an output of 5 bytes holds
// "abcd" at most; lines is the value the call returns, 1 even for an empty text.
struct WrapCase {
    const char* name;
    std::string text;
    int width;
    size_t outSize;
    std::string wrapped;
    int lines;
};

// "あ", "い" and "、" in Shift-JIS.
const std::string A = "\x82\xa0", I = "\x82\xa2", Comma = "\x81\x41";

TEST(WrapSjisText, Cases) {
    // A kana takes two columns: "ab" and a kana need 4, so at width 3 the kana moves down.
    // Literals are split after some codes because a hex escape swallows the hex digits that
    // follow, as the A1b after \x1a would be.
    const WrapCase cases[] = {
        {"breaks at the width", "abcdef", 4, 64, "abcd\nef", 2},
        {"keeps line feeds", "ab\ncd", 2, 64, "ab\ncd", 2},
        {"empty", "", 10, 64, "", 1},
        {"moves a double-byte character that would straddle", "ab" + A, 3, 64, "ab\n" + A, 2},
        {"hangs the comma past the width", "abc" + Comma + "d", 4, 64, "abc" + Comma + "\nd", 2},
        {"moves a kana where the comma would hang", "abc" + A + "d", 4, 64, "abc\n" + A + "d", 2},
        {"drops the dimming code and its digit", "a\x1a" "A1b", 10, 64, "ab", 1},
        {"keeps the digit after a wait code", "a\x1aW5b", 10, 64, "a5b", 1},
        {"drops a console colour escape", "\x1b" "C5x", 10, 64, "x", 1},
        {"stops at a code that ends the text", "ab\x1a", 10, 64, "ab", 1},
        {"stops at a lone lead byte at the end", "ab\x82", 10, 64, "ab", 1},
        {"a width of 1 still lays kana out", A + I, 1, 64, A + "\n" + I, 2},
        {"a width of 0 still makes progress", "ab", 0, 64, "a\nb", 2},
        {"stops when the output is full", "abcdefgh", 80, 5, "abcd", 1},
        {"never splits a character at the end of the output", "a" + A + I, 80, 5, "a" + A, 1},
    };
    for (const WrapCase& c : cases) {
        // The 0x7F filling makes a missing terminator show: the comparison below reads up to the
        // zero that WrapSjisText itself must write.
        std::vector<char> out(c.outSize, '\x7f');
        const int lines = WrapSjisText(c.text.c_str(), out.data(), out.size(), c.width);
        EXPECT_EQ(std::string(out.data()), c.wrapped) << c.name;
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

// The result is the widest line, and the line count comes back through the first argument. In the
// second text the codes take no width and the lone \r starts the width anew: "abc" gives 3, then
// "xy" 2, so the answer is 3 and not 5.
TEST(MeasureText, CountsLinesAndSkipsCodes) {
    int lines = 0;
    EXPECT_EQ(MeasureText(lines, "ab\r\nabcd"), 4);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(MeasureText(lines, "a\x1aWb\x1b" "C5c\rxy\n"), 3);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(MeasureText(lines, "abc\x1a"), 3);
    EXPECT_EQ(lines, 1);
}

// The second argument is 1 for ascending and 0 for descending order. Both keys of 1 keep their
// order, so ids 11 and 13 lead the result in that order.
TEST(BubbleSort, IsStableAndCarriesTheParallelArrays) {
    uint32_t keys[] = {3, 1, 2, 1};
    uint32_t ids[] = {10, 11, 12, 13};
    uint32_t marks[] = {0, 1, 2, 3};
    EXPECT_EQ(BubbleSort(4, 1, CompareSwapUnsigned, keys, ids, marks), 1);
    EXPECT_EQ(std::vector<uint32_t>(keys, keys + 4), (std::vector<uint32_t>{1, 1, 2, 3}));
    EXPECT_EQ(std::vector<uint32_t>(ids, ids + 4), (std::vector<uint32_t>{11, 13, 12, 10}));
    EXPECT_EQ(std::vector<uint32_t>(marks, marks + 4), (std::vector<uint32_t>{1, 3, 2, 0}));
    // The keys are sorted by now, so nothing is swapped and the result is 0. Null stands for a
    // parallel array that is not there.
    EXPECT_EQ(BubbleSort(4, 1, CompareSwapUnsigned, keys, nullptr, nullptr), 0);

    // Compared as unsigned, -5 would be the largest score and lead the descending order; signed,
    // it comes last.
    int32_t scores[] = {-5, 7, 0, 7};
    uint32_t order[] = {0, 1, 2, 3};
    EXPECT_EQ(BubbleSort(4, 0, CompareSwapSigned, scores, order, nullptr), 1);
    EXPECT_EQ(std::vector<uint32_t>(order, order + 4), (std::vector<uint32_t>{1, 3, 2, 0}));
    EXPECT_EQ(BubbleSort(1, 1, CompareSwapSigned, scores, order, nullptr), 0);
}

TEST(ShuffleValues, KeepsTheValuesAndFollowsTheGenerator) {
    std::vector<uint32_t> values = {1, 2, 3, 4, 5, 6, 7, 8};
    SetRandomSeed(1234);
    ShuffleValues(values.data(), 8, 0);
    EXPECT_EQ(values, (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    // This result equals the one after a fresh seed below, so the shuffle of 0 swaps must leave
    // the generator where it was.
    ShuffleValues(values.data(), 8, 20);
    std::vector<uint32_t> again = {1, 2, 3, 4, 5, 6, 7, 8};
    SetRandomSeed(1234);
    ShuffleValues(again.data(), 8, 20);
    EXPECT_EQ(values, again);
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// Averages round down: (10 + 60) / 4 is 17. Two weights of 0 give 0 instead of a division by zero.
// The large cases pass 32 bits on the way: 0xFFFFFFFF + 2 would wrap to 1 and slip under the cap.
TEST(SmallArithmetic, CapsFloorsAndWeights) {
    EXPECT_EQ(WeightedAverage(10, 1, 20, 3), 17u);
    EXPECT_EQ(WeightedAverage(10, 0, 20, 0), 0u);
    EXPECT_EQ(WeightedAverage(4000000000u, 3, 4000000000u, 1), 4000000000u);
    EXPECT_EQ(AddCapped(5, 6, 10), 10u);
    EXPECT_EQ(AddCapped(0xFFFFFFFFu, 2, 100), 100u);
    EXPECT_EQ(SubtractFloorZero(3, 5), 0u);
    EXPECT_EQ(SubtractFloorZero(5, 3), 2u);
}

}  // namespace
