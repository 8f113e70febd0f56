// The generators' random numbers: a small generator of 32-bit integers with
// no floating point, so that a seed gives the same pictures on every machine.
#pragma once

#include <cstdint>

class SeededRandom {
public:
    explicit SeededRandom(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
    uint32_t Next() {
        // xorshift32 with the state never 0.
        uint32_t x = state_ ? state_ : 0x6D2B79F5u;
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        state_ = x;
        return x;
    }
    // 0 .. n - 1 (n > 0).
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
    // lo .. hi inclusive.
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
    bool Percent(int p) { return Below(100) < p; }

private:
    uint32_t state_;
};
