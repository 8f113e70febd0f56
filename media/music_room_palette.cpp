#include "media/music_room_palette.h"

#include <algorithm>
#include <cstddef>

#include "media/base_palette.h"

namespace {

// Entry k of the palette for the background byte 16 + k.
constexpr int kPaletteToPixel = 16;
constexpr int kFirstRamp = kMusicRoomFirstRampPixel - kPaletteToPixel;
constexpr int kLastRamp = kMusicRoomLastRampPixel - kPaletteToPixel;

// The room's own first colours: black, bronze, slate, grey (blue, red, green).
constexpr uint8_t kRoomColours[4][3] = {{0, 0, 0}, {48, 96, 80}, {80, 64, 80}, {128, 128, 128}};

struct Stop {
    float at;
    int red, green, blue;
};
// The night over the water: indigo at the top of the sky, slate blue at the
// hills, the grey of the mist and the moon's pale gold.
constexpr Stop kRamp[] = {
    {0.0f, 6, 8, 24}, {0.45f, 40, 70, 110}, {0.75f, 120, 132, 146}, {1.0f, 250, 238, 196},
};

void RampColour(float t, uint8_t* out) {
    size_t i = 1;
    while (i + 1 < std::size(kRamp) && t > kRamp[i].at) ++i;
    const Stop& a = kRamp[i - 1];
    const Stop& b = kRamp[i];
    const float f = std::clamp((t - a.at) / (b.at - a.at), 0.0f, 1.0f);
    auto mix = [f](int x, int y) { return static_cast<uint8_t>(static_cast<float>(x) + (static_cast<float>(y - x)) * f + 0.5f); };
    out[0] = mix(a.blue, b.blue);
    out[1] = mix(a.red, b.red);
    out[2] = mix(a.green, b.green);
}

}  // namespace

std::array<uint8_t, kMusicRoomColours * 3> MusicRoomPalette() {
    std::array<uint8_t, kMusicRoomColours * 3> palette{};
    for (int k = 0; k < 16; ++k) {
        for (int c = 0; c < 3; ++c)
            palette[static_cast<size_t>(3 * k + c)] = k < 4 ? kRoomColours[k][c] : BasePalette256[static_cast<size_t>(3 * k + c)];
    }
    for (int k = 16; k < kMusicRoomColours; ++k) {
        const int entry = std::min(k, kLastRamp);
        RampColour(static_cast<float>(entry - kFirstRamp) / static_cast<float>(kLastRamp - kFirstRamp),
                   &palette[static_cast<size_t>(3 * k)]);
    }
    return palette;
}

uint8_t MusicRoomRampPixel(float t) {
    const float steps = static_cast<float>(kMusicRoomLastRampPixel - kMusicRoomFirstRampPixel);
    return static_cast<uint8_t>(kMusicRoomFirstRampPixel + static_cast<int>(std::clamp(t, 0.0f, 1.0f) * steps + 0.5f));
}
