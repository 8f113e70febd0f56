/*
 * Unpacks a bit stream of variable-length numbers, each standing for a table literal or the start
 * of a copy from earlier output. Bytes come from a refill callback, are split into bits, and the
 * bits are assembled into numbers that drive the output loop. All of these steps share one global
 * state, so two decodes cannot be interleaved. The literal table and the reset must both be in
 * place before decoding starts.
 */
#include "media/archive_decoder.h"

#include <algorithm>
#include <cstring>

#include "media/compressed_format.h"

ArchiveDecoderState ArchiveDecoder;

// Zeroing the counts discards unread bytes and leftover bits, so the next read starts with a
// refill. The literal table is not touched and must be filled separately.
void ResetArchiveDecoder(ArchiveRefill refill, void* source, uint8_t* buffer) {
    ArchiveDecoder.refill = refill;
    ArchiveDecoder.source = source;
    ArchiveDecoder.buffer = buffer;
    ArchiveDecoder.readPointer = buffer;
    ArchiveDecoder.bytesLeft = 0;
    ArchiveDecoder.bitByte = 0;
    ArchiveDecoder.bitsLeft = 0;
}

int ReadArchiveByte() {
    ArchiveDecoderState& d = ArchiveDecoder;
    if (d.bytesLeft == 0) {
        if (d.refill == nullptr || d.buffer == nullptr) {
            return -1;
        }
        const int got = d.refill(d.source, d.buffer, ArchiveReadBufferSize);
        if (got <= 0) {
            return -1;
        }
        // The callback's count is capped at the buffer size, so the read pointer cannot run beyond
        // the buffer.
        d.bytesLeft = std::min(got, ArchiveReadBufferSize);
        d.readPointer = d.buffer;
    }
    --d.bytesLeft;
    return *d.readPointer++;
}

int64_t ReadArchiveBits(int n) {
    ArchiveDecoderState& d = ArchiveDecoder;
    int64_t value = 0;
    for (int i = 0; i < n; ++i) {
        if (d.bitsLeft == 0) {
            const int byte = ReadArchiveByte();
            if (byte < 0) {
                return -1;
            }
            d.bitByte = byte;
            d.bitsLeft = 8;
        }
        // Bits are taken from the highest down, and unused ones stay for the next call. A byte
        // 0xA0 yields 1, 0, 1 and then zeros.
        --d.bitsLeft;
        value = (value << 1) | ((d.bitByte >> d.bitsLeft) & 1);
    }
    return value;
}

int64_t ReadArchiveNumber() {
    int k = 1;
    for (;;) {
        const int64_t bit = ReadArchiveBits(1);
        if (bit < 0) {
            return -1;
        }
        if (bit == 0) {
            break;
        }
        if (++k > ArchiveMaxNumberPrefix) {
            return -1;
        }
    }
    const int64_t m = ReadArchiveBits(k);
    if (m < 0) {
        return -1;
    }
    // With k-1 one bits, a zero and k further bits, each width starts where the last ended: k = 1
    // covers 0 to 1, k = 2 covers 2 to 5. The bits 1011 give k = 2, m = 3 and so 4 - 2 + 3 = 5.
    return (int64_t{1} << k) - 2 + m;
}

uint32_t DecodeArchiveStream(uint8_t* buffer, uint32_t n) {
    uint32_t made = 0;
    while (made < n) {
        const int64_t v = ReadArchiveNumber();
        if (v < 0) {
            break;
        }
        if (v < 256) {
            buffer[made++] = ArchiveDecoder.literals[v];
            continue;
        }
        const int64_t lengthCode = ReadArchiveNumber();
        if (lengthCode < 0) {
            break;
        }
        const uint64_t distance = static_cast<uint64_t>(v) - 256;
        // A copy can only reach bytes already written. The value 256 gives distance 0 and ends
        // decoding, while 257 repeats the last byte.
        if (distance == 0 || distance > made) {
            break;
        }
        // The length is cut to the space left, so a long copy fills the buffer exactly.
        const uint64_t length = std::min<uint64_t>(static_cast<uint64_t>(lengthCode) + ArchiveMinCopyLength, n - made);
        // One byte at a time: a copy may overlap the bytes it produces.
        const uint8_t* from = buffer + (made - distance);
        for (uint64_t i = 0; i < length; ++i) {
            buffer[made + i] = from[i];
        }
        made += static_cast<uint32_t>(length);
    }
    return made;
}

namespace {

struct SpanSource {
    std::span<const uint8_t> rest;
};

int RefillFromSpan(void* source, uint8_t* buffer, int n) {
    auto* s = static_cast<SpanSource*>(source);
    const size_t count = std::min<size_t>(static_cast<size_t>(n), s->rest.size());
    if (count > 0) {
        std::memcpy(buffer, s->rest.data(), count);
    }
    // The span shrinks with each call; once it is empty the count is 0, which the byte reader
    // takes as the end of input.
    s->rest = s->rest.subspan(count);
    return static_cast<int>(count);
}

}  // namespace

uint32_t DecodeArchiveSpan(const uint8_t literals[256], std::span<const uint8_t> stream, std::span<uint8_t> out) {
    uint8_t readBuffer[ArchiveReadBufferSize];
    SpanSource source{stream};
    std::memcpy(ArchiveDecoder.literals, literals, sizeof ArchiveDecoder.literals);
    ResetArchiveDecoder(RefillFromSpan, &source, readBuffer);
    const uint32_t made = DecodeArchiveStream(out.data(), static_cast<uint32_t>(out.size()));
    // The global state points at this function's local buffer and source, so those pointers are
    // cleared before they go out of scope. A later read then returns -1 until the next reset.
    ResetArchiveDecoder(nullptr, nullptr, nullptr);
    return made;
}
