/*
 * Divides one fixed-size, file-backed area into regions by moving a single offset forward.
 * SwapMemMgr::Open resets that offset, so regions are allocated after it and in a fixed order. A
 * region adds its start to each position and passes the transfer to the shared manager.
 */
#include "media/swap_memory.h"

#include <algorithm>
#include <vector>

namespace {

const char SwapFileName[] = "A:SWAPFILE.Q7";
constexpr int FillChunkSize = 32768;

}  // namespace

class SwapMemMgr SwapMemMgr;
SwapRegion FontMem;
SwapRegion TempMem;
SwapRegion Temp2Mem;
SwapRegion WinExMem;

void CreateFilledFile(const char* name, uint32_t n, uint8_t fill) {
    FileObject target;
    if (OpenDataFile(target, name, FileOpenCreate) == 0) {
        return;
    }
    const std::vector<uint8_t> chunk(FillChunkSize, fill);
    uint32_t done = 0;
    while (done < n) {
        // The last piece is the remainder: 1,300,000 bytes take 39 full pieces and one of 22,048.
        const int want = static_cast<int>(std::min<uint32_t>(FillChunkSize, n - done));
        const int put = WriteFileBytes(target.handle, chunk.data(), want);
        if (put <= 0) {
            break;
        }
        // Advances by what was really written. Every byte of the chunk is the same, so after a
        // short write the next piece can start at its beginning again.
        done += static_cast<uint32_t>(put);
    }
    CloseFile(target.handle);
}

int SwapMemMgr::Open(uint32_t size) {
    if (size > SwapFileSize) {
        return 0;
    }
    // Only recorded: the file and the limit in Allocate use SwapFileSize whatever was asked.
    sizeAsked = size;
    handedOut = 0;
    FileObject existing;
    bool fits = false;
    if (OpenDataFile(existing, SwapFileName, FileOpenRead) != 0) {
        // A missing file and one of another size both leave fits false and are created anew.
        fits = existing.GetSize() == static_cast<int>(SwapFileSize);
        CloseFile(existing.handle);
    }
    if (!fits) {
        CreateFilledFile(SwapFileName, SwapFileSize, 0);
    }
    return file.Open(SwapFileName, CachedEmptyImage | CachedOpenPerAccess | FileOpenReadWrite | FileOpenIgnoredBit);
}

void SwapMemMgr::Close() {
    file.Close();
}

int32_t SwapMemMgr::Allocate(uint32_t n) {
    // Added in 64 bits so that a huge n cannot wrap past the check. The four region sizes in the
    // header total 1,159,552 bytes and fit.
    if (uint64_t{handedOut} + n > SwapFileSize) {
        return -1;
    }
    const uint32_t offset = handedOut;
    handedOut += n;
    return static_cast<int32_t>(offset);
}

int SwapMemMgr::ReadAt(uint32_t offset, void* buffer, int n) {
    return file.ReadAt(offset, buffer, n);
}

int SwapMemMgr::WriteAt(uint32_t offset, const void* buffer, int n) {
    return file.WriteAt(offset, buffer, n);
}

int SwapRegion::Allocate(uint32_t size) {
    position = 0;
    const int32_t offset = SwapMemMgr.Allocate(size);
    // 0 is also the first region's valid offset, so only allocated tells a failure.
    start = offset >= 0 ? static_cast<uint32_t>(offset) : 0;
    allocated = offset >= 0 ? 1 : 0;
    return static_cast<int>(allocated);
}

int SwapRegion::ReadAt(uint32_t p, void* buffer, int n) {
    const int count = SwapMemMgr.ReadAt(start + p, buffer, n);
    // A negative count moves nothing, leaving the position at p. A later Read or Write carries on
    // from here, even after a ReadAt.
    position = p + static_cast<uint32_t>(std::max(count, 0));
    return count;
}

int SwapRegion::WriteAt(uint32_t p, const void* buffer, int n) {
    const int count = SwapMemMgr.WriteAt(start + p, buffer, n);
    position = p + static_cast<uint32_t>(std::max(count, 0));
    return count;
}

int SwapRegion::Read(void* buffer, int n) {
    return ReadAt(position, buffer, n);
}

int SwapRegion::Write(const void* buffer, int n) {
    return WriteAt(position, buffer, n);
}
