/*
 * Finds an entry's row in the archive's directory, checks it against the file's length and decodes
 * its stream into the caller's buffer. ReadEntry lends the shared decoder a buffer and an
 * ArchiveSource, and the decoder then pulls its bytes through RefillFromArchive. FindEntry does
 * the directory checks for both ReadEntry and EntrySize.
 */
#include "media/compressed_archive.h"

#include <algorithm>

#include "media/archive_decoder.h"
#include "media/compressed_format.h"

namespace {

// The decoder reads the archive through this: the file and where the next
// refill starts.
struct ArchiveSource {
    CachedFile* file;
    uint32_t offset;
};

int RefillFromArchive(void* source, uint8_t* buffer, int n) {
    auto* s = static_cast<ArchiveSource*>(source);
    const int got = s->file->ReadAt(s->offset, buffer, n);
    if (got > 0) {
        // Advances by what was got, not by what was asked, so a short read skips nothing.
        s->offset += static_cast<uint32_t>(got);
    }
    return got;
}

}  // namespace

void ParseArchiveDirEntry(const uint8_t* row, uint32_t& offset, uint32_t& size) {
    size = GetBigEndian32(row + 4);
    offset = GetBigEndian32(row + 8);
}

int CompressedArchive::Open(const char* fileName, int modeWord) {
    return CachedFile::Open(fileName, modeWord | FileOpenIgnoredBit);
}

bool CompressedArchive::FindEntry(uint32_t i, uint32_t& offset, uint32_t& size) {
    // The directory has no count of its own: it runs from its start to the
    // first entry's stream, and no further than the file.
    const int fileSize = GetSize();
    // Compared as signed numbers, so the -1 of a failed GetSize ends here too and the casts to
    // unsigned below are sound.
    if (fileSize < static_cast<int>(ArchiveDirectoryOffset + ArchiveDirRowSize)) {
        return false;
    }
    uint8_t row[ArchiveDirRowSize];
    if (ReadAt(ArchiveDirectoryOffset, row, ArchiveDirRowSize) != static_cast<int>(ArchiveDirRowSize)) {
        return false;
    }
    uint32_t firstOffset, firstSize;
    ParseArchiveDirEntry(row, firstOffset, firstSize);
    const uint32_t end = std::min(firstOffset, static_cast<uint32_t>(fileSize));
    // Without this the unsigned subtraction below would wrap to a huge row count.
    if (end < ArchiveDirectoryOffset) {
        return false;
    }
    // A first stream at 308 gives (308 - 272) / 12 = 3 rows, so entries 0 to 2 exist.
    const uint32_t rows = (end - ArchiveDirectoryOffset) / ArchiveDirRowSize;
    if (i >= rows) {
        return false;
    }
    const uint32_t rowOffset = ArchiveDirectoryOffset + ArchiveDirRowSize * i;
    if (ReadAt(rowOffset, row, ArchiveDirRowSize) != static_cast<int>(ArchiveDirRowSize)) {
        return false;
    }
    ParseArchiveDirEntry(row, offset, size);
    // A stream starts after the directory and inside the file.
    return offset >= ArchiveDirectoryOffset + ArchiveDirRowSize * rows && offset <= static_cast<uint32_t>(fileSize);
}

uint32_t CompressedArchive::EntrySize(uint32_t i) {
    uint32_t offset, size;
    return FindEntry(i, offset, size) ? size : 0;
}

uint32_t CompressedArchive::ReadEntry(uint32_t i, std::span<uint8_t> buffer) {
    uint8_t readBuffer[ArchiveReadBufferSize];
    ArchiveSource source{this, 0};
    ResetArchiveDecoder(RefillFromArchive, &source, readBuffer);
    uint32_t offset, size;
    // The order matters: size is set only once FindEntry has succeeded, and the comparison with
    // the buffer comes after it.
    const bool found = ReadAt(ArchiveLiteralTableOffset, ArchiveDecoder.literals, ArchiveLiteralCount) ==
                           static_cast<int>(ArchiveLiteralCount) &&
                       FindEntry(i, offset, size) && size <= buffer.size();
    uint32_t made = 0;
    if (found) {
        source.offset = offset;
        made = DecodeArchiveStream(buffer.data(), size);
    }
    // The read buffer and the source live in this call's frame, so the decoder must let go of them
    // before the return.
    ResetArchiveDecoder(nullptr, nullptr, nullptr);
    return found && made == size ? size : 0;
}
