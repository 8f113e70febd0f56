/*
 * Serves one data file from a memory image when there is one, and otherwise from a disk handle
 * that is kept open or opened around each access. Open picks the way from the mode word, and the
 * calls that name an offset meet in TransferAt, which hides the difference. Read, Write and Seek
 * on disk go straight to the handle, so they need a file kept open; in memory they work from the
 * position field.
 */
#include "media/cached_file.h"

#include <algorithm>

#include "baselib/platform.h"

namespace {

// Files are read into their images in pieces of this size.
constexpr int ImageChunkSize = 32768;

}  // namespace

CachedFile::~CachedFile() {
    ReleaseImage();
    CloseKeptHandle();
}

// Setting the handle back to -1 makes a second call do nothing, and is what OpenForAccess tests.
// Handles opened per access are left to CloseAfterAccess.
void CachedFile::CloseKeptHandle() {
    if (keepOpen != 0 && file.handle != -1) {
        CloseFile(file.handle);
        file.handle = -1;
    }
}

int CachedFile::Open(const char* fileName, int modeWord) {
    if (inMemory != 0) {
        return 1;
    }
    // This has to come before keepOpen is overwritten below: it goes by the old value to tell
    // whether there is a handle to close.
    CloseKeptHandle();  // a handle still open from an earlier Open
    position = 0;
    inMemory = 0;
    name = fileName;
    mode = static_cast<uint8_t>(modeWord & 0xFF);
    keepOpen = (modeWord & CachedOpenPerAccess) ? 0 : 1;
    if (modeWord & (CachedReadImage | CachedEmptyImage)) {
        if (image == nullptr) {
            image = new MemoryBlock;
        }
        if (LoadImage((modeWord & CachedReadImage) ? 1 : 0) >= 0) {
            inMemory = 1;
            return 1;
        }
        // A failed image is not a failed Open: the object goes on as a plain disk file.
        delete image;
        image = nullptr;
    }
    if (keepOpen != 0) {
        return OpenDataFile(file, name, mode);
    }
    // With per-access opening the disk has not been tried for a handle to keep, so a missing file
    // shows only at the first access.
    return 1;
}

// Works through a handle of its own, closed again before returning, and sets imageSize only on
// success. It does not set inMemory; Open does that once the image is complete.
int CachedFile::LoadImage(int read) {
    FileObject source;
    if (OpenDataFile(source, name, mode) == 0) {
        return -1;
    }
    const int length = source.GetSize();
    if (image == nullptr) {
        image = new MemoryBlock;
    }
    image->Free();
    if (length < 0 || image->Allocate(length, 2) == 0) {
        CloseFile(source.handle);
        return -1;
    }
    if (read != 0) {
        int done = 0;
        // A piece shorter than ImageChunkSize ends the loop. A file of 70000 bytes is read as
        // 32768, 32768 and 4464; one of 65536 takes two full pieces, then a third pass that wants
        // 0.
        for (;;) {
            const int want = std::min(ImageChunkSize, length - done);
            const int got = want > 0 ? ReadFileBytes(source.handle, BlockPointer(*image, done), want) : 0;
            done += got;
            if (got < ImageChunkSize) {
                break;
            }
        }
        // A file that could not be read whole is not taken as its image.
        if (done != length) {
            image->Free();
            CloseFile(source.handle);
            return -1;
        }
    }
    CloseFile(source.handle);
    imageSize = length;
    return length;
}

void CachedFile::Close() {
    if (inMemory == 0) CloseKeptHandle();
}

void CachedFile::ReleaseImage() {
    if (image != nullptr) {
        image->Free();
        delete image;
        image = nullptr;
    }
    inMemory = 0;
}

void CachedFile::Destroy() {
    ReleaseImage();
}

int CachedFile::Seek(int distance, int method) {
    if (inMemory == 0) {
        return SeekFile(file.handle, distance, method);
    }
    const int64_t size = imageSize;
    switch (method) {
        case SeekFromStart:
            position = distance;
            break;
        case SeekFromCurrent:
            // Added in 64 bits, so that a large distance cannot overflow before it is clamped to
            // the image.
            position = static_cast<int32_t>(std::clamp<int64_t>(int64_t{position} + distance, 0, size));
            break;
        case SeekFromEnd:
            // The distance counts backwards from the end: 100 in an image of 1000 bytes gives 900.
            // A negative one counts as 0.
            position = static_cast<int32_t>(size - std::min<int64_t>(std::max(distance, 0), size));
            break;
        default:
            break;
    }
    return position;
}

// A kept handle is only checked, and opened stays false so that CloseAfterAccess leaves it open
// for later calls.
bool CachedFile::OpenForAccess(bool& opened) {
    opened = false;
    if (keepOpen != 0) {
        return file.handle != -1;
    }
    if (OpenDataFile(file, name, mode) == 0) {
        return false;
    }
    opened = true;
    return true;
}

void CachedFile::CloseAfterAccess(bool opened) {
    if (opened) {
        CloseFile(file.handle);
        file.handle = -1;
    }
}

// Moves n bytes between the buffer and the file at offset: the image when
// in memory, else the disk, opened around the transfer when not kept open.
int CachedFile::TransferAt(uint32_t offset, void* buffer, int n, bool write) {
    if (inMemory != 0) {
        const int count = write ? image->Write(offset, buffer, n) : image->Read(offset, buffer, n);
        // The position follows the transfer, so a Read after a ReadAt goes on where that ended: 20
        // bytes moved at offset 100 leave it at 120.
        position = static_cast<int32_t>(offset + static_cast<uint32_t>(count));
        return count;
    }
    bool opened;
    if (!OpenForAccess(opened)) {
        return 0;
    }
    int count = 0;
    // Bytes are moved only when the seek landed exactly on the offset; otherwise the count stays
    // 0.
    if (SeekFile(file.handle, static_cast<int>(offset), SeekFromStart) == static_cast<int>(offset)) {
        if (write) {
            count = WriteFileBytes(file.handle, buffer, n);
            FlushFileWrites();
        } else {
            count = ReadFileBytes(file.handle, buffer, n);
        }
    }
    CloseAfterAccess(opened);
    return count;
}

int CachedFile::ReadAt(uint32_t offset, void* buffer, int n) {
    return TransferAt(offset, buffer, n, false);
}

int CachedFile::WriteAt(uint32_t offset, const void* buffer, int n) {
    return TransferAt(offset, const_cast<void*>(buffer), n, true);
}

int CachedFile::Read(void* buffer, int n) {
    if (inMemory != 0) {
        return ReadAt(static_cast<uint32_t>(position), buffer, n);
    }
    return ReadFileBytes(file.handle, buffer, n);
}

int CachedFile::Write(const void* buffer, int n) {
    if (inMemory != 0) {
        return WriteAt(static_cast<uint32_t>(position), buffer, n);
    }
    const int count = WriteFileBytes(file.handle, buffer, n);
    FlushFileWrites();
    return count;
}

int CachedFile::GetSize() {
    if (inMemory != 0) {
        return imageSize;
    }
    bool opened;
    if (!OpenForAccess(opened)) {
        return -1;
    }
    const int size = file.GetSize();
    CloseAfterAccess(opened);
    return size;
}
