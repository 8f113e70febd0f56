// The strategic map's data files: written at their exact sizes, the same on
// every build, in the colours and layouts the map view reads. (The painted
// map in each season is compared with committed pictures by the map view's
// tests, drawn by the game's own code.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "tools/data_kinds.h"
#include "tools/map_builders.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

class MapFiles : public ::testing::Test {
protected:
    void SetUp() override { preview_ = fs::temp_directory_path() / ("osk-map-preview-" + std::to_string(::getpid())); }
    void TearDown() override { fs::remove_all(preview_); }

    Bytes Build(const char* kind, bool withWorld) {
        DataKindInput input;
        input.assetsFolder = OSK_ASSETS_DIR;
        input.previewFolder = preview_;
        if (withWorld) {
            for (const char* name : {"world/cities.txt", "world/geography.txt"}) {
                input.sourcePaths.push_back(fs::path(OSK_ASSETS_DIR) / name);
                input.sources.push_back(ReadFile(input.sourcePaths.back()));
            }
        }
        Bytes file;
        std::string error;
        EXPECT_TRUE(FindDataKind(kind)->build(input, file, error)) << kind << ": " << error;
        return file;
    }
    fs::path preview_;
};

TEST_F(MapFiles, EveryFileHasItsExactSizeAndIsReproducible) {
    const struct {
        const char* kind;
        bool world;
        size_t size;
    } files[] = {{"map256", true, kMap256Bytes}, {"mainmap", true, kMainMapBytes}, {"pal256", false, kPal256Bytes},
                 {"fmap", true, kFmapBytes},     {"mapanm", false, kMapAnmBytes},  {"mainwin", false, kMainWinBytes}};
    for (const auto& f : files) {
        const Bytes once = Build(f.kind, f.world);
        EXPECT_EQ(once.size(), f.size) << f.kind;
        EXPECT_EQ(once, Build(f.kind, f.world)) << f.kind;
    }
    EXPECT_TRUE(fs::exists(preview_ / "map256-season3.png"));
    EXPECT_TRUE(fs::exists(preview_ / "fmap.png"));
}

TEST_F(MapFiles, MapKindsRefuseABrokenWorld) {
    DataKindInput input;
    input.previewFolder = preview_;
    const std::string table = "1 A ｱ F 8 100 100 100 100 500 500 - 2\n";
    input.sourcePaths = {"cities.txt", "geography.txt"};
    input.sources = {Bytes(table.begin(), table.end()), Bytes()};
    Bytes file;
    std::string error;
    EXPECT_FALSE(FindDataKind("map256")->build(input, file, error));
    EXPECT_NE(error.find("cities.txt"), std::string::npos) << error;
    input.sources.pop_back();
    EXPECT_FALSE(FindDataKind("fmap")->build(input, file, error));
}

TEST_F(MapFiles, FlagColoursAreTheSameInEverySeasonAndTheMapUsesSeasonEntries) {
    const Bytes pal = Build("pal256", false);
    // Entries 16..31 (the flags and animations) in every season are the
    // base colours at 8 bits.
    for (int season = 1; season < 4; ++season) {
        for (int i = 0; i < 16 * 3; ++i) EXPECT_EQ(pal[season * 639 + i], pal[i]) << "season " << season;
    }
    EXPECT_EQ(pal[3 * 15 + 1], 14 * 16);  // colour 15's red
    const Bytes map = Build("map256", true);
    for (uint8_t v : map) {
        ASSERT_GE(v, 16);
        ASSERT_LE(v, 228);
    }
    // The map changes with the season somewhere on the land.
    EXPECT_NE(Bytes(pal.begin() + 639 + 3 * 40, pal.begin() + 639 + 3 * 60), Bytes(pal.begin() + 3 * 40, pal.begin() + 3 * 60));
}

TEST_F(MapFiles, AnimationFramesAgreeInBothForms) {
    const Bytes anm = Build("mapanm", false);
    // The third war frame: 48 x 32 four-plane at 1,728 + 2 x 768, and one
    // byte a pixel at 7,488 + 2 x 1,536.
    const size_t planar = 1728 + 2 * 768, chunky = 7488 + 2 * 1536;
    int painted = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 48; ++x) {
            int c = 0;
            for (int plane = 0; plane < 4; ++plane)
                c |= ((anm[planar + y * 24 + (x / 8) * 4 + plane] >> (7 - x % 8)) & 1) << plane;
            ASSERT_EQ(c, anm[chunky + y * 48 + x]) << x << "," << y;
            painted += c != 0;
        }
    }
    EXPECT_GT(painted, 200);
    EXPECT_LT(painted, 48 * 32);  // colour 0 lets the map show through
}

}  // namespace
