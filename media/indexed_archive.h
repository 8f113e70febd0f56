// A data file of entries found through a table of offsets and sizes at its
// head (layout in media/indexed_format.h): the scenario file, the officers
// of later years and the command-animation files.
#pragma once

#include <cstdint>
#include <span>

#include "media/cached_file.h"
#include "media/indexed_format.h"

class IndexedArchive {
public:
    IndexedArchive() = default;
    ~IndexedArchive();
    IndexedArchive(const IndexedArchive&) = delete;
    IndexedArchive& operator=(const IndexedArchive&) = delete;

    // Opens the file (the mode word as CachedFile's; callers use 0) and
    // reads its table. 0 when the file cannot be opened or its table does
    // not fit in it.
    int Open(const char* name, int modeWord);
    // Reads entry i into the buffer; its size. 0, with nothing read, when i
    // is not below the count, the entry lies outside the file or does not
    // fit in the buffer.
    int ReadEntry(uint32_t i, std::span<uint8_t> buffer);
    // Closes the file and frees the table.
    void Close();
    // Releases the file's memory image.
    void Destroy();

    IndexedEntry* table = nullptr;
    CachedFile file;
    uint32_t count = 0;

private:
    void FreeTable();
    uint32_t fileSize_ = 0;
};
