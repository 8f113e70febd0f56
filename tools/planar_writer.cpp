/*
 * Packs pictures into stored bytes. ToPlanar first has the rows padded with colour 0 to a multiple
 * of 8 and then passes them to PixelsToPlanes, while ToMask packs its bits directly.
 */
#include "tools/planar_writer.h"

#include "baselib/pixels.h"

namespace {

// The picture widened to whole groups, one byte a pixel.
std::vector<uint8_t> GroupAligned(const Picture& picture, int& width) {
    width = (picture.width + 7) / 8 * 8;
    std::vector<uint8_t> pixels(static_cast<size_t>(width * picture.height), 0);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) pixels[static_cast<size_t>(y * width + x)] = picture.At(x, y);
    return pixels;
}

}  // namespace

std::vector<uint8_t> ToPlanar(const Picture& picture, int planes) {
    int width = 0;
    const std::vector<uint8_t> pixels = GroupAligned(picture, width);
    // PlanarSize rounds the width up as GroupAligned does, so the buffer fits the padded rows: 13
    // pixels count as 16 in both.
    std::vector<uint8_t> out(PlanarSize(picture.width, picture.height, planes));
    PixelsToPlanes(width, picture.height, pixels.data(), out.data(), planes);
    return out;
}

bool IsBrightened(const Picture& picture) {
    // One pixel below 8 is enough for false; a picture without pixels gives true.
    for (uint8_t p : picture.pixels)
        if (p < 8) return false;
    return true;
}

std::vector<uint8_t> ToMask(const Picture& picture) {
    const int rowBytes = (picture.width + 7) / 8;
    std::vector<uint8_t> out(static_cast<size_t>(rowBytes * picture.height), 0);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.At(x, y) != 0) out[static_cast<size_t>(y * rowBytes + x / 8)] |= static_cast<uint8_t>(0x80 >> (x & 7));
    return out;
}
