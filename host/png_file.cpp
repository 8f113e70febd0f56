// Frame shots: 8-bit indexed PNG files with the palette of the frame.
#include <png.h>

#include <cstdio>
#include <memory>

#include "host/headless.h"

namespace host::headless {
namespace {

// Saves a frame shot as a palette PNG and reads one back, one palette index a byte in both
// directions. libpng reports an error by jumping back to the setjmp point, where its structures
// are freed and the function gives false. The File is made before that point and closes itself on
// every return.
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

}  // namespace

bool WritePng(const std::string& path, const FrameShot& shot) {
    // The pixels must fill the frame exactly, so 640 x 480 needs 307200 of them. This is tested
    // before the file is opened, because opening with "wb" empties an existing one.
    if (shot.width <= 0 || shot.height <= 0 ||
        shot.pixels.size() != static_cast<size_t>(shot.width) * shot.height || shot.palette.size() != 256)
        return false;
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // One test covers both allocations, since info stays null when png could not be made.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Must stand before the libpng calls below, whose errors jump here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, shot.width, shot.height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color colours[256];
    for (int i = 0; i < 256; ++i) colours[i] = {shot.palette[i].red, shot.palette[i].green, shot.palette[i].blue};
    png_set_PLTE(png, info, colours, 256);
    png_write_info(png, info);
    for (int y = 0; y < shot.height; ++y)
        png_write_row(png, const_cast<png_bytep>(&shot.pixels[static_cast<size_t>(y) * shot.width]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool ReadPng(const std::string& path, FrameShot& shot) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    // Only this format gives rows of exactly width bytes in a single pass, which the reading loop
    // relies on.
    bool ok = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE && png_get_bit_depth(png, info) == 8 &&
              png_get_interlace_type(png, info) == PNG_INTERLACE_NONE;
    png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    // The limit is tested before anything is allocated, and holds the pixels to 4096 x 4096, or
    // 16777216 bytes.
    ok = ok && width > 0 && height > 0 && width <= 4096 && height <= 4096;
    png_colorp colours = nullptr;
    int count = 0;
    ok = ok && png_get_PLTE(png, info, &colours, &count) != 0;
    if (!ok) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // Up to here a refused file leaves shot untouched. An error while reading the rows gives false
    // with shot already resized and perhaps partly filled.
    shot.width = static_cast<int>(width);
    shot.height = static_cast<int>(height);
    shot.palette.assign(256, Rgb{0, 0, 0});
    // A PNG palette may hold fewer than 256 colours; the entries beyond its count stay black.
    for (int i = 0; i < count && i < 256; ++i) shot.palette[i] = {colours[i].red, colours[i].green, colours[i].blue};
    shot.pixels.assign(static_cast<size_t>(width) * height, 0);
    for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, &shot.pixels[static_cast<size_t>(y) * width], nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace host::headless
