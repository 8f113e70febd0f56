/*
 * Turns rows of colour values into plane bytes in two different orders, and writes indexed
 * previews. EncodePlanar mixes the planes group by group, while EncodePlanarStrip finishes one
 * plane before the next. The preview functions take palette entries, not plane bytes.
 */
#include "tools/planar_picture.h"

#include "host/headless.h"
#include "tools/map_palette.h"

std::vector<uint8_t> EncodePlanar(int width, int height, const std::vector<uint8_t>& colours) {
    std::vector<uint8_t> out(static_cast<size_t>(width) * height / 2, 0);
    size_t at = 0;
    for (int y = 0; y < height; ++y) {
        for (int g = 0; g < width / 8; ++g) {
            for (int plane = 0; plane < 4; ++plane) {
                uint8_t b = 0;
                for (int i = 0; i < 8; ++i) {
                    // Plane p takes bit p of each colour: a group whose leftmost pixel is 5 and
                    // whose others are 0 gives the bytes 0x80, 0, 0x80, 0.
                    if (colours[static_cast<size_t>(y) * width + g * 8 + i] & (1 << plane)) b |= 0x80 >> i;
                }
                out[at++] = b;
            }
        }
    }
    return out;
}

std::vector<uint8_t> EncodePlanarStrip(int height, const std::vector<uint8_t>& colours) {
    std::vector<uint8_t> out(static_cast<size_t>(height) * 8, 0);
    for (int plane = 0; plane < 4; ++plane) {
        for (int y = 0; y < height; ++y) {
            for (int half = 0; half < 2; ++half) {
                uint8_t b = 0;
                for (int i = 0; i < 8; ++i) {
                    if (colours[static_cast<size_t>(y) * 16 + half * 8 + i] & (1 << plane)) b |= 0x80 >> i;
                }
                // A plane starts every height * 2 bytes: with height 16, the right half of row 3
                // in plane 1 lands at 32 + 6 + 1 = 39.
                out[static_cast<size_t>(plane) * height * 2 + y * 2 + half] = b;
            }
        }
    }
    return out;
}

std::vector<host::Rgb> SeasonPreviewPalette(int season) {
    std::vector<host::Rgb> palette(256, host::Rgb{0, 0, 0});
    for (int i = 0; i < 256; ++i) {
        const Rgb8 c = i < 16 ? BaseColourRgb(i) : i <= 228 ? SeasonRgb(season, i) : Rgb8{};
        palette[i] = host::Rgb{c.r, c.g, c.b};
    }
    return palette;
}

bool WritePreview(const std::filesystem::path& folder, const std::string& name, int width, int height,
                  const std::vector<uint8_t>& entries, const std::vector<host::Rgb>& palette, std::string& error) {
    std::error_code ec;
    // The error code keeps this call from throwing; only the result of WritePng decides success.
    std::filesystem::create_directories(folder, ec);
    host::headless::FrameShot shot;
    shot.width = width;
    shot.height = height;
    shot.pixels = entries;
    shot.palette = palette;
    if (!host::headless::WritePng((folder / name).string(), shot)) {
        error = "cannot write the preview " + (folder / name).string();
        return false;
    }
    return true;
}
