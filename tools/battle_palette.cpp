/*
 * Joins a season's eight colours and the eight base colours into one table for the previews.
 */
#include "tools/battle_palette.h"

#include <cstdint>

#include "battle/battle_colours.h"

namespace {

// The stored bytes run blue, red, green; times 16, a component of 15 becomes 240.
PreviewColour Widen(const uint8_t brg[3]) {
    return {static_cast<uint8_t>(brg[1] * 16), static_cast<uint8_t>(brg[2] * 16), static_cast<uint8_t>(brg[0] * 16)};
}

}  // namespace

std::array<PreviewColour, 16> BattlePreviewColours(int set) {
    std::array<PreviewColour, 16> colours{};
    for (int i = 0; i < 8; ++i) colours[static_cast<size_t>(i)] = Widen(BattlePaletteSets[set][i]);
    // The base colours are the row after the last set.
    for (int i = 0; i < 8; ++i) colours[static_cast<size_t>(8 + i)] = Widen(BattlePaletteSets[kBattleColourSetCount][i]);
    return colours;
}
