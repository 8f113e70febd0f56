#include "media/unification_palette.h"

#include <algorithm>

std::array<uint8_t, kUnificationColours * 3> UnificationPalette() {
    std::array<uint8_t, kUnificationColours * 3> palette{};
    for (int i = 0; i < kUnificationColours; ++i) {
        const int red = i < 128 ? i * 2 : 255;
        const int green = i < 128 ? i / 2 : 64 + (i - 128) * 3 / 2;
        const int blue = i < 64 ? 96 + i : i < 128 ? 160 - (i - 64) * 2 : (i - 128) / 4;
        palette[static_cast<size_t>(3 * i)] = static_cast<uint8_t>(blue);
        palette[static_cast<size_t>(3 * i + 1)] = static_cast<uint8_t>(red);
        palette[static_cast<size_t>(3 * i + 2)] = static_cast<uint8_t>(std::min(green, 255));
    }
    return palette;
}
