// The data-set builder: a manifest of every kind built into a data folder
// and read back through the game's own readers, and the manifest lines it
// must refuse.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "media/compressed_archive.h"
#include "media/indexed_archive.h"
#include "media/swap_format.h"
#include "tests/media/media_test_support.h"
#include "tools/data_set_builder.h"

namespace {

namespace fs = std::filesystem;

// Assets in <folder>/assets, output in <folder>/data, which is also the
// current folder the game's readers open their files in.
class DataSetBuilderTest : public DataFolderTest {
protected:
    // The base set-up has to come first, because the paths below are built on folder_. No manifest
    // is written here: each test adds its own, and MissingManifest relies on there being none.
    void SetUp() override {
        DataFolderTest::SetUp();
        fs::create_directories(folder_ / "assets" / "frames");
        Asset("a.txt", "First text.\n");
        Asset("b.txt", "Second text.\n");
        // 02.bin is created before 01.bin on purpose for the order check: an archive filled in
        // order of creation would start with "two" and fail.
        Asset("frames/02.bin", "two");
        Asset("frames/01.bin", "one");
    }
    // Binary mode keeps "\n" as one byte, so sizes can be compared exactly. The temporary stream
    // closes at the end of the statement, so the file is complete before Build reads it. The
    // parent folder must already exist.
    void Asset(const std::string& name, const std::string& text) {
        std::ofstream(folder_ / "assets" / name, std::ios::binary) << text;
    }
    // Besides building, this moves the process into the data folder, so relative names such as
    // "SWAPFILE.Q7" in later checks resolve there. The result is saved first, and a failed move is
    // ignored.
    bool Build(std::string& error) {
        const bool ok = BuildDataSet(folder_ / "assets", folder_ / "data", folder_ / "preview", error);
        std::error_code ec;  // no data folder when the manifest is missing
        fs::current_path(folder_ / "data", ec);
        return ok;
    }
};

Bytes Text(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// The compressed line mixes files and a folder: a.txt, the two files of frames, then b.txt, which
// gives four entries in that order.
TEST_F(DataSetBuilderTest, BuildsEveryKindIntoTheDataFolder) {
    Asset("manifest.txt",
          "# a comment line\n"
          "\n"
          "TEXT.Q7     raw         a.txt b.txt   # two files joined\n"
          "ANIM.Q7     indexed     frames\n"
          "MSG.Q7      compressed  a.txt frames b.txt\n"
          "SWAPFILE.Q7 swap\n"
          "music/T.Q7  raw         a.txt         # one folder down\n");
    std::string error;
    ASSERT_TRUE(Build(error)) << error;

    EXPECT_EQ(Get("TEXT.Q7"), Text("First text.\nSecond text.\n"));

    IndexedArchive anim;
    ASSERT_EQ(anim.Open("A:ANIM.Q7", 0), 1);
    ASSERT_EQ(anim.count, 2u);
    // The buffer is larger than the entry, so the returned length of 3 decides how many bytes are
    // compared.
    Bytes buffer(64);
    ASSERT_EQ(anim.ReadEntry(0, buffer), 3);  // a folder's files go in name order
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + 3), Text("one"));
    anim.Close();

    CompressedArchive messages;
    ASSERT_EQ(messages.Open("A:MSG.Q7", CachedReadImage), 1);
    const Bytes expected[] = {Text("First text.\n"), Text("one"), Text("two"), Text("Second text.\n")};
    for (uint32_t i = 0; i < 4; ++i) {
        Bytes entry(messages.EntrySize(i));
        ASSERT_EQ(messages.ReadEntry(i, entry), expected[i].size()) << i;
        EXPECT_EQ(entry, expected[i]) << i;
    }
    // Size 0 just past the last index shows that the archive ends after four entries.
    EXPECT_EQ(messages.EntrySize(4), 0u);

    EXPECT_EQ(fs::file_size("SWAPFILE.Q7"), SwapFileSize);
    EXPECT_EQ(Get("music/T.Q7"), Text("First text.\n"));
}

struct RefusedCase {
    const char* name;
    const char* manifest;
    const char* message;  // a part of the error
};

const RefusedCase RefusedCases[] = {
    {"unknown_kind", "X.Q7 zip a.txt\n", "manifest.txt:1: unknown kind: zip"},
    {"missing_source", "# first\nX.Q7 raw none.txt\n", "manifest.txt:2: no such source"},
    {"no_kind", "X.Q7\n", "no kind given for X.Q7"},
    {"swap_with_sources", "SWAPFILE.Q7 swap a.txt\n", "takes no sources"},
    {"name_with_folder", "../X.Q7 raw a.txt\n", "plain file name"},
    {"name_too_deep", "a/b/X.Q7 raw a.txt\n", "plain file name"},
    {"entry_too_large_for_index", "X.Q7 indexed big.bin\n", "does not fit an indexed archive"},
};

class DataSetBuilderRefuses : public DataSetBuilderTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(DataSetBuilderRefuses, LineWithTheReason) {
    // 65536 bytes is one more than an unsigned 16-bit number can hold. The file is written for all
    // cases, but only entry_too_large_for_index names it.
    Asset("big.bin", std::string(65536, 'x'));
    Asset("manifest.txt", GetParam().manifest);
    std::string error;
    EXPECT_FALSE(Build(error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// The case name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Manifests, DataSetBuilderRefuses, testing::ValuesIn(RefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataSetBuilderTest, MissingManifest) {
    std::string error;
    EXPECT_FALSE(Build(error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

}  // namespace
