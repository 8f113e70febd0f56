// The bit-stream decoder on hand-made streams: the number codes, literals,
// overlapping copies, and the damaged streams it must stop on without
// reading or writing outside its buffers.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "media/archive_decoder.h"
#include "tests/media/media_test_support.h"

namespace {

struct DecodeCase {
    const char* name;
    std::string bits;
    size_t size;        // the decoded size asked for
    Bytes expected;     // what is made before the decoder stops
};

const DecodeCase DecodeCases[] = {
    {"code_0", "0 0", 1, {0}},
    {"code_1", "0 1", 1, {1}},
    {"code_2", "10 00", 1, {2}},
    {"code_5", "10 11", 1, {5}},
    {"code_6", "110 000", 1, {6}},
    {"code_13", "110 111", 1, {13}},
    {"code_255", Literal(255), 1, {255}},
    {"run_by_distance_1", Literal('A') + Copy(1, 5), 6, Bytes(6, 'A')},
    {"overlapping_pair", Literal(1) + Literal(2) + Copy(2, 6), 8, {1, 2, 1, 2, 1, 2, 1, 2}},
    {"copy_cut_at_size", Literal(9) + Copy(1, 50), 4, {9, 9, 9, 9}},
    {"size_reached_first", Literal(1) + Literal(2) + Literal(3), 2, {1, 2}},
    // Damaged streams: the decoder stops with what it made so far.
    {"distance_0", Copy(0, 3), 3, {}},
    {"before_the_start", Literal(4) + Copy(2, 3), 4, {4}},
    {"stream_ends_early", Literal(7) + Literal(8), 5, {7, 8}},
    {"ends_inside_a_copy", Literal(7) + Number(257), 5, {7}},
    {"overlong_prefix", std::string(40, '1') + "0" + std::string(41, '0'), 1, {}},
    {"empty_stream", "", 3, {}},
};

class DecodeArchiveSpanTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeArchiveSpanTest, MakesTheExpectedBytes) {
    const DecodeCase& c = GetParam();
    uint8_t identity[256];
    std::iota(identity, identity + 256, 0);
    const Bytes stream = Pack(c.bits);
    // The output buffer is exactly the size asked for, so a write past it
    // shows under the sanitizers.
    Bytes out(c.size, 0xEE);
    const uint32_t made = DecodeArchiveSpan(identity, stream, out);
    ASSERT_EQ(made, c.expected.size());
    EXPECT_EQ(Bytes(out.begin(), out.begin() + made), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Streams, DecodeArchiveSpanTest, testing::ValuesIn(DecodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DecodeArchiveSpan, LiteralCodesGoThroughTheTable) {
    uint8_t table[256] = {};
    table[0] = 'x';
    table[3] = 'y';
    const Bytes stream = Pack(Literal(3) + Literal(0) + Literal(3));
    Bytes out(3);
    ASSERT_EQ(DecodeArchiveSpan(table, stream, out), 3u);
    EXPECT_EQ(out, (Bytes{'y', 'x', 'y'}));
}

TEST(DecodeArchiveSpan, StreamLongerThanOneReadBuffer) {
    // 3000 literals of codes 6 and 7 take 18,000 bits: the read buffer refills.
    uint8_t identity[256];
    std::iota(identity, identity + 256, 0);
    std::string bits;
    for (int i = 0; i < 3000; ++i) {
        bits += Literal(static_cast<uint8_t>(6 + i % 2));
    }
    const Bytes stream = Pack(bits);
    ASSERT_GT(stream.size(), static_cast<size_t>(ArchiveReadBufferSize));
    Bytes out(3000);
    ASSERT_EQ(DecodeArchiveSpan(identity, stream, out), 3000u);
    for (int i = 0; i < 3000; ++i) {
        ASSERT_EQ(out[i], 6 + i % 2) << i;
    }
}

}  // namespace
