/*
 * Lays a colour ramp over the base palette and finds the entry for a place along it. Both
 * directions use the same bounds and the same test for dialog entries, so a lookup returns an
 * entry that holds a ramp colour.
 */
#include "media/unification_palette.h"

#include <algorithm>

#include "media/base_palette.h"

namespace {

constexpr int kFirstRamp = 32, kLastRamp = 245;
constexpr int kButtonEntries[2] = {135, 136};

bool IsDialogEntry(int i) { return i < kFirstRamp || i > kLastRamp || i == kButtonEntries[0] || i == kButtonEntries[1]; }

// Deep blue at 0, crimson at 0.5, gold at 1: (blue, red, green).
void RampColour(float t, uint8_t* out) {
    // Rounds t to a step 0..254. Step 128 gives red 255, green 64, blue 0; step 254 gives green
    // 253, blue 31.
    const int i = static_cast<int>(t * 254.0f + 0.5f);
    const int red = i < 128 ? i * 2 : 255;
    const int green = i < 128 ? i / 2 : 64 + (i - 128) * 3 / 2;
    const int blue = i < 64 ? 96 + i : i < 128 ? 160 - (i - 64) * 2 : (i - 128) / 4;
    out[0] = static_cast<uint8_t>(blue);
    out[1] = static_cast<uint8_t>(red);
    out[2] = static_cast<uint8_t>(std::min(green, 255));
}

}  // namespace

std::array<uint8_t, kUnificationColours * 3> UnificationPalette() {
    std::array<uint8_t, kUnificationColours * 3> palette = BasePalette256;
    const int steps = kLastRamp - kFirstRamp;
    for (int i = kFirstRamp; i <= kLastRamp; ++i) {
        // Skipped entries still count as steps, so the ramp does not shift behind the buttons.
        if (!IsDialogEntry(i))
            RampColour(static_cast<float>(i - kFirstRamp) / static_cast<float>(steps), &palette[static_cast<size_t>(3 * i)]);
    }
    return palette;
}

int UnificationEntry(float t) {
    const int steps = kLastRamp - kFirstRamp;
    // The 0.5 rounds to the nearest entry; a place that lands on 135 moves past 136 to 137.
    int entry = kFirstRamp + static_cast<int>(std::clamp(t, 0.0f, 1.0f) * static_cast<float>(steps) + 0.5f);
    // The buttons' entries keep their colours; their neighbour stands in.
    while (IsDialogEntry(entry)) ++entry;
    return std::min(entry, kLastRamp);
}
