// The program's one random generator.
//
// Declared here:
//   RandomGenerator (NextRandom, RandomBelow, PercentChance, SetRandomSeed,
//   GetRandomSeed), and the free functions of the same names, which draw
//   from the program's generator.
//
// A linear congruential generator with a 32-bit seed, 1 at program start.
// The seed is saved with every game, so the sequence must stay exactly this.
#pragma once

#include <cstdint>

class RandomGenerator {
public:
    // seed = seed * 1103515245 + 12345; returns bits 16 to 30, 0..32767.
    int NextRandom();
    // 0 without a draw when n < 2; else NextRandom() % n.
    int RandomBelow(uint32_t n);
    // RandomBelow(100) < p: 0 never, 100 or more always (a draw is made
    // either way).
    bool PercentChance(uint32_t p);
    void SetRandomSeed(uint32_t seed) { seed_ = seed; }
    uint32_t GetRandomSeed() const { return seed_; }

private:
    uint32_t seed_ = 1;
};

int NextRandom();
int RandomBelow(uint32_t n);
bool PercentChance(uint32_t p);
void SetRandomSeed(uint32_t seed);
uint32_t GetRandomSeed();
