// Builds a compressed archive: the header, the literal table ordered by the
// bytes' frequency over all entries, the directory and one bit stream per
// entry, in the order they were added.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CompressedArchiveWriter {
public:
    // The header's first four bytes; the next four hold the entry count
    // (big-endian, like the directory). The game itself reads neither.
    static constexpr char Magic[4] = {'O', 'S', 'K', 'Z'};

    void AddEntry(std::span<const uint8_t> data);
    size_t EntryCount() const { return entries_.size(); }
    // The whole file; empty when an entry or the file would pass the 32-bit
    // sizes and offsets of the directory.
    std::vector<uint8_t> Build() const;

private:
    std::vector<std::vector<uint8_t>> entries_;
};
