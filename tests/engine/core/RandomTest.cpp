/*
 * Checks that a seeded generator keeps integer and float draws within their limits, and that two
 * generators with equal seeds stay in step.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace {

TEST(Random, IntegerRangesExcludeTheMaximumAndFloatRangesIncludeIt) {
    Engine::Random random(42);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        int v = random.Range(1, 4);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 4);
        // Without this flag a generator that never reached the minimum would still pass the bounds
        // checks.
        sawMin |= v == 1;
        float f = random.Range(0.0f, 0.5f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 0.5f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_EQ(random.Range(3, 3), 3);  // an empty range gives its minimum
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, TheSameSeedGivesTheSameNumbers) {
    Engine::Random a(7), b(7);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

}  // namespace
