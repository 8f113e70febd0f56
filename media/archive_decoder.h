// The decoder of compressed-archive bit streams (layout in
// media/compressed_format.h). There is one decoder state for the whole
// program, so one entry is decoded at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Fills up to n bytes of the buffer from the source; returns the count (0 at
// the end of the source or on failure).
using ArchiveRefill = int (*)(void* source, uint8_t* buffer, int n);

constexpr int ArchiveReadBufferSize = 1024;

struct ArchiveDecoderState {
    uint8_t literals[256] = {};
    ArchiveRefill refill = nullptr;
    void* source = nullptr;
    uint8_t* buffer = nullptr;  // ArchiveReadBufferSize bytes, owned by the decoding call
    const uint8_t* readPointer = nullptr;
    int bytesLeft = 0;
    int bitByte = 0;
    int bitsLeft = 0;
};

extern ArchiveDecoderState ArchiveDecoder;

// Starts a new stream: no buffered bytes, no bits left, bit byte 0.
void ResetArchiveDecoder(ArchiveRefill refill, void* source, uint8_t* buffer);

// The next byte of the source, refilling the read buffer when it is empty;
// -1 when the source has no more.
int ReadArchiveByte();
// n bits (at most 32) as a base-2 number, most significant first; -1 when
// the source ends first.
int64_t ReadArchiveBits(int n);
// One number of the stream; -1 when the source ends first or the number's
// prefix is longer than any valid number has.
int64_t ReadArchiveNumber();
// Decodes n bytes into the buffer. Stops early, and returns the count made
// so far, when the source ends or a copy reaches before the start of the
// output (distance 0 or beyond what is already made). A copy that would pass
// n is cut at n. Returns n on success.
uint32_t DecodeArchiveStream(uint8_t* buffer, uint32_t n);

// Decodes one stream held in memory with the given literal table; the
// output is out.size() bytes. Returns the count made, as DecodeArchiveStream.
uint32_t DecodeArchiveSpan(const uint8_t literals[256], std::span<const uint8_t> stream, std::span<uint8_t> out);
