/*
 * Pins the generator to exact draws, so that a given seed keeps producing the same course of
 * events. A generator object carries its own seed, while the free functions share one program-wide
 * seed, which a test must set before it can expect a known draw.
 */
#include "baselib/random.h"

#include <gtest/gtest.h>

namespace {

TEST(Random, SequenceFromSeedOne) {
    RandomGenerator generator;
    EXPECT_EQ(generator.GetRandomSeed(), 1u);
    // The seed steps to 1 * 1103515245 + 12345 = 1103527590, and shifting that right by 16 bits
    // gives 16838.
    EXPECT_EQ(generator.NextRandom(), 16838);
    EXPECT_EQ(generator.NextRandom(), 5758);
    EXPECT_EQ(generator.NextRandom(), 10113);
}

TEST(Random, ProgramGeneratorFollowsItsSeed) {
    SetRandomSeed(1);
    EXPECT_EQ(NextRandom(), 16838);
    EXPECT_EQ(GetRandomSeed(), 1u * 1103515245u + 12345u);
    SetRandomSeed(1);
    EXPECT_EQ(RandomBelow(100), 16838 % 100);
    EXPECT_EQ(RandomBelow(1000), 5758 % 1000);
}

TEST(Random, BelowTwoDrawsNothing) {
    for (uint32_t n : {0u, 1u}) {
        RandomGenerator generator;
        generator.SetRandomSeed(12345);
        EXPECT_EQ(generator.RandomBelow(n), 0);
        EXPECT_EQ(generator.GetRandomSeed(), 12345u) << n;
    }
    RandomGenerator generator;
    EXPECT_EQ(generator.RandomBelow(0xFFFFFFFFu), 16838);  // a negative count is a huge one
}

TEST(Random, PercentChance) {
    const struct {
        uint32_t p;
        bool expected;  // the first draw from seed 1 is 16838 % 100 = 38
    } cases[] = {{0, false}, {38, false}, {39, true}, {100, true}, {250, true}};
    for (const auto& c : cases) {
        RandomGenerator generator;
        EXPECT_EQ(generator.PercentChance(c.p), c.expected) << c.p;
        EXPECT_NE(generator.GetRandomSeed(), 1u) << "a draw is made for every p";
    }
}

}  // namespace
