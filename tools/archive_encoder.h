// The compressor of compressed archives: the literal table and the bit
// stream that media/archive_decoder.h reads back.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

using LiteralTable = std::array<uint8_t, 256>;

// Orders the 256 byte values by how often they occur in the inputs, most
// frequent first (ties by byte value), so the common bytes get the short
// literal codes. table[v] is the byte of literal code v.
LiteralTable BuildLiteralTable(std::span<const std::span<const uint8_t>> inputs);

// Encodes the input as literals and back copies against the table. The
// stream ends on a byte boundary (unused low bits are zero).
std::vector<uint8_t> EncodeArchiveStream(const LiteralTable& table, std::span<const uint8_t> input);
