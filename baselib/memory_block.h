// Memory blocks: the fixed allocations the game takes at start-up (its named
// blocks) and a few later ones.
//
// Declared here:
//   MemoryBlock (Allocate, Free, Read, Write, IsAllocated), BlockPointer
//
// A block is plain heap memory, zeroed when it is taken. A failed allocation
// goes through the installed allocation-failure handler (std::new_handler)
// before it is reported; the caller then sees 0.
#pragma once

#include <cstdint>

class MemoryBlock {
public:
    enum State : int { BlockFree = 0, BlockAllocated = 1 };

    MemoryBlock() = default;
    ~MemoryBlock();
    MemoryBlock(const MemoryBlock&) = delete;
    MemoryBlock& operator=(const MemoryBlock&) = delete;

    // 1 on success; 0 when the block is already allocated, when kind has none
    // of its three low bits set (the game passes 1, 2 or 4), or when the
    // memory cannot be had.
    int Allocate(int size, int kind);
    // Gives the memory back; the block is free afterwards in any case.
    void Free();

    // Copy out of or into the block: the offset is held within the size and
    // n within the bytes from the offset to the end. The number of bytes
    // copied; 0 for a free block.
    int Read(uint32_t offset, void* buffer, int n) const;
    int Write(uint32_t offset, const void* buffer, int n);

    bool IsAllocated() const { return state == BlockAllocated; }

    int size = 0;
    uint8_t* pointer = nullptr;  // the memory of an allocated block
    int state = BlockFree;

private:
    // The offset held within the size, and n within the bytes after it.
    int ClampedCount(uint32_t& offset, int n) const;
};

// The address of the byte at offset, the offset held at most at the size
// (so one past the last byte); null for a free block.
uint8_t* BlockPointer(const MemoryBlock& block, uint32_t offset);
