/*
 * Pins the exact numbers that follow a seed, their range and their repeatability; the generator's
 * state is shared, so each test seeds before it draws.
 */
#include <gtest/gtest.h>

#include "platform/Random.h"

namespace korvo {
namespace {

TEST(Random, SequenceAfterSeedOne)
{
    SRand(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int e : expected)
        EXPECT_EQ(Rand(), e);
}

TEST(Random, SameSeedSameSequenceAndRange)
{
    SRand(12345);
    std::vector<int> first;
    for (int i = 0; i < 1000; ++i) {
        first.push_back(Rand());
        EXPECT_GE(first.back(), 0);
        EXPECT_LE(first.back(), kRandMax);
    }
    SRand(12345);
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(Rand(), first[size_t(i)]);
}

// Code that seeds from the clock can be made repeatable in tests.
TEST(Random, FixedTimeSeedReplacesTheClock)
{
    SetFixedTimeSeed(1);
    // A different seed goes first, so that drawing 41, the first number after seed 1, proves that
    // SRandFromTime seeded again.
    SRand(999);
    SRandFromTime();
    EXPECT_EQ(Rand(), 41);
    SetFixedTimeSeed(std::nullopt);
}

} // namespace
} // namespace korvo
