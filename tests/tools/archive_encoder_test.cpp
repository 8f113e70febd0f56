// The compressor against the decoder: whatever the encoder writes, the
// decoder must give back byte for byte, on text, pictures-like data and
// noise, and the compressible inputs must actually shrink.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "media/archive_decoder.h"
#include "tools/archive_encoder.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes FromText(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// A table in the manner of the game's data: numbered rows of names and
// numbers, each a little different from the last.
Bytes GeneratedTable(int rows) {
    std::string text;
    char line[96];
    for (int i = 0; i < rows; ++i) {
        std::snprintf(line, sizeof line, "%04d\t将軍%03d\t%3d\t%3d\t%3d\t都市%02d\n", i, i % 400, (i * 37) % 101,
                      (i * 53) % 101, (i * 71) % 101, i % 47 + 1);
        text += line;
    }
    return FromText(text);
}

Bytes RepeatedPattern(size_t size) {
    Bytes out(size);
    for (size_t i = 0; i < size; ++i) {
        out[i] = static_cast<uint8_t>("\x01\x02\x03\x05\x08"[i % 5]);
    }
    return out;
}

Bytes RandomBytes(size_t size, uint32_t seed) {
    std::mt19937 generator(seed);
    Bytes out(size);
    for (auto& b : out) {
        b = static_cast<uint8_t>(generator());
    }
    return out;
}

// A planar picture: runs of one colour with noise at the edges, 320 KiB.
Bytes LargePicture() {
    std::mt19937 generator(7);
    Bytes out(320 * 1024);
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t x = i % 640;
        out[i] = static_cast<uint8_t>((x / 40) * 16 + ((x % 40 == 0) ? generator() % 16 : (i / 640) % 3));
    }
    return out;
}

Bytes SourceFileText() {
    std::ifstream in(__FILE__, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

struct RoundTripCase {
    const char* name;
    Bytes input;
    double maxRatio;  // encoded size over input size the encoder must stay under
};

std::vector<RoundTripCase> RoundTripCases() {
    return {
        {"empty", {}, 1.0},
        {"one_byte", {0x41}, 2.0},
        {"three_same", {7, 7, 7}, 2.0},
        {"short_text", FromText("はじめまして。よろしく。"), 2.0},
        {"generated_table", GeneratedTable(2000), 0.5},
        {"source_text", SourceFileText(), 0.7},
        {"repeated_pattern", RepeatedPattern(200000), 0.01},
        {"random_bytes", RandomBytes(50000, 1), 2.0},
        {"large_picture", LargePicture(), 0.3},
    };
}

class ArchiveEncoderRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(ArchiveEncoderRoundTrip, DecodesToTheInput) {
    const Bytes& input = GetParam().input;
    const std::span<const uint8_t> inputs[] = {input};
    const LiteralTable table = BuildLiteralTable(inputs);
    const Bytes stream = EncodeArchiveStream(table, input);

    Bytes decoded(input.size(), 0xEE);
    EXPECT_EQ(DecodeArchiveSpan(table.data(), stream, decoded), input.size());
    EXPECT_EQ(decoded, input);
    if (!input.empty()) {
        EXPECT_LT(static_cast<double>(stream.size()) / static_cast<double>(input.size()), GetParam().maxRatio);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, ArchiveEncoderRoundTrip, testing::ValuesIn(RoundTripCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BuildLiteralTable, MostFrequentBytesComeFirst) {
    const Bytes a = FromText("zzzzyyyx");
    const Bytes b = FromText("yyw");
    const std::span<const uint8_t> inputs[] = {a, b};
    const LiteralTable table = BuildLiteralTable(inputs);
    EXPECT_EQ(table[0], 'y');  // 5 times over both inputs
    EXPECT_EQ(table[1], 'z');
    EXPECT_EQ(table[2], 'w');  // ties keep byte order: 'w' before 'x'
    EXPECT_EQ(table[3], 'x');
    EXPECT_EQ(table[4], 0);  // the unused bytes follow in byte order
    // Every byte value appears exactly once.
    std::array<int, 256> seen{};
    for (const uint8_t v : table) {
        ++seen[v];
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 256);
}

}  // namespace
