/*
 * Takes, frees and copies through one heap block whose state gates access: Read, Write and
 * BlockPointer use the pointer only once Allocate has set BlockAllocated. Offsets and counts are
 * clamped rather than rejected, so a copy that would overrun is shortened and the caller learns of
 * it from the returned count.
 */
#include "baselib/memory_block.h"

#include <cstring>
#include <new>

MemoryBlock::~MemoryBlock() { Free(); }

int MemoryBlock::Allocate(int newSize, int kind) {
    if (state != BlockFree) return 0;
    size = newSize;
    if ((kind & 7) == 0 || newSize < 0) return 0;
    // The nothrow form still calls the installed new-handler until it gives
    // up, so a lack of memory reaches the game's allocation-failure handler.
    pointer = new (std::nothrow) uint8_t[static_cast<size_t>(newSize)]();
    if (pointer == nullptr) return 0;
    state = BlockAllocated;
    return 1;
}

void MemoryBlock::Free() {
    delete[] pointer;
    pointer = nullptr;
    state = BlockFree;
}

// Corrects the offset in the caller's variable, so that pointer + offset stays within the block.
// With size 100, offset 90 and n 20 give 10; offset 150 becomes 100 and gives 0.
int MemoryBlock::ClampedCount(uint32_t& offset, int n) const {
    const uint32_t limit = static_cast<uint32_t>(size);
    if (offset > limit) offset = limit;
    if (n <= 0) return 0;
    const uint32_t available = limit - offset;
    return static_cast<uint32_t>(n) < available ? n : static_cast<int>(available);
}

int MemoryBlock::Read(uint32_t offset, void* buffer, int n) const {
    if (state != BlockAllocated) return 0;
    const int count = ClampedCount(offset, n);
    if (count > 0) std::memcpy(buffer, pointer + offset, static_cast<size_t>(count));
    return count;
}

int MemoryBlock::Write(uint32_t offset, const void* buffer, int n) {
    if (state != BlockAllocated) return 0;
    const int count = ClampedCount(offset, n);
    if (count > 0) std::memcpy(pointer + offset, buffer, static_cast<size_t>(count));
    return count;
}

uint8_t* BlockPointer(const MemoryBlock& block, uint32_t offset) {
    if (block.state != MemoryBlock::BlockAllocated) return nullptr;
    const uint32_t limit = static_cast<uint32_t>(block.size);
    return block.pointer + (offset > limit ? limit : offset);
}
