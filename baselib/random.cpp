/*
 * Runs a linear congruential generator and shares one instance behind the free functions, so a
 * draw through one of them moves the sequence on for the others.
 */
#include "baselib/random.h"

namespace {

RandomGenerator programRandom;

}  // namespace

int RandomGenerator::NextRandom() {
    // Relies on unsigned arithmetic wrapping at 32 bits. From seed 1 the new seed is 1103527590
    // and the first number 16838.
    seed_ = seed_ * 1103515245u + 12345u;
    return static_cast<int>((seed_ >> 16) & 0x7FFFu);
}

int RandomGenerator::RandomBelow(uint32_t n) {
    if (n < 2) return 0;
    return static_cast<int>(static_cast<uint32_t>(NextRandom()) % n);
}

bool RandomGenerator::PercentChance(uint32_t p) { return static_cast<uint32_t>(RandomBelow(100)) < p; }

int NextRandom() { return programRandom.NextRandom(); }
int RandomBelow(uint32_t n) { return programRandom.RandomBelow(n); }
bool PercentChance(uint32_t p) { return programRandom.PercentChance(p); }
void SetRandomSeed(uint32_t seed) { programRandom.SetRandomSeed(seed); }
uint32_t GetRandomSeed() { return programRandom.GetRandomSeed(); }
