// The game's data-file object: a file read and written on disk (kept open,
// or opened around each access) or held whole in a memory image after being
// opened once.
#pragma once

#include <cstdint>

#include "baselib/file.h"
#include "baselib/memory_block.h"

// Bits of the open-mode word above the mode byte of OpenDataFile.
constexpr int CachedReadImage = 0x100;      // make a memory image and read the file into it
constexpr int CachedEmptyImage = 0x200;     // make a memory image of the file's length without reading it
constexpr int CachedOpenPerAccess = 0x400;  // do not keep the file open; open it for each access

class CachedFile {
public:
    CachedFile() = default;
    ~CachedFile();
    CachedFile(const CachedFile&) = delete;
    CachedFile& operator=(const CachedFile&) = delete;

    // 1 or 0. Nothing happens (1) when the file is already in memory. The
    // name is kept, not copied: it must outlive the object.
    int Open(const char* name, int modeWord);
    // Makes the memory image of the file's length, read from the file when
    // 'read' is set. The length, or -1 when the file cannot be opened, the
    // memory cannot be had or the file cannot be read whole.
    int LoadImage(int read);
    // Closes the handle of a disk file kept open; the image stays.
    void Close();
    void ReleaseImage();
    void Destroy();

    // The new position (method 0 from the start, 1 from here, 2 from the end).
    int Seek(int distance, int method);
    int ReadAt(uint32_t offset, void* buffer, int n);
    int WriteAt(uint32_t offset, const void* buffer, int n);
    // At the current position (on disk, the handle's own position).
    int Read(void* buffer, int n);
    int Write(const void* buffer, int n);

    // The file's length (the image's, when in memory); -1 when the file
    // cannot be opened. The archives check their tables against it.
    int GetSize();

    bool IsInMemory() const { return inMemory != 0; }

    FileObject file;
    MemoryBlock* image = nullptr;
    const char* name = nullptr;
    uint8_t mode = 0;
    int32_t inMemory = 0;
    int32_t keepOpen = 0;
    int32_t imageSize = 0;
    int32_t position = 0;

private:
    // For a disk file opened per access: opens it, and says whether it must
    // be closed again after the access.
    bool OpenForAccess(bool& opened);
    void CloseAfterAccess(bool opened);
    void CloseKeptHandle();
    int TransferAt(uint32_t offset, void* buffer, int n, bool write);
};
