// The month-seeded chance, the month's turn order and the game-flow hooks
// kept with the game-state store.
#include "baselib/random.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/ruler_table.h"
#include "media/music.h"

// The value depends only on month, year, month seed and the sum a + b, so a repeated question gets
// the same answer until one of these changes. The product wraps at 32 bits, one linear
// congruential step scrambles it, and bits 16 to 30 are reduced to 0..n-1.
int MonthSeededValue(int n, int a, int b) {
    if (n < 2) return 0;
    uint32_t v = static_cast<uint32_t>(GetMonth()) * static_cast<uint32_t>(GetYear()) * GetMonthSeed() *
                 (static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
    v = v * 1103515245u + 12345u;
    return static_cast<int>(((v & 0x7FFF0000u) >> 16) % static_cast<uint32_t>(n));
}

// The chance p also enters the seed through p * a. Drawn values are 0..99, so a p of 100 or more
// is certain.
bool MonthSeededChance(int p, int a, int b) {
    if (p == 0) return false;
    return MonthSeededValue(100, p * a, b) < p;
}

void ReseedMonthChance() {
    SetMonthSeed(static_cast<uint32_t>(RandomBelow(0xFFFF)) * 1103515245u + 12345u);
}

void ShuffleTurnOrder() {
    int count = 0;
    for (int ruler = 1; ruler <= kRulerCount; ++ruler) {
        if (GetRulerOfficer(ruler) == 0xFFFF) continue;
        GameState.turnOrder[count++] = static_cast<uint8_t>(ruler);
        int troops = 0;
        // Troops are counted in hundreds over the ruler's cities, and the stored total is capped
        // at 50000.
        for (int city = 1; city <= kCityCount; ++city) {
            if (GetCityRuler(city) == ruler) troops += GetCityTroopsHundreds(city);
        }
        SetRulerTroopTotal(ruler, troops > 50000 ? 50000 : troops);
    }
    // The 255 ends the list after the last living ruler; the exchanges below stay within the first
    // count entries.
    GameState.turnOrder[count] = 255;
    for (int k = 0; k < 100; ++k) {
        int i = RandomBelow(static_cast<uint32_t>(count));
        int j = RandomBelow(static_cast<uint32_t>(count));
        uint8_t entry = GameState.turnOrder[i];
        GameState.turnOrder[i] = GameState.turnOrder[j];
        GameState.turnOrder[j] = entry;
    }
}

void PlaySeasonMusic() { PlaySceneMusic(GetSeason()); }

namespace {
void (*endingSequenceHandler)() = nullptr;
}  // namespace

void SetEndingSequenceHandler(void (*handler)()) { endingSequenceHandler = handler; }

void PlayEndingSequence() {
    if (endingSequenceHandler) endingSequenceHandler();
}
