/*
 * Passes palette sets and fades on to the base library, choosing entry count and component depth.
 * The 16-entry forms run at the depth in force, while the 255-entry base palette and fade-in run
 * inside a wrapper that switches the depth around the call. The season fade goes through one
 * registered function pointer.
 */
#include "media/palette_ops.h"

#include "baselib/palette.h"
#include "baselib/screen.h"
#include "media/base_palette.h"
#include "media/display_kind.h"

namespace {

void (*SeasonPaletteHook)() = nullptr;

constexpr uint8_t Black[kBasePalette256Count * 3] = {};

// Runs a palette call with 8-bit components, then puts the depth back to 4.
template <typename Call>
void WithEightBitComponents(Call call) {
    SetPaletteDepth(8);
    call();
    // The depth ends at 4 whatever it was before, so this does not nest inside a longer 8-bit
    // stretch.
    SetPaletteDepth(4);
}

int DisplayEntries() { return IsLowResDisplay() ? 16 : kBasePalette256Count; }

}  // namespace

void SetPaletteRange(int first, int count, const uint8_t* triplets) { SetPaletteColours(first, count, triplets); }

void FadePaletteRange(int first, int count, const uint8_t* target) { FadePalette(first, count, target, kFadeSteps, 1); }

void SetBasePalette() {
    if (IsLowResDisplay()) {
        SetPaletteRange(0, 16, BasePalette16.data());
        return;
    }
    WithEightBitComponents([] { SetPaletteRange(0, kBasePalette256Count, BasePalette256.data()); });
}

// Zero is black at either depth, so no switch is needed.
void SetBlackPalette() { SetPaletteRange(0, DisplayEntries(), Black); }

void FadeInPalette(const uint8_t* target, bool small) {
    if (small) {
        FadePaletteRange(0, 16, target);
        return;
    }
    WithEightBitComponents([target] { FadePaletteRange(0, kBasePalette256Count, target); });
}

void FadeToBlack() { FadePaletteRange(0, DisplayEntries(), Black); }

void ClearWholeScreen() { ClearScreen(); }

void ApplySeasonPalette() {
    if (SeasonPaletteHook != nullptr)
        SeasonPaletteHook();
}

void SetSeasonPaletteHook(void (*fadeToSeasonPalette)()) { SeasonPaletteHook = fadeToSeasonPalette; }
