// The picture files of the data set, built from the project's own assets:
// their sizes, the same bytes from a second build, and the contents the game
// reads back (stills through the archive reader, the logo through the run
// decoder, the glyphs of the name pad and the river).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "baselib/codec.h"
#include "media/compressed_archive.h"
#include "tests/media/media_test_support.h"
#include "tools/data_set_builder.h"
#include "tools/runs16_encoder.h"

namespace {

namespace fs = std::filesystem;

Bytes ReadBuilt(const std::string& name) {
    Bytes bytes;
    EXPECT_TRUE(ReadSourceFile(fs::path(OSK_DATA_DIR) / name, bytes)) << name;
    return bytes;
}

struct FileSize {
    const char* name;
    size_t size;
};
constexpr FileSize PictureFiles[] = {
    {"BTNGRP.Q7", 45632},      {"GRAPH.Q7", 19312}, {"CALC.Q7", 28096},     {"FONT.Q7", 2944},
    {"LOGO.Q7", 8090},         {"KAODATA.Q7", 783 * 1920}, {"KAODATAP.Q7", 783 * 1920},
    {"KAOEX.Q7", 382 * 1920},  {"ITEM.Q7", 48 * 3200},
    {"SOUNDGRP.Q7", 607136},
};

TEST(PictureData, EveryFileHasItsSize) {
    for (const FileSize& f : PictureFiles) EXPECT_EQ(ReadBuilt(f.name).size(), f.size) << f.name;
    EXPECT_EQ(ReadBuilt("KAODATA.Q7"), ReadBuilt("KAODATAP.Q7"));
}

using PictureDataBuild = DataFolderTest;

TEST_F(PictureDataBuild, ASecondBuildGivesTheSameBytes) {
    std::string error;
    ASSERT_TRUE(BuildDataSet(OSK_ASSETS_DIR, folder_ / "data", folder_ / "preview", error)) << error;
    size_t files = 0;
    for (const auto& item : fs::directory_iterator(OSK_DATA_DIR)) {
        if (!item.is_regular_file()) continue;
        Bytes again;
        ASSERT_TRUE(ReadSourceFile(folder_ / "data" / item.path().filename(), again)) << item.path();
        EXPECT_EQ(again, ReadBuilt(item.path().filename().string())) << item.path().filename();
        ++files;
    }
    EXPECT_GE(files, 11u);
    // The previews lie outside the data folder.
    EXPECT_TRUE(fs::exists(folder_ / "preview" / "items.png"));
    EXPECT_FALSE(fs::exists(folder_ / "data" / "items.png"));
}

TEST_F(PictureDataBuild, TheStillsAreThirtyFourOrMoreEntriesOfOneStillEach) {
    fs::copy_file(fs::path(OSK_DATA_DIR) / "ESTL.Q7", folder_ / "ESTL.Q7");
    CompressedArchive stills;
    ASSERT_EQ(stills.Open("A:ESTL.Q7", 0), 1);
    Bytes buffer(0x10000);
    uint32_t n = 0;
    while (stills.EntrySize(n) != 0) {
        ASSERT_EQ(stills.ReadEntry(n, buffer), 14400u) << "still " << n;
        ++n;
    }
    EXPECT_GE(n, 34u);
}

struct LinesSink {
    int lines = 0;
};
bool CountLine(void* context, int, const uint8_t*) {
    ++static_cast<LinesSink*>(context)->lines;
    return true;
}

TEST(PictureData, TheLogoPicturesDecodeWholeWithinTheirPlaces) {
    const Bytes logo = ReadBuilt("LOGO.Q7");
    ASSERT_EQ(logo.size(), 8090u);
    struct Place {
        size_t at, end;
        int w, h;
    } places[] = {{48, 5110, 208, 112}, {5110, 8090, 272, 104}};
    for (const Place& p : places) {
        Bytes ring(static_cast<size_t>(kDecodeRingLines) * 640);
        LinesSink sink;
        const uint8_t* data = logo.data() + p.at + 48;
        EXPECT_EQ(DecodeRuns16(data, p.end - p.at - 48, p.w, p.h, DecodeRing{ring.data(), 640}, CountLine, &sink), p.h);
        EXPECT_EQ(sink.lines, p.h);
    }
}

TEST(PictureData, TheUserGlyphsFillTheNamePadAndTheRiverOnly) {
    const Bytes font = ReadBuilt("FONT.Q7");
    ASSERT_EQ(font.size(), 2944u);
    auto blank = [&](int glyph) {
        for (int i = 0; i < 32; ++i)
            if (font[static_cast<size_t>(glyph * 32 + i)]) return false;
        return true;
    };
    for (int g = 0; g <= 58; ++g) EXPECT_FALSE(blank(g)) << g;
    EXPECT_FALSE(blank(88));
    for (int g = 59; g < 92; ++g)
        if (g != 88) {
            EXPECT_TRUE(blank(g)) << g;
        }
}

// The run codec's writer against the game's decoder: literals, copies from
// the line and from lines above, runs longer than one token, and a width
// that is not a whole number of groups.
struct RowsSink {
    int width;
    std::vector<Bytes> rows;
};
bool KeepLine(void* context, int, const uint8_t* pixels) {
    auto* sink = static_cast<RowsSink*>(context);
    sink->rows.emplace_back(pixels, pixels + sink->width);
    return true;
}

TEST(Runs16Encoder, TheDecoderGivesThePictureBack) {
    for (int width : {4, 30, 200}) {
        Picture picture(width, 12);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < width; ++x) {
                int c = (x / 4 + y / 3) % 16;
                if (y == 5) c = (x * 7 + y) % 16;  // a line of literals
                if (y >= 8) c = x < width / 2 ? 3 : 12;  // long runs
                picture.Set(x, y, static_cast<uint8_t>(c));
            }
        const Bytes data = EncodeRuns16(picture);
        Bytes ring(static_cast<size_t>(kDecodeRingLines) * 640, 0xEE);
        RowsSink sink{width, {}};
        ASSERT_EQ(DecodeRuns16(data.data(), data.size(), width, 12, DecodeRing{ring.data(), 640}, KeepLine, &sink), 12);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(sink.rows[static_cast<size_t>(y)][static_cast<size_t>(x)], 0x10 | picture.At(x, y))
                    << "width " << width << " at " << x << "," << y;
    }
}

}  // namespace
