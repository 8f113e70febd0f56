// The three picture codecs on hand-made streams, their bounds on malformed
// data, and compressed pictures drawn through the clip.
#include <gtest/gtest.h>

#include <vector>

#include "baselib/codec.h"
#include "baselib/primitives.h"
#include "screen_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

enum class Codec { Lzss, Runs16, Runs8 };

// Decodes a stream into its lines, through a ring of the given stride.
struct Decoded {
    int returned = 0;
    std::vector<Bytes> lines;
};

Decoded Decode(Codec codec, const Bytes& data, int width, int height, int stride = 64, int stopAfter = -1) {
    struct Sink {
        Decoded* out;
        int width;
        int stopAfter;
    };
    Decoded result;
    Sink sink{&result, width, stopAfter};
    Bytes ring(static_cast<size_t>(stride) * kDecodeRingLines, 0);
    const DecodeRing r{ring.data(), stride};
    auto take = [](void* context, int, const uint8_t* pixels) {
        auto* s = static_cast<Sink*>(context);
        s->out->lines.emplace_back(pixels, pixels + s->width);
        return s->stopAfter < 0 || static_cast<int>(s->out->lines.size()) < s->stopAfter;
    };
    switch (codec) {
    case Codec::Lzss:
        result.returned = DecodeLzss(data.data(), data.size(), width, height, r, take, &sink);
        break;
    case Codec::Runs16:
        result.returned = DecodeRuns16(data.data(), data.size(), width, height, r, take, &sink);
        break;
    case Codec::Runs8:
        result.returned = DecodeRuns8(data.data(), data.size(), width, height, r, take, &sink);
        break;
    }
    return result;
}

Bytes Join(const std::vector<Bytes>& lines) {
    Bytes all;
    for (const Bytes& line : lines)
        all.insert(all.end(), line.begin(), line.end());
    return all;
}

struct StreamCase {
    const char* name;
    Codec codec;
    int width, height;
    Bytes data;
    Bytes pixels;  // every line, top first
};

class CodecStreams : public testing::TestWithParam<StreamCase> {};

TEST_P(CodecStreams, DecodeToTheirPixels) {
    const StreamCase& c = GetParam();
    const Decoded d = Decode(c.codec, c.data, c.width, c.height);
    EXPECT_EQ(d.returned, c.height);
    EXPECT_EQ(Join(d.lines), c.pixels);
}

const Bytes kRedGroup(4, 0x12);

INSTANTIATE_TEST_SUITE_P(
    HandMade, CodecStreams,
    testing::Values(
        StreamCase{"LzssLiterals", Codec::Lzss, 8, 1, {0xFF, 1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}},
        // Source 2014 (0x7DE) is where the first literal went; the copy
        // repeats the byte it has just written.
        StreamCase{"LzssBackCopyRepeats", Codec::Lzss, 5, 1, {0x03, 'A', 'B', 0xDE, 0xE0}, {'A', 'B', 'A', 'B', 'A'}},
        StreamCase{"LzssCopyFromZeroedWindow", Codec::Lzss, 4, 1, {0x02, 0x00, 0x00, 9}, {0, 0, 0, 9}},
        // Literal c = 0x0F, a = 0xF0: pixel k = c bit 7-k, c bit 3-k, a bit 7-k, a bit 3-k.
        StreamCase{"Runs16LiteralThenCopyBack", Codec::Runs16, 12, 1, {0x02, 0x0F, 0xF0, 0x01},
                   {0x16, 0x16, 0x16, 0x16, 0x16, 0x16, 0x16, 0x16, 0x16, 0x16, 0x16, 0x16}},
        StreamCase{"Runs16LineUp", Codec::Runs16, 4, 2, {0x02, 0x00, 0x08, 0x80},
                   {0x11, 0x10, 0x10, 0x10, 0x11, 0x10, 0x10, 0x10}},
        StreamCase{"Runs8RepeatedLiteral", Codec::Runs8, 16, 1, {0x30, 0xFF}, Bytes(16, 0x13)},
        StreamCase{"Runs8CopyBackAndLineUp", Codec::Runs8, 8, 2, {0x08, 0x00, 0x80, 0xC1},
                   {0x14, 0x10, 0x10, 0x10, 0x14, 0x10, 0x10, 0x10, 0x14, 0x10, 0x10, 0x10, 0x14, 0x10, 0x10, 0x10}}),
    [](const testing::TestParamInfo<StreamCase>& info) { return info.param.name; });

// Truncated and malformed streams stop cleanly: no read past the data, no
// write past the ring, no line handed on unfinished.
struct BadStreamCase {
    const char* name;
    Codec codec;
    int width, height;
    Bytes data;
    int lines;
};

class MalformedStreams : public testing::TestWithParam<BadStreamCase> {};

TEST_P(MalformedStreams, StopAtTheirBounds) {
    const BadStreamCase& c = GetParam();
    const Decoded d = Decode(c.codec, c.data, c.width, c.height, 16);
    EXPECT_EQ(d.returned, c.lines);
    EXPECT_EQ(static_cast<int>(d.lines.size()), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, MalformedStreams,
    testing::Values(BadStreamCase{"LzssEmpty", Codec::Lzss, 4, 2, {}, 0},
                    BadStreamCase{"LzssEndsInsideACopyToken", Codec::Lzss, 4, 2, {0xFE, 1}, 0},
                    BadStreamCase{"LzssEndsAfterOneLine", Codec::Lzss, 4, 3, {0x0F, 1, 2, 3, 4}, 1},
                    BadStreamCase{"LzssTooWide", Codec::Lzss, 4096, 1, {0xFF, 1, 2, 3, 4, 5, 6, 7, 8}, 0},
                    BadStreamCase{"Runs16EndsInsideALiteral", Codec::Runs16, 4, 2, {0x00, 0x12}, 0},
                    // A copy of 32 groups in a line of 1 group is cut at the line's end.
                    BadStreamCase{"Runs16CopyPastTheLine", Codec::Runs16, 4, 3, {0x07, 0xFF, 0xFF, 0xFF}, 3},
                    BadStreamCase{"Runs8RepeatPastTheLine", Codec::Runs8, 4, 2, {0x70, 0xFF, 0x70, 0xFF}, 2},
                    BadStreamCase{"Runs8CopyPastTheLine", Codec::Runs8, 4, 2, {0x8F, 0xFF}, 2},
                    // The ring is narrower than the picture's line.
                    BadStreamCase{"RingTooNarrow", Codec::Runs8, 40, 1, {0x70, 0xFF}, 0}),
    [](const testing::TestParamInfo<BadStreamCase>& info) { return info.param.name; });

TEST(Lzss, StopsWhenTheSinkSaysSo) {
    const Decoded d = Decode(Codec::Lzss, {0xFF, 1, 2, 3, 4, 5, 6, 7, 8}, 2, 4, 16, 1);
    EXPECT_EQ(d.returned, 1);
    EXPECT_EQ(d.lines.size(), 1u);
}

TEST(DecodeRing, WidensForPicturesWiderThanTheScreen) {
    EXPECT_EQ(DecodeRingStride(640, 320), 640);
    EXPECT_EQ(DecodeRingStride(640, 1001), 1004);
}

using CompressedImage = ScreenTest;

TEST_F(CompressedImage, ShowsOnlyTheRowsInsideTheClip) {
    SetColourMode(ColourMode8);
    // Four lines of 4 pixels in the colours 1, 2, 3 and 4.
    const Bytes data = {0x00, 0x0F, 0x00, 0xF0, 0x00, 0xFF, 0x0F, 0x00};
    SetDrawClipBounds(0, 102, 640, 100);
    ScreenDevice.PutCompressedImage(10, 100, 4, 4, data.data(), data.size());
    EXPECT_EQ(At(10, 100), 0x10);
    EXPECT_EQ(At(10, 101), 0x10);
    EXPECT_EQ(At(10, 102), 0x13);
    EXPECT_EQ(At(13, 103), 0x14);
}

TEST_F(CompressedImage, PictureWiderThanTheScreenIsCutAtItsEdge) {
    SetColourMode(ColourMode8);
    // One line of 1000 pixels in colour 3, in tokens of 8 groups.
    Bytes data;
    for (int i = 0; i < 32; ++i) {
        data.push_back(0x70);
        data.push_back(0xFF);
    }
    ScreenDevice.PutCompressedImage(600, 0, 1000, 1, data.data(), data.size());
    EXPECT_EQ(At(599, 0), 0x10);
    EXPECT_EQ(At(600, 0), 0x13);
    EXPECT_EQ(At(639, 0), 0x13);
    EXPECT_EQ(At(0, 1), 0x10);
}

TEST_F(CompressedImage, NothingIn16ColourSubModesWithoutACodec) {
    SetColourMode(ColourMode4);
    const Bytes data = {0x70, 0xFF};
    ScreenDevice.PutCompressedImage(0, 0, 4, 1, data.data(), data.size());
    EXPECT_EQ(At(0, 0), 0x10);
}

}  // namespace
