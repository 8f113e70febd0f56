/*
 * Compresses a picture in two steps: every group of 4 pixels becomes a 16-bit key, then each line
 * is walked from left to right and TokenStream receives either a copy or a literal. The choice is
 * greedy, taking the longest match at the current group without weighing later ones.
 */
#include "tools/runs16_encoder.h"

namespace {

// A token keeps the length as n - 1 in its low 5 bits, so 32 is the longest copy that fits.
constexpr int MaxCopyGroups = 32;

class TokenStream {
public:
    void Literal(uint8_t c, uint8_t a) {
        Flag(false);
        bytes_.push_back(c);
        bytes_.push_back(a);
    }
    void Copy(uint8_t c) {
        Flag(true);
        bytes_.push_back(c);
    }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    // Must run before the token's own bytes are added, so that a new flag byte precedes them.
    // used_ starts at 8 to make the first token open one; bits are filled from the lowest up.
    void Flag(bool copy) {
        if (used_ == 8) {
            flagAt_ = bytes_.size();
            bytes_.push_back(0);
            used_ = 0;
        }
        if (copy) bytes_[flagAt_] |= static_cast<uint8_t>(1u << used_);
        ++used_;
    }
    std::vector<uint8_t> bytes_;
    // An index and not a pointer, because bytes_ may move as it grows.
    size_t flagAt_ = 0;
    int used_ = 8;
};

}  // namespace

std::vector<uint8_t> EncodeRuns16(const Picture& picture) {
    const int groups = (picture.width + 3) / 4;
    // One 16-bit key a group: its four pixels (pixels past the width are 0).
    std::vector<uint16_t> key(static_cast<size_t>(groups * picture.height));
    for (int y = 0; y < picture.height; ++y)
        for (int g = 0; g < groups; ++g) {
            // The leftmost pixel ends in the top 4 bits: pixels 1, 2, 3, 4 give 0x1234.
            uint16_t k = 0;
            for (int i = 0; i < 4; ++i) {
                const int x = g * 4 + i;
                k = static_cast<uint16_t>(k << 4 | (x < picture.width ? picture.At(x, y) & 15 : 0));
            }
            key[static_cast<size_t>(y * groups + g)] = k;
        }
    auto at = [&](int y, int g) { return key[static_cast<size_t>(y * groups + g)]; };
    TokenStream out;
    for (int y = 0; y < picture.height; ++y) {
        for (int g = 0; g < groups;) {
            const int room = groups - g < MaxCopyGroups ? groups - g : MaxCopyGroups;
            int bestLength = 0;
            uint8_t bestToken = 0;
            // Only a strictly longer match replaces the best, so on a tie the smaller d wins, and
            // at equal d the copy from above.
            for (int d = 1; d <= 4; ++d) {
                // From d lines up.
                if (y >= d) {
                    int n = 0;
                    while (n < room && at(y, g + n) == at(y - d, g + n)) ++n;
                    if (n > bestLength) {
                        bestLength = n;
                        // Bit 7 marks a copy from above, bits 5 and 6 hold d - 1: 5 groups from 2
                        // lines up give 0x80 | 0x20 | 4 = 0xA4.
                        bestToken = static_cast<uint8_t>(0x80 | (d - 1) << 5 | (n - 1));
                    }
                }
                // From d groups back on this line (the copy may overlap
                // what it writes).
                if (g >= d) {
                    int n = 0;
                    while (n < room && at(y, g + n) == at(y, g + n - d)) ++n;
                    if (n > bestLength) {
                        bestLength = n;
                        bestToken = static_cast<uint8_t>((d - 1) << 5 | (n - 1));
                    }
                }
            }
            if (bestLength > 0) {
                out.Copy(bestToken);
                g += bestLength;
                continue;
            }
            uint8_t c = 0, a = 0;
            // Each byte holds two planes: c has pixel bits 3 and 2 in its high and low halves, a
            // has bits 1 and 0. Pixels 8, 4, 2, 1 give c = 0x84 and a = 0x21.
            for (int i = 0; i < 4; ++i) {
                const int p = (at(y, g) >> (12 - 4 * i)) & 15;
                c |= static_cast<uint8_t>(((p >> 3) & 1) << (7 - i) | ((p >> 2) & 1) << (3 - i));
                a |= static_cast<uint8_t>(((p >> 1) & 1) << (7 - i) | (p & 1) << (3 - i));
            }
            out.Literal(c, a);
            ++g;
        }
    }
    return out.Take();
}
