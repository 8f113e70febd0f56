// Builds an indexed archive: the entry count, the table of offsets and
// sizes, then the entries' data in the order they were added.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

class IndexedArchiveWriter {
public:
    // False, and nothing added, when the entry passes the table's 16-bit
    // size, the archive already holds 65,535 entries or the data would pass
    // the table's 32-bit offsets.
    bool AddEntry(std::span<const uint8_t> data);
    size_t EntryCount() const { return sizes_.size(); }
    std::vector<uint8_t> Build() const;

private:
    std::vector<uint16_t> sizes_;
    std::vector<uint8_t> data_;
};
