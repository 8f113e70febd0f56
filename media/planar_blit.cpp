/*
 * Clips a rectangle against a buffer once, then moves the surviving part row by row. The public
 * functions share ClipGroups, which turns pixel positions into start groups, start rows and counts
 * for both sides; a null pointer or an empty result writes nothing. A four-plane group is 4
 * adjacent bytes, one per plane, and a one-bit group is a single byte, hence the different
 * pitches.
 */
#include "media/planar_blit.h"

#include <algorithm>
#include <cstring>

namespace {

// The part of a w x h picture at x, y that falls inside a bufferW x
// bufferH buffer, in groups and rows.
struct GroupClip {
    int bufferGroup = 0, pictureGroup = 0, groups = 0;
    int bufferRow = 0, pictureRow = 0, rows = 0;
};

// When this returns false, c may be only partly filled and must not be used.
bool ClipGroups(int bufferW, int bufferH, int x, int y, int w, int h, GroupClip& c) {
    if (w <= 0 || h <= 0 || x >= bufferW || y >= bufferH || x + w - 8 < 0 || y + h - 1 < 0)
        return false;
    c.bufferGroup = x < 0 ? 0 : x / 8;
    // With x = -12 and w = 32 in a wide buffer, picture group 1 lands on buffer group 0; the end
    // is 20 / 8 = 2, so min(2 - 0, 4 - 1) leaves 2 groups.
    c.pictureGroup = x < 0 ? -x / 8 : 0;
    const int lastGroup = std::min(x + w, bufferW) / 8;
    // Never more groups than the picture has left past those skipped.
    c.groups = std::min(lastGroup - c.bufferGroup, w / 8 - c.pictureGroup);
    c.bufferRow = std::max(y, 0);
    c.pictureRow = y < 0 ? -y : 0;
    c.rows = std::min(y + h, bufferH) - c.bufferRow;
    return c.groups > 0 && c.rows > 0;
}

uint8_t Opaque(const uint8_t* group) { return static_cast<uint8_t>(group[0] | group[1] | group[2] | group[3]); }

}  // namespace

void BlitPlanarClipped(uint8_t* dst, int dstW, int dstH, int x, int y, int w, int h, bool transparent,
                       const uint8_t* src) {
    GroupClip c;
    if (dst == nullptr || src == nullptr || !ClipGroups(dstW, dstH, x, y, w, h, c))
        return;
    const int dstPitch = dstW / 2, srcPitch = w / 2;
    for (int r = 0; r < c.rows; ++r) {
        uint8_t* to = dst + (c.bufferRow + r) * dstPitch + c.bufferGroup * 4;
        const uint8_t* from = src + (c.pictureRow + r) * srcPitch + c.pictureGroup * 4;
        if (!transparent) {
            std::memcpy(to, from, static_cast<size_t>(c.groups) * 4);
            continue;
        }
        for (int g = 0; g < c.groups; ++g) {
            // A pixel is opaque when its bit is set in at least one plane. Planes 80, 0, 40, 0
            // (hex) give C0, so keep is 3F: both pixels are cleared in all four planes first, or
            // old bits would mix into the new colour.
            const uint8_t keep = static_cast<uint8_t>(~Opaque(from + g * 4));
            for (int k = 0; k < 4; ++k)
                to[g * 4 + k] = static_cast<uint8_t>((to[g * 4 + k] & keep) | from[g * 4 + k]);
        }
    }
}

void GrabPlanarClipped(const uint8_t* src, int srcW, int srcH, int x, int y, int w, int h, uint8_t* dst) {
    // The clip's buffer side is the source here and its picture side the destination, the reverse
    // of BlitPlanarClipped.
    GroupClip c;
    if (dst == nullptr || src == nullptr || !ClipGroups(srcW, srcH, x, y, w, h, c))
        return;
    const int srcPitch = srcW / 2, dstPitch = w / 2;
    for (int r = 0; r < c.rows; ++r)
        std::memcpy(dst + (c.pictureRow + r) * dstPitch + c.pictureGroup * 4,
                    src + (c.bufferRow + r) * srcPitch + c.bufferGroup * 4, static_cast<size_t>(c.groups) * 4);
}

void BlitMaskClipped(uint8_t* dst, int dstW, int dstH, int x, int y, int w, int h, int mode, const uint8_t* mask) {
    const int kind = mode & 0xF00;
    if (kind != MaskAllPlanes && kind != MaskClear && kind != MaskPaint)
        return;
    GroupClip c;
    if (dst == nullptr || mask == nullptr || !ClipGroups(dstW, dstH, x, y, w, h, c))
        return;
    const int colour = mode & 0xF;
    const int dstPitch = dstW / 2, maskPitch = w / 8;
    for (int r = 0; r < c.rows; ++r) {
        uint8_t* to = dst + (c.bufferRow + r) * dstPitch + c.bufferGroup * 4;
        const uint8_t* bits = mask + (c.pictureRow + r) * maskPitch + c.pictureGroup;
        for (int g = 0; g < c.groups; ++g) {
            const uint8_t m = bits[g];
            for (int k = 0; k < 4; ++k) {
                uint8_t& plane = to[g * 4 + k];
                if (kind == MaskAllPlanes)
                    plane = m;
                else if (kind == MaskClear || !((colour >> k) & 1))
                    plane = static_cast<uint8_t>(plane & ~m);
                else
                    plane = static_cast<uint8_t>(plane | m);
            }
        }
    }
}

void BlitMonoClipped(const uint8_t* src, int srcW, int srcH, int x, int y, int w, int h, uint8_t* dst) {
    GroupClip c;
    if (dst == nullptr || src == nullptr || !ClipGroups(srcW, srcH, x, y, w, h, c))
        return;
    const int srcPitch = srcW / 8, dstPitch = w / 8;
    for (int r = 0; r < c.rows; ++r)
        std::memcpy(dst + (c.pictureRow + r) * dstPitch + c.pictureGroup,
                    src + (c.bufferRow + r) * srcPitch + c.bufferGroup, static_cast<size_t>(c.groups));
}
