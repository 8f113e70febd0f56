// Layout of a compressed archive, shared by its reader and its writer.
//
//   0     16 bytes   header (the reader does not look at it)
//   16    256 bytes  literal table: literal code v stands for the byte at 16 + v
//   272   12 bytes   a directory row per entry: bytes 0-3 free, 4-7 decoded
//                    size, 8-11 absolute offset of the entry's bit stream
//   ...              the bit streams
//
// Numbers in the table are big-endian, unlike the rest of the game's files.
// The directory carries no count: our writer puts the streams in entry order
// right after it, so the reader takes the first entry's stream offset as
// the directory's end.
//
// A bit stream is a run of numbers, bits taken most significant first. A
// number starts with k - 1 one bits and a zero bit (together 2^k - 2 read as
// a base-2 number), then k bits of m; its value is 2^k - 2 + m. A value below
// 256 is a literal code; a value 256 + d is followed by a second number L - 3
// and copies L bytes starting d bytes back in the output.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

constexpr uint32_t ArchiveHeaderSize = 16;
constexpr uint32_t ArchiveLiteralTableOffset = 16;
constexpr uint32_t ArchiveLiteralCount = 256;
constexpr uint32_t ArchiveDirectoryOffset = ArchiveLiteralTableOffset + ArchiveLiteralCount;
constexpr uint32_t ArchiveDirRowSize = 12;
constexpr uint32_t ArchiveMinCopyLength = 3;
// The longest prefix a number may have: 2^32 - 2 + m reaches past anything a
// 32-bit size can hold, so a longer prefix marks a damaged stream.
constexpr int ArchiveMaxNumberPrefix = 32;

static_assert(ArchiveDirectoryOffset == 272);

// The smallest k with value < 2^(k+1) - 2: the number then takes 2k bits.
constexpr int ArchiveNumberPrefix(uint64_t value) {
    return static_cast<int>(std::bit_width(value + 2)) - 1;
}

constexpr uint32_t GetBigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

constexpr void PutBigEndian32(uint8_t* p, uint32_t value) {
    p[0] = static_cast<uint8_t>(value >> 24);
    p[1] = static_cast<uint8_t>(value >> 16);
    p[2] = static_cast<uint8_t>(value >> 8);
    p[3] = static_cast<uint8_t>(value);
}

static_assert(ArchiveNumberPrefix(0) == 1 && ArchiveNumberPrefix(1) == 1);
static_assert(ArchiveNumberPrefix(2) == 2 && ArchiveNumberPrefix(5) == 2);
static_assert(ArchiveNumberPrefix(6) == 3 && ArchiveNumberPrefix(13) == 3);
