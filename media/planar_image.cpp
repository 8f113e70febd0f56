/*
 * Works on pictures stored as 8-pixel groups of kPlanes bytes, and on byte-per-pixel tiles made
 * from them. The overlays treat colour 0 as transparent, and the masked fills replace just the
 * pixels whose mask bit is set. Nothing here clips or checks pointers, so the caller supplies
 * buffers of the full size each routine implies.
 */
#include "media/planar_image.h"

#include <array>
#include <cstring>

namespace {

constexpr std::array<uint8_t, 256> MakeBitReversal() {
    std::array<uint8_t, 256> table{};
    for (int i = 0; i < 256; ++i) {
        int r = 0;
        for (int bit = 0; bit < 8; ++bit)
            if (i & (1 << bit))
                r |= 0x80 >> bit;
        table[static_cast<size_t>(i)] = static_cast<uint8_t>(r);
    }
    return table;
}
// Built at compile time; for example 0x16 maps to 0x68.
constexpr std::array<uint8_t, 256> BitReversal = MakeBitReversal();

// The pixels of a group that are not colour 0.
uint8_t Opaque(const uint8_t* group) { return static_cast<uint8_t>(group[0] | group[1] | group[2] | group[3]); }

void OverlayGroup(const uint8_t* src, uint8_t* dst) {
    const uint8_t keep = static_cast<uint8_t>(~Opaque(src));
    for (int k = 0; k < kPlanes; ++k)
        dst[k] = static_cast<uint8_t>((dst[k] & keep) | src[k]);
}

void FillGroupMasked(const uint8_t* pattern, uint8_t mask, uint8_t* dst) {
    for (int k = 0; k < kPlanes; ++k)
        dst[k] = static_cast<uint8_t>((dst[k] & ~mask) | (pattern[k] & mask));
}

}  // namespace

uint8_t BitReversed(uint8_t b) { return BitReversal[b]; }

void OverlayPlanar(int w, int h, const uint8_t* src, uint8_t* dst) {
    const int groups = w / 8 * h;
    for (int g = 0; g < groups; ++g)
        OverlayGroup(src + kPlanes * g, dst + kPlanes * g);
}

// Groups swap ends and each byte is reversed, while planes keep their order. The two buffers must
// not overlap, since a group written early may still have to be read.
void MirrorPlanar(const uint8_t* src, int w, int h, uint8_t* dst) {
    const int groups = w / 8;
    for (int y = 0; y < h; ++y) {
        const uint8_t* from = src + y * groups * kPlanes;
        uint8_t* to = dst + y * groups * kPlanes;
        for (int g = 0; g < groups; ++g)
            for (int k = 0; k < kPlanes; ++k)
                to[(groups - 1 - g) * kPlanes + k] = BitReversal[from[g * kPlanes + k]];
    }
}

// Takes a 32 x 16 picture and writes one 40 pixels wide, the fifth group catching the pixels
// pushed out on the right. With shift 3 the first 3 pixels of a row become colour 0; a shift of 8
// counts as 0.
void ShiftPlanarRight(int shift, const uint8_t* src, uint8_t* dst) {
    shift &= 7;
    for (int y = 0; y < 16; ++y)
        for (int k = 0; k < kPlanes; ++k) {
            uint64_t bits = 0;
            for (int g = 0; g < 4; ++g)
                bits = bits << 8 | src[y * 16 + g * kPlanes + k];
            bits = (bits << 8) >> shift;  // 40 bits, the picture moved right
            for (int g = 0; g < 5; ++g)
                dst[y * 20 + g * kPlanes + k] = static_cast<uint8_t>(bits >> (8 * (4 - g)));
        }
}

// Even rows use the first 4 pattern bytes and odd rows the last 4.
void FillMaskDithered8x32(const uint8_t pattern[8], const uint8_t mask[32], uint8_t* dst) {
    for (int y = 0; y < 32; ++y)
        FillGroupMasked(pattern + (y & 1) * kPlanes, mask[y], dst + y * kPlanes);
}

void FillMaskDithered16x16(const uint8_t pattern[8], const uint8_t mask[32], uint8_t* dst) {
    for (int y = 0; y < 16; ++y)
        for (int g = 0; g < 2; ++g)
            FillGroupMasked(pattern + (y & 1) * kPlanes, mask[y * 2 + g], dst + (y * 2 + g) * kPlanes);
}

void PlanarColumnToChunky(const uint8_t* groups, uint8_t* dst, bool rightHalf) {
    for (int y = 0; y < 32; ++y) {
        const uint8_t* group = groups + y * kPlanes;
        uint8_t* row = dst + y * 16 + (rightHalf ? 8 : 0);
        for (int i = 0; i < 8; ++i) {
            // Bit 7 is the leftmost pixel. Bits set in planes 0 and 2 make colour 5, stored as 21;
            // colour 0 leaves the byte in dst alone.
            const int bit = 7 - i;
            int colour = 0;
            for (int k = 0; k < kPlanes; ++k)
                colour |= ((group[k] >> bit) & 1) << k;
            if (colour != 0)
                row[i] = static_cast<uint8_t>(colour + 16);
        }
    }
}

// Source values must stay below 240, as the sum is cut to 8 bits and 240 would become 0.
void OverlayPixelsPlus16(int w, int h, const uint8_t* src, uint8_t* dst) {
    const int n = w * h;
    for (int i = 0; i < n; ++i)
        if (src[i] != 0)
            dst[i] = static_cast<uint8_t>(src[i] + 16);
}

// Copies zeros too, unlike the overlays; x and y are in pixels and stride is the width of a dst
// row in bytes.
void PasteTileRows16(int x, int y, int rows, const uint8_t* src, int stride, uint8_t* dst) {
    for (int r = 0; r < rows; ++r)
        std::memcpy(dst + (y + r) * stride + x, src + r * 16, 16);
}
