/*
 * Reads a file's table of entries into memory once, then serves each entry by number with a single
 * read. Open sets the table and count only when the whole table was read, so after a failed Open
 * the count is 0 and ReadEntry refuses every number.
 */
#include "media/indexed_archive.h"

IndexedArchive::~IndexedArchive() {
    FreeTable();
}

void IndexedArchive::FreeTable() {
    delete[] table;
    table = nullptr;
    count = 0;
}

int IndexedArchive::Open(const char* name, int modeWord) {
    FreeTable();
    if (file.Open(name, modeWord | FileOpenIgnoredBit) == 0) {
        return 0;
    }
    const int size = file.GetSize();
    uint8_t countBytes[IndexedCountSize];
    if (size < 0 || file.ReadAt(0, countBytes, IndexedCountSize) != static_cast<int>(IndexedCountSize)) {
        file.Close();
        return 0;
    }
    const uint32_t n = GetLittleEndian16(countBytes);
    // Ten entries put the data at 2 + 6 x 10 = 62, so such a file needs at least 62 bytes.
    if (IndexedDataStart(n) > static_cast<uint32_t>(size)) {
        file.Close();
        return 0;
    }
    const int tableBytes = static_cast<int>(IndexedEntrySize * n);
    auto* raw = new uint8_t[tableBytes > 0 ? tableBytes : 1];
    const bool complete = file.ReadAt(IndexedCountSize, raw, tableBytes) == tableBytes;
    if (complete) {
        table = new IndexedEntry[n > 0 ? n : 1];
        for (uint32_t i = 0; i < n; ++i) {
            // Rows are unpacked field by field, since an IndexedEntry in memory may be padded
            // beyond the 6 bytes of the file.
            table[i] = ReadIndexedEntry(raw + IndexedEntrySize * i);
        }
        count = n;
        fileSize_ = static_cast<uint32_t>(size);
    }
    delete[] raw;
    if (!complete) {
        file.Close();
        return 0;
    }
    return 1;
}

int IndexedArchive::ReadEntry(uint32_t i, std::span<uint8_t> buffer) {
    if (i >= count) {
        return 0;
    }
    const IndexedEntry& entry = table[i];
    // Summed in 64 bits, so that a huge offset cannot wrap round to a place inside the file.
    const uint64_t start = uint64_t{IndexedDataStart(count)} + entry.offset;
    if (start + entry.size > fileSize_ || entry.size > buffer.size()) {
        return 0;
    }
    return file.ReadAt(static_cast<uint32_t>(start), buffer.data(), entry.size);
}

void IndexedArchive::Close() {
    file.Close();
    FreeTable();
}

void IndexedArchive::Destroy() {
    file.Destroy();
}
