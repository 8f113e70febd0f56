/*
 * Compresses bytes into a bit stream of literals and copies of earlier data. BuildLiteralTable
 * ranks byte values by frequency over a group of inputs, and EncodeArchiveStream uses that ranking
 * to give common bytes short codes. The encoder walks the input once, finds earlier occurrences
 * through hash chains, and weighs each copy by the bits it saves over literals. The stream holds
 * neither the table nor its own length, so a reader needs the same table and must learn the size
 * elsewhere.
 */
#include "tools/archive_encoder.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "media/compressed_format.h"

namespace {

// Appends bits most significant first.
class BitWriter {
public:
    // Keeps a reference, so the vector must outlive the writer. Up to seven bits wait in byte_
    // until Finish is called.
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}

    void PutBits(uint64_t value, int n) {
        for (int i = n - 1; i >= 0; --i) {
            byte_ = static_cast<uint8_t>((byte_ << 1) | ((value >> i) & 1));
            if (++count_ == 8) {
                out_.push_back(byte_);
                byte_ = 0;
                count_ = 0;
            }
        }
    }

    // Writes k - 1 ones and a zero, then the offset from base in k bits. With k = 2 the base is 2,
    // so 5 goes out as 10 followed by 11.
    void PutNumber(uint64_t value) {
        const int k = ArchiveNumberPrefix(value);
        const uint64_t base = (uint64_t{1} << k) - 2;
        PutBits(base, k);
        PutBits(value - base, k);
    }

    // Pads the last byte with zero bits on the right; adds nothing when the bits end on a byte
    // boundary.
    void Finish() {
        if (count_ > 0) {
            out_.push_back(static_cast<uint8_t>(byte_ << (8 - count_)));
            byte_ = 0;
            count_ = 0;
        }
    }

private:
    std::vector<uint8_t>& out_;
    uint8_t byte_ = 0;
    int count_ = 0;
};

// Must agree with PutNumber, as the choice between literal and copy rests on this cost.
int NumberBits(uint64_t value) {
    return 2 * ArchiveNumberPrefix(value);
}

// Hash chains over three-byte prefixes: each position links to the previous
// position with the same hash, so candidates are visited nearest first. The
// table grows with the input (about one bucket a byte, up to 2^22), so that
// chains hold few false candidates even in noise.
constexpr int MaxChainSteps = 96;
// A copy this long ends the chain search and skips the lookahead, which bounds the work on long
// repeats.
constexpr size_t GoodEnoughLength = 1024;

// 100000 bytes have bit width 17 and get 131072 buckets; an empty input still gets 1024.
int HashBitsFor(size_t n) {
    return std::clamp(static_cast<int>(std::bit_width(n)), 10, 22);
}

// Reads three bytes, so the caller must check that they exist. The top bits of the product are the
// best mixed, hence the shift.
uint32_t HashAt(const uint8_t* p, int hashBits) {
    const uint32_t v = uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
    return (v * 2654435761u) >> (32 - hashBits);
}

struct Match {
    size_t distance = 0;
    size_t length = 0;
    int64_t saving = 0;  // bits saved against sending the bytes as literals
};

}  // namespace

LiteralTable BuildLiteralTable(std::span<const std::span<const uint8_t>> inputs) {
    std::array<uint64_t, 256> counts{};
    for (const auto& input : inputs) {
        for (const uint8_t b : input) {
            ++counts[b];
        }
    }
    LiteralTable table;
    std::iota(table.begin(), table.end(), 0);
    // The stable sort keeps equally frequent bytes in value order, so the same inputs give the
    // same table.
    std::stable_sort(table.begin(), table.end(), [&](uint8_t a, uint8_t b) { return counts[a] > counts[b]; });
    return table;
}

std::vector<uint8_t> EncodeArchiveStream(const LiteralTable& table, std::span<const uint8_t> input) {
    std::array<uint8_t, 256> codeOf{};
    for (int v = 0; v < 256; ++v) {
        // Inverts the table, which must hold each byte value once for the codes to be unique.
        codeOf[table[v]] = static_cast<uint8_t>(v);
    }
    const size_t n = input.size();
    // literalBits[i]: the cost of sending bytes 0..i-1 as literals.
    std::vector<int64_t> literalBits(n + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        literalBits[i + 1] = literalBits[i] + NumberBits(codeOf[input[i]]);
    }

    const int hashBits = HashBitsFor(n);
    std::vector<int32_t> head(size_t{1} << hashBits, -1);
    std::vector<int32_t> previous(n, -1);
    // Call once per position, in rising order. Positions are kept as int32_t, with -1 ending a
    // chain.
    auto insert = [&](size_t pos) {
        if (pos + ArchiveMinCopyLength <= n) {
            const uint32_t h = HashAt(&input[pos], hashBits);
            previous[pos] = head[h];
            head[h] = static_cast<int32_t>(pos);
        }
    };
    auto findMatch = [&](size_t pos) {
        Match best;
        if (pos + ArchiveMinCopyLength > n) {
            return best;
        }
        int32_t candidate = head[HashAt(&input[pos], hashBits)];
        for (int step = 0; candidate >= 0 && step < MaxChainSteps; ++step, candidate = previous[candidate]) {
            const size_t from = static_cast<size_t>(candidate);
            size_t length = 0;
            // The source may run past pos into the bytes being matched, so a copy can be longer
            // than its distance, as in a run of one byte.
            while (pos + length < n && input[from + length] == input[pos + length]) {
                ++length;
            }
            if (length < ArchiveMinCopyLength) {
                continue;
            }
            const size_t distance = pos - from;
            // Prefix sums give the literal cost of the whole span in one subtraction.
            const int64_t saving = (literalBits[pos + length] - literalBits[pos]) -
                                   (NumberBits(256 + uint64_t{distance}) + NumberBits(length - ArchiveMinCopyLength));
            // Starting from 0 with a strict comparison, this refuses copies that save nothing, and
            // on a tie keeps the nearer one.
            if (saving > best.saving) {
                best = Match{distance, length, saving};
            }
            if (length >= GoodEnoughLength) {
                break;
            }
        }
        return best;
    };

    std::vector<uint8_t> out;
    out.reserve(n / 2 + 16);
    BitWriter bits(out);
    size_t pos = 0;
    while (pos < n) {
        Match match = findMatch(pos);
        // One step of lookahead: a better copy starting at the next byte wins
        // over this one plus a literal.
        if (match.length > 0 && match.length < GoodEnoughLength) {
            // Entered before the lookahead so that the next position can copy from this one.
            insert(pos);
            const Match next = findMatch(pos + 1);
            const int64_t literalCost = NumberBits(codeOf[input[pos]]);
            // If this copy saves 20 bits and the literal costs 6, the next copy must save at least
            // 27 to win.
            if (next.saving - literalCost > match.saving) {
                bits.PutNumber(codeOf[input[pos]]);
                ++pos;
                continue;
            }
            // Starts at 1 because pos is already in its chain; a second insert would link it to
            // itself.
            for (size_t i = 1; i < match.length; ++i) {
                insert(pos + i);
            }
        } else if (match.length > 0) {
            for (size_t i = 0; i < match.length; ++i) {
                insert(pos + i);
            }
        }
        if (match.length > 0) {
            // Numbers below 256 are literal codes, so adding 256 to the distance marks a copy. The
            // length is sent less the minimum, making the shortest copy 0.
            bits.PutNumber(256 + uint64_t{match.distance});
            bits.PutNumber(match.length - ArchiveMinCopyLength);
            pos += match.length;
        } else {
            insert(pos);
            bits.PutNumber(codeOf[input[pos]]);
            ++pos;
        }
    }
    bits.Finish();
    return out;
}
