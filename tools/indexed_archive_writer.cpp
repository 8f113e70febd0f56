/*
 * Gathers the entries' bytes in one buffer with their sizes beside it, and works out the table of
 * offsets only in Build, which can be called again after more entries.
 */
#include "tools/indexed_archive_writer.h"

#include <limits>

#include "media/indexed_format.h"

bool IndexedArchiveWriter::AddEntry(std::span<const uint8_t> data) {
    if (data.size() > std::numeric_limits<uint16_t>::max() || sizes_.size() >= std::numeric_limits<uint16_t>::max() ||
        data_.size() + data.size() > std::numeric_limits<uint32_t>::max()) {
        return false;
    }
    sizes_.push_back(static_cast<uint16_t>(data.size()));
    data_.insert(data_.end(), data.begin(), data.end());
    return true;
}

std::vector<uint8_t> IndexedArchiveWriter::Build() const {
    const uint32_t count = static_cast<uint32_t>(sizes_.size());
    std::vector<uint8_t> file(IndexedDataStart(count));
    PutLittleEndian16(file.data(), static_cast<uint16_t>(count));
    uint32_t offset = 0;
    for (uint32_t i = 0; i < count; ++i) {
        // Offsets count from the start of the data, not of the file: entries of 5 and 3 bytes get
        // offsets 0 and 5.
        WriteIndexedEntry(&file[IndexedDataStart(i)], IndexedEntry{offset, sizes_[i]});
        offset += sizes_[i];
    }
    file.insert(file.end(), data_.begin(), data_.end());
    return file;
}
