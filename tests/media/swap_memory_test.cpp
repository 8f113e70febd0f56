// The swap memory: the swap file kept at its exact size, the area handed
// out in regions, and the regions' sequential transfers.
#include <gtest/gtest.h>

#include <filesystem>

#include "media/swap_memory.h"
#include "tests/media/media_test_support.h"

namespace {

class SwapMemoryTest : public DataFolderTest {
protected:
    void TearDown() override {
        // The area is one global: give its image back for the next test.
        SwapMemMgr.Close();
        SwapMemMgr.file.ReleaseImage();
        for (SwapRegion* r : {&FontMem, &TempMem, &Temp2Mem, &WinExMem}) {
            *r = SwapRegion();
        }
        DataFolderTest::TearDown();
    }
};

struct SwapFileCase {
    const char* name;
    long long existingSize;  // -1: no file
    bool replaced;
};

const SwapFileCase SwapFileCases[] = {
    {"missing", -1, true},
    {"one_byte_short", 1299999, true},
    {"one_byte_long", 1300001, true},
    {"empty", 0, true},
    {"exact", 1300000, false},
};

class SwapFileSizes : public SwapMemoryTest, public testing::WithParamInterface<SwapFileCase> {};

TEST_P(SwapFileSizes, FileEndsWithExactlyTheAreaSize) {
    const SwapFileCase& c = GetParam();
    if (c.existingSize >= 0) {
        Put("SWAPFILE.Q7", Bytes(static_cast<size_t>(c.existingSize), 0x5A));
    }
    ASSERT_EQ(SwapMemMgr.Open(SwapFileSize), 1);
    EXPECT_TRUE(SwapMemMgr.file.IsInMemory());
    const Bytes file = Get("SWAPFILE.Q7");
    ASSERT_EQ(file.size(), SwapFileSize);
    // A replaced file is zero-filled; a file of the right size is left as it was.
    EXPECT_EQ(file.front(), c.replaced ? 0 : 0x5A);
    EXPECT_EQ(file.back(), c.replaced ? 0 : 0x5A);
}

INSTANTIATE_TEST_SUITE_P(Files, SwapFileSizes, testing::ValuesIn(SwapFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwapMemoryTest, OverLargeOpenFailsAndTouchesNothing) {
    EXPECT_EQ(SwapMemMgr.Open(SwapFileSize + 1), 0);
    EXPECT_FALSE(std::filesystem::exists("SWAPFILE.Q7"));
}

TEST_F(SwapMemoryTest, RegionsTakeTheAreaInOrderUntilItIsFull) {
    ASSERT_EQ(SwapMemMgr.Open(SwapFileSize), 1);
    ASSERT_EQ(FontMem.Allocate(FontMemSize), 1);
    ASSERT_EQ(TempMem.Allocate(TempMemSize), 1);
    ASSERT_EQ(Temp2Mem.Allocate(Temp2MemSize), 1);
    ASSERT_EQ(WinExMem.Allocate(WinExMemSize), 1);
    EXPECT_EQ(FontMem.start, 0u);
    EXPECT_EQ(TempMem.start, 2944u);
    EXPECT_EQ(WinExMem.start, 2944u + 0x20000 + 0x10000);
    EXPECT_EQ(SwapMemMgr.handedOut, 1159552u);

    // Exactly what is left can be had; one byte more cannot and takes nothing.
    EXPECT_EQ(SwapMemMgr.Allocate(140449), -1);
    EXPECT_EQ(SwapMemMgr.handedOut, 1159552u);
    SwapRegion rest;
    ASSERT_EQ(rest.Allocate(140448), 1);
    EXPECT_EQ(rest.start, 1159552u);
    SwapRegion none;
    EXPECT_EQ(none.Allocate(1), 0);
    EXPECT_FALSE(none.IsAllocated());
}

TEST_F(SwapMemoryTest, RegionWritesFollowEachOtherAndStayInMemory) {
    ASSERT_EQ(SwapMemMgr.Open(SwapFileSize), 1);
    ASSERT_EQ(FontMem.Allocate(FontMemSize), 1);
    ASSERT_EQ(WinExMem.Allocate(WinExMemSize), 1);
    const Bytes first = {1, 2, 3};
    const Bytes second = {4, 5};
    ASSERT_EQ(WinExMem.Write(first.data(), 3), 3);
    ASSERT_EQ(WinExMem.Write(second.data(), 2), 2);
    EXPECT_EQ(WinExMem.position, 5u);

    Bytes back(5);
    ASSERT_EQ(SwapMemMgr.ReadAt(WinExMem.start, back.data(), 5), 5);
    EXPECT_EQ(back, (Bytes{1, 2, 3, 4, 5}));
    WinExMem.SetPosition(2);
    Bytes two(2);
    ASSERT_EQ(WinExMem.Read(two.data(), 2), 2);
    EXPECT_EQ(two, (Bytes{3, 4}));
    EXPECT_EQ(WinExMem.position, 4u);
    // The file only reserves the space: its bytes stay zero.
    const Bytes file = Get("SWAPFILE.Q7");
    EXPECT_EQ(std::count(file.begin(), file.end(), 0), static_cast<long>(SwapFileSize));
}

TEST_F(SwapMemoryTest, CreateFilledFileWritesExactlyNBytes) {
    Put("FILL.Q7", Bytes(100000, 1));
    CreateFilledFile("A:FILL.Q7", 70000, 0xAB);  // more than two pieces; the old, longer file is emptied first
    EXPECT_EQ(Get("FILL.Q7"), Bytes(70000, 0xAB));
    CreateFilledFile("A:ZERO.Q7", 0, 0);
    EXPECT_EQ(std::filesystem::file_size("ZERO.Q7"), 0u);
}

}  // namespace
