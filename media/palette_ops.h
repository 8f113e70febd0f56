// The palette as the game changes it: set at once, blanked, or faded in 16
// steps of a sixtieth of a second, in the form that suits the display (16
// entries on the 400-line display, 255 with 8-bit components on the others).
//
//   SetPaletteRange, FadePaletteRange, SetBasePalette, SetBlackPalette,
//   FadeInPalette, FadeToBlack, ClearWholeScreen, ApplySeasonPalette,
//   SetSeasonPaletteHook, kFadeSteps
#pragma once

#include <cstdint>

constexpr int kFadeSteps = 16;

// Sets the entries at once (blue, red, green triplets in the current depth).
void SetPaletteRange(int first, int count, const uint8_t* triplets);
// Fades the entries from their colours to the targets in 16 steps.
void FadePaletteRange(int first, int count, const uint8_t* target);
void SetBasePalette();
void SetBlackPalette();
// Fades to the target: 16 entries when 'small', else 255 with 8-bit
// components.
void FadeInPalette(const uint8_t* target, bool small);
// Fades every entry (16 or 255 by display) to black: the common transition.
void FadeToBlack();
void ClearWholeScreen();
// The strategic map's fade to the current season's palette; the map
// registers it, and without it nothing happens.
void ApplySeasonPalette();
void SetSeasonPaletteHook(void (*fadeToSeasonPalette)());
