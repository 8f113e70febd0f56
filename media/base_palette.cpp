#include "media/base_palette.h"

#include <cstddef>

namespace {

struct Colour {
    int red, green, blue;
};

// Ink on rice paper: the 16 colours, blue, red, green.
constexpr std::array<uint8_t, 16 * 3> Sixteen = {
    0, 0, 0,    0, 3, 4,    2, 8, 5,    4, 11, 8,   1, 6, 6,    6, 0, 2,    6, 6, 6,    4, 9, 8,
    1, 2, 2,    7, 1, 4,    0, 11, 3,   4, 11, 7,   1, 2, 6,    9, 6, 8,    8, 14, 10,  12, 14, 13,
};

constexpr Colour Paper = {240, 230, 204};

// The ramps of the 8-bit pictures after the 16 colours: a long ramp of ink
// to paper, then each hue from its shadow through itself to a paper tint.
constexpr Colour Hues[] = {
    {196, 52, 32},    // vermilion
    {128, 28, 24},    // lacquer red
    {196, 146, 62},   // ochre
    {224, 188, 96},   // gold
    {62, 146, 110},   // jade
    {44, 98, 58},     // pine
    {44, 60, 128},    // indigo
    {110, 148, 188},  // distant hills
    {118, 80, 50},    // earth
    {108, 62, 108},   // plum
    {226, 184, 148},  // skin, one entry short
};
constexpr int kInkSteps = 64;
constexpr int kHueSteps = 16;
static_assert(16 + kInkSteps + kHueSteps * 11 - 1 == kBasePalette256Count);

constexpr int Mix(int a, int b, int num, int den) { return a + (b - a) * num / den; }

constexpr Colour HueStep(const Colour& c, int i) {
    // Steps 0..9 rise from a fifth of the colour to the colour, 10..15 go
    // towards the paper.
    if (i < 10)
        return {c.red * (2 + 8 * i / 9) / 10, c.green * (2 + 8 * i / 9) / 10, c.blue * (2 + 8 * i / 9) / 10};
    return {Mix(c.red, Paper.red, i - 9, 8), Mix(c.green, Paper.green, i - 9, 8), Mix(c.blue, Paper.blue, i - 9, 8)};
}

constexpr std::array<uint8_t, kBasePalette256Count * 3> MakeBase256() {
    std::array<uint8_t, kBasePalette256Count * 3> p{};
    size_t n = 0;
    auto put = [&](const Colour& c) {
        p[n++] = static_cast<uint8_t>(c.blue);
        p[n++] = static_cast<uint8_t>(c.red);
        p[n++] = static_cast<uint8_t>(c.green);
    };
    for (size_t i = 0; i < Sixteen.size(); ++i)
        p[n++] = static_cast<uint8_t>(Sixteen[i] * 16);
    for (int i = 0; i < kInkSteps; ++i)
        put({Mix(16, Paper.red, i, kInkSteps - 1), Mix(14, Paper.green, i, kInkSteps - 1),
             Mix(12, Paper.blue, i, kInkSteps - 1)});
    for (const Colour& hue : Hues)
        for (int i = 0; i < kHueSteps && n < p.size(); ++i)
            put(HueStep(hue, i));
    return p;
}

}  // namespace

const std::array<uint8_t, 16 * 3> BasePalette16 = Sixteen;
const std::array<uint8_t, kBasePalette256Count * 3> BasePalette256 = MakeBase256();
