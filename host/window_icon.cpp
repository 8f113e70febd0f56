/*
 * Builds the window icon's pixels from rows of text, translating each character to a colour
 * through one lookup. Editing the picture means editing the rows; a new letter also needs a case
 * in the lookup.
 */
#include "host/window_icon.h"

namespace host::detail {
namespace {

// One character a pixel. Legend: '.' transparent, 'k' black, 'g' gold,
// 'y' pale gold, 'r' vermilion, 'd' dark red, 'w' ivory.
constexpr const char* IconRows[WindowIconSize] = {
    "................................",
    "..kkkkkkkkkkkkkkkkkkkkkkkkkkkk..",
    ".kyyyyyyyyyyyyyyyyyyyyyyyyyyyyk.",
    ".kyggggggggggggggggggggggggggyk.",
    ".kygkkkkkkkkkkkkkkkkkkkkkkkkgyk.",
    ".kygkrrrrrrrrrrrrrrrrrrrrrrkgyk.",
    ".kygkrrrrrrrrrrrrrrrrrrrrrrkgyk.",
    ".kygkrrwwwwwwwwwwwwwwwwwwrrkgyk.",
    ".kygkrrwwwwwwwwwwwwwwwwwwdrkgyk.",
    ".kygkrrrddddddwwwwdddddddrrkgyk.",
    ".kygkrrrrrrrrrwwwwdrrrrrrrrkgyk.",
    ".kygkrrrrrrrrrwwwwdrrrrrrrrkgyk.",
    ".kygkrrrrrrrrrwwwwdrrrrrrrrkgyk.",
    ".kygkrrrrrrrrrwwwwdrrrrrrrrkgyk.",
    ".kygkrrrrwwwwwwwwwwwwwwrrrrkgyk.",
    ".kygkrrrrwwwwwwwwwwwwwwdrrrkgyk.",
    ".kygkrrrrrdddddwwwwddddddrrkgyk.",
    ".kygkrrrrrrrrrrwwwwdrrrrrrrkgyk.",
    ".kygkrrrrrrrrrrwwwwdrrrrrrrkgyk.",
    ".kygkrrrrrrrrrrwwwwdrrrrrrrkgyk.",
    ".kygkrrrrrrrrrrwwwwdrrrrrrrkgyk.",
    ".kygkrrrrrrrrrrwwwwdrrrrrrrkgyk.",
    ".kygkrrwwwwwwwwwwwwwwwwwwrrkgyk.",
    ".kygkrrwwwwwwwwwwwwwwwwwwdrkgyk.",
    ".kygkrrrdddddddddddddddddrrkgyk.",
    ".kygkrrrrrrrrrrrrrrrrrrrrrrkgyk.",
    ".kygkrrrrrrrrrrrrrrrrrrrrrrkgyk.",
    ".kygkkkkkkkkkkkkkkkkkkkkkkkkgyk.",
    ".kyggggggggggggggggggggggggggyk.",
    ".kyyyyyyyyyyyyyyyyyyyyyyyyyyyyk.",
    "..kkkkkkkkkkkkkkkkkkkkkkkkkkkk..",
    "................................",
};

// The top byte is alpha: the named colours are fully opaque at 0xFF. Any character without a case,
// not just '.', becomes fully transparent, so a mistyped letter shows as a hole.
uint32_t Colour(char c) {
    switch (c) {
    case 'k': return 0xFF000000;
    case 'g': return 0xFFC89B2C;
    case 'y': return 0xFFF0D77A;
    case 'r': return 0xFFC8301E;
    case 'd': return 0xFF7A1810;
    case 'w': return 0xFFF6EEDC;
    default: return 0x00000000;
    }
}

}  // namespace

std::array<uint32_t, WindowIconSize * WindowIconSize> MakeWindowIcon() {
    std::array<uint32_t, WindowIconSize * WindowIconSize> pixels{};
    for (int y = 0; y < WindowIconSize; ++y) {
        // Pixels are stored row by row: the 'k' at x = 1, y = 2 lands at index 2 * 32 + 1 = 65.
        // Each row must hold at least WindowIconSize characters, as the lookup reads that many
        // without checking for the string's end.
        for (int x = 0; x < WindowIconSize; ++x) pixels[y * WindowIconSize + x] = Colour(IconRows[y][x]);
    }
    return pixels;
}

}  // namespace host::detail
