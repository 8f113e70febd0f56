// A data file of compressed entries with a literal table (layout in
// media/compressed_format.h): the message file, the event stills and the
// battle maps and graphics. Entries are decoded through the one decoder
// state of media/archive_decoder.h.
#pragma once

#include <cstdint>
#include <span>

#include "media/cached_file.h"

class CompressedArchive : public CachedFile {
public:
    // CachedFile::Open with the mode word | 4.
    int Open(const char* name, int modeWord);
    // Decodes entry i into the buffer; the decoded size. 0, with the buffer
    // holding at most what was decoded before the fault, when the entry is
    // not in the directory, its numbers point outside the file, it does not
    // fit in the buffer, or its stream is damaged or ends early.
    uint32_t ReadEntry(uint32_t i, std::span<uint8_t> buffer);
    // The decoded size of entry i as the directory gives it, so that the
    // caller can size the buffer; 0 when the entry is not in the directory.
    uint32_t EntrySize(uint32_t i);

private:
    // The stream offset and decoded size of entry i, checked against the
    // directory that fits in the file.
    bool FindEntry(uint32_t i, uint32_t& offset, uint32_t& size);
};

// The stream offset and decoded size of a 12-byte directory row.
void ParseArchiveDirEntry(const uint8_t* row, uint32_t& offset, uint32_t& size);
