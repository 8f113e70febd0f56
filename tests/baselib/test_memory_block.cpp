/*
 * Exercises a block that owns at most one allocation and copies bytes in and out at an offset.
 * Allocation has to come first: a free block copies nothing and gives a null pointer. A block in
 * use refuses a second allocation and keeps its pointer and size until it is freed.
 */
#include "baselib/memory_block.h"

#include <gtest/gtest.h>

namespace {

TEST(MemoryBlock, AllocateOnceAndFree) {
    MemoryBlock block;
    EXPECT_FALSE(block.IsAllocated());
    EXPECT_EQ(block.Allocate(16, 0), 0) << "a kind without its low bits";
    EXPECT_EQ(block.Allocate(16, 8), 0);
    for (int kind : {1, 2, 4}) {
        ASSERT_EQ(block.Allocate(16, kind), 1) << kind;
        uint8_t* first = block.pointer;
        EXPECT_EQ(block.Allocate(32, kind), 0) << "the second allocation fails";
        EXPECT_EQ(block.pointer, first);
        EXPECT_EQ(block.size, 16);
        block.Free();
        EXPECT_FALSE(block.IsAllocated());
        EXPECT_EQ(block.pointer, nullptr);
    }
    block.Free();  // a free block stays free
    EXPECT_EQ(block.Allocate(-1, 1), 0);
}

TEST(MemoryBlock, OffsetsAreHeldWithinTheBlock) {
    MemoryBlock block;
    uint8_t bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(block.Write(0, bytes, 4), 0) << "free block";
    EXPECT_EQ(block.Read(0, bytes, 4), 0);
    EXPECT_EQ(BlockPointer(block, 0), nullptr);

    ASSERT_EQ(block.Allocate(10, 1), 1);
    // With 10 bytes, a copy of 8 from offset 6 is cut to 4. Offsets past the end are held at 10,
    // so nothing is copied; 0xFFFFFFFF + 8 would wrap to 7 in 32 bits and look valid. A zero or
    // negative count copies nothing, yet the pointer still follows the offset.
    const struct {
        uint32_t offset;
        int n, copied;
        uint32_t pointerOffset;
    } cases[] = {
        {0, 8, 8, 0},  {6, 8, 4, 6},  {10, 8, 0, 10}, {11, 8, 0, 10},
        {0xFFFFFFFFu, 8, 0, 10},      {3, 0, 0, 3},   {3, -5, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << ", n " << c.n);
        EXPECT_EQ(block.Write(c.offset, bytes, c.n), c.copied);
        uint8_t out[8] = {};
        EXPECT_EQ(block.Read(c.offset, out, c.n), c.copied);
        for (int i = 0; i < c.copied; ++i) EXPECT_EQ(out[i], bytes[i]);
        EXPECT_EQ(BlockPointer(block, c.offset), block.pointer + c.pointerOffset);
    }
}

}  // namespace
