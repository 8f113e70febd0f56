// The cached data file: memory images, disk access kept open or per access,
// and seeking within an image.
#include <gtest/gtest.h>

#include <numeric>

#include "media/cached_file.h"
#include "tests/media/media_test_support.h"

namespace {

using CachedFileTest = DataFolderTest;

Bytes Counting(size_t n) {
    Bytes out(n);
    std::iota(out.begin(), out.end(), 0);
    return out;
}

TEST_F(CachedFileTest, ReadImageHoldsTheFileAndReopeningKeepsIt) {
    Put("DATA.Q7", Counting(100));
    CachedFile f;
    ASSERT_EQ(f.Open("A:DATA.Q7", CachedReadImage | FileOpenIgnoredBit), 1);
    ASSERT_TRUE(f.IsInMemory());
    EXPECT_EQ(f.GetSize(), 100);
    EXPECT_EQ(f.file.handle, -1);  // the file was closed after reading
    Put("DATA.Q7", Bytes(100, 0xAA));  // the image no longer looks at the disk

    uint8_t b[4];
    ASSERT_EQ(f.ReadAt(40, b, 4), 4);
    EXPECT_EQ(b[0], 40);
    EXPECT_EQ(f.position, 44);
    // Opening again while in memory changes nothing, not even the position.
    EXPECT_EQ(f.Open("A:DATA.Q7", CachedReadImage), 1);
    EXPECT_EQ(f.position, 44);
    ASSERT_EQ(f.Read(b, 4), 4);
    EXPECT_EQ(b[0], 44);
    // A read at the end of the image is cut to what is there.
    EXPECT_EQ(f.ReadAt(98, b, 4), 2);
    f.ReleaseImage();
    EXPECT_FALSE(f.IsInMemory());
}

TEST_F(CachedFileTest, EmptyImageHasTheFileLengthAndKeepsWritesInMemory) {
    Put("SWAP.Q7", Counting(64));
    CachedFile f;
    ASSERT_EQ(f.Open("A:SWAP.Q7", CachedEmptyImage | CachedOpenPerAccess | FileOpenReadWrite), 1);
    ASSERT_TRUE(f.IsInMemory());
    EXPECT_EQ(f.GetSize(), 64);
    uint8_t b[2] = {9, 9};
    ASSERT_EQ(f.ReadAt(10, b, 2), 2);
    EXPECT_EQ(b[0], 0);  // not read from the file
    const uint8_t w[2] = {7, 8};
    ASSERT_EQ(f.WriteAt(62, w, 2), 2);
    ASSERT_EQ(f.ReadAt(62, b, 2), 2);
    EXPECT_EQ(b[1], 8);
    EXPECT_EQ(Get("SWAP.Q7"), Counting(64));
}

size_t OpenDescriptors() {
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

TEST_F(CachedFileTest, OpeningAgainWithoutClosingKeepsOneHandle) {
    Put("DATA.Q7", Counting(10));
    Put("MORE.Q7", Counting(20));
    const size_t before = OpenDescriptors();
    {
        CachedFile f;
        ASSERT_EQ(f.Open("A:DATA.Q7", FileOpenIgnoredBit), 1);
        ASSERT_EQ(f.Open("A:MORE.Q7", FileOpenIgnoredBit), 1);
        EXPECT_EQ(f.GetSize(), 20);
        f.Close();
        EXPECT_EQ(OpenDescriptors(), before) << "the first file's handle was left open";
    }
    EXPECT_EQ(OpenDescriptors(), before);
}

TEST_F(CachedFileTest, PerAccessFileOpensAndClosesAroundEachTransfer) {
    Put("DISK.Q7", Counting(50));
    CachedFile f;
    ASSERT_EQ(f.Open("A:DISK.Q7", CachedOpenPerAccess | FileOpenReadWrite), 1);
    EXPECT_FALSE(f.IsInMemory());
    EXPECT_EQ(f.file.handle, -1);
    uint8_t b[3];
    ASSERT_EQ(f.ReadAt(20, b, 3), 3);
    EXPECT_EQ(b[2], 22);
    EXPECT_EQ(f.file.handle, -1);
    // Every access opens the file anew, so it sees the file as it is now.
    Put("DISK.Q7", Bytes(50, 0x55));
    ASSERT_EQ(f.ReadAt(20, b, 3), 3);
    EXPECT_EQ(b[0], 0x55);
    const uint8_t w[1] = {1};
    ASSERT_EQ(f.WriteAt(49, w, 1), 1);
    EXPECT_EQ(Get("DISK.Q7").back(), 1);
    // A file opened per access that is gone moves nothing.
    std::filesystem::remove("DISK.Q7");
    EXPECT_EQ(f.ReadAt(0, b, 3), 0);
}

TEST_F(CachedFileTest, KeptOpenFileReadsInSequence) {
    Put("SEQ.Q7", Counting(10));
    CachedFile f;
    ASSERT_EQ(f.Open("A:SEQ.Q7", FileOpenIgnoredBit), 1);
    EXPECT_NE(f.file.handle, -1);
    uint8_t b[4];
    ASSERT_EQ(f.Read(b, 4), 4);
    ASSERT_EQ(f.Read(b, 4), 4);
    EXPECT_EQ(b[0], 4);
    EXPECT_EQ(f.Read(b, 4), 2);
    EXPECT_EQ(f.Seek(3, SeekFromStart), 3);
    ASSERT_EQ(f.Read(b, 1), 1);
    EXPECT_EQ(b[0], 3);
    f.Close();
    EXPECT_EQ(f.file.handle, -1);
}

TEST_F(CachedFileTest, MissingFile) {
    CachedFile kept;
    EXPECT_EQ(kept.Open("A:NONE.Q7", FileOpenIgnoredBit), 0);
    // A failed image falls back to the disk, where the file is missing too.
    CachedFile image;
    EXPECT_EQ(image.Open("A:NONE.Q7", CachedReadImage | FileOpenIgnoredBit), 0);
    EXPECT_FALSE(image.IsInMemory());
    // Opened per access, the disk is not touched until the first transfer.
    CachedFile perAccess;
    EXPECT_EQ(perAccess.Open("A:NONE.Q7", CachedOpenPerAccess), 1);
    uint8_t b[1];
    EXPECT_EQ(perAccess.ReadAt(0, b, 1), 0);
}

struct SeekCase {
    int start;
    int distance;
    int method;
    int expected;
};

const SeekCase SeekCases[] = {
    {0, 10, SeekFromStart, 10},
    {10, 5, SeekFromCurrent, 15},
    {90, 200, SeekFromCurrent, 100},   // forward past the end stops at the size
    {10, -50, SeekFromCurrent, 0},     // and backward before the start at 0
    {0, 30, SeekFromEnd, 70},
    {0, 150, SeekFromEnd, 0},          // from the end by more than the size lands at 0
    {0, 0, SeekFromEnd, 100},
};

class CachedFileSeek : public DataFolderTest, public testing::WithParamInterface<SeekCase> {};

TEST_P(CachedFileSeek, InTheImage) {
    Put("SEEK.Q7", Counting(100));
    CachedFile f;
    ASSERT_EQ(f.Open("A:SEEK.Q7", CachedReadImage), 1);
    f.Seek(GetParam().start, SeekFromStart);
    EXPECT_EQ(f.Seek(GetParam().distance, GetParam().method), GetParam().expected);
    EXPECT_EQ(f.position, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CachedFileSeek, testing::ValuesIn(SeekCases));

}  // namespace
