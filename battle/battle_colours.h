// The battle's 16 colours: six seasonal sets of the colours 0..7, then the
// fixed colours 8..15, each (blue, red, green) at 4 bits. The battle screen
// fades to them; the tools that paint the battle's pictures preview them.
//
// Declared here:
//   kBattleColourSetCount, BattlePaletteSets
#pragma once

#include <cstdint>

constexpr int kBattleColourSetCount = 6;
// Row 6 holds the fixed colours.
inline constexpr uint8_t BattlePaletteSets[kBattleColourSetCount + 1][8][3] = {
    {{0, 0, 0}, {6, 4, 7}, {1, 6, 5}, {2, 7, 8}, {1, 4, 6}, {6, 0, 2}, {4, 9, 10}, {5, 9, 8}},
    {{0, 0, 0}, {8, 2, 6}, {2, 6, 4}, {2, 6, 8}, {0, 4, 6}, {6, 0, 2}, {2, 9, 9}, {3, 11, 10}},
    {{0, 0, 0}, {5, 5, 6}, {0, 5, 3}, {2, 9, 6}, {0, 4, 3}, {6, 0, 2}, {4, 11, 8}, {4, 9, 6}},
    {{0, 0, 0}, {6, 6, 6}, {4, 6, 5}, {6, 7, 7}, {3, 5, 4}, {6, 0, 2}, {9, 10, 10}, {10, 11, 11}},
    {{0, 0, 0}, {8, 2, 6}, {1, 5, 4}, {2, 5, 8}, {2, 3, 6}, {6, 0, 2}, {1, 7, 10}, {6, 11, 10}},
    {{0, 0, 0}, {6, 5, 6}, {4, 6, 5}, {5, 8, 7}, {3, 4, 5}, {6, 0, 2}, {7, 8, 9}, {9, 10, 10}},
    {{1, 2, 2}, {7, 1, 4}, {0, 11, 3}, {4, 11, 7}, {1, 2, 6}, {9, 6, 8}, {8, 14, 10}, {12, 14, 13}},
};
