// Layout of an indexed archive, shared by its reader and its writer
// (little-endian):
//
//   0          u16       n, the number of entries
//   2 + 6i     u32, u16  entry i: data offset (from the end of the table), size
//   2 + 6n     ...       the entries' data
#pragma once

#include <cstdint>

struct IndexedEntry {
    uint32_t offset = 0;  // from the end of the table
    uint16_t size = 0;
};

constexpr uint32_t IndexedCountSize = 2;
constexpr uint32_t IndexedEntrySize = 6;
static_assert(IndexedEntrySize == sizeof(uint32_t) + sizeof(uint16_t));

constexpr uint32_t IndexedDataStart(uint32_t count) {
    return IndexedCountSize + IndexedEntrySize * count;
}

constexpr uint16_t GetLittleEndian16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

constexpr uint32_t GetLittleEndian32(const uint8_t* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

constexpr void PutLittleEndian16(uint8_t* p, uint16_t value) {
    p[0] = static_cast<uint8_t>(value);
    p[1] = static_cast<uint8_t>(value >> 8);
}

constexpr void PutLittleEndian32(uint8_t* p, uint32_t value) {
    p[0] = static_cast<uint8_t>(value);
    p[1] = static_cast<uint8_t>(value >> 8);
    p[2] = static_cast<uint8_t>(value >> 16);
    p[3] = static_cast<uint8_t>(value >> 24);
}

constexpr IndexedEntry ReadIndexedEntry(const uint8_t* p) {
    return IndexedEntry{GetLittleEndian32(p), GetLittleEndian16(p + 4)};
}

constexpr void WriteIndexedEntry(uint8_t* p, const IndexedEntry& entry) {
    PutLittleEndian32(p, entry.offset);
    PutLittleEndian16(p + 4, entry.size);
}
