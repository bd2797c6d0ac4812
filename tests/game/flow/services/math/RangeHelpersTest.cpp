/*
 * Checks that ConvertRange carries a value linearly from one range to another, falling ranges
 * included, and that an empty original range gives the new start.
 */
#include "game/flow/services/math/RangeHelpers.h"

#include <gtest/gtest.h>

namespace {

using Halvex::Tools::Helpers;

TEST(Helpers, ConvertRangeMapsLinearlyWithoutClamping) {
    struct Case {
        float value, originalStart, originalEnd, newStart, newEnd, expected;
    };
    // For 2 in [0, 4] the fraction is 0.5, so [100, 0] gives 100 + 0.5 * (0 - 100) = 50.
    const Case cases[] = {
        {1.5f, 0, 3, 0, 1, 0.5f},  {4, 0, 3, 0, 1, 4.0f / 3.0f},  // beyond the end: beyond the new end
        {-3, 0, 3, 0, 1, -1.0f},                                  // before the start
        {0, 0, 3, 10, 20, 10.0f},  {2, 0, 4, 100, 0, 50.0f},      // a falling new range
        {7.5f, 10, 5, 0, 1, 0.5f},                                // a falling original range
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Helpers::ConvertRange(c.value, c.originalStart, c.originalEnd, c.newStart, c.newEnd),
                        c.expected)
            << c.value << " from [" << c.originalStart << ", " << c.originalEnd << "] to [" << c.newStart
            << ", " << c.newEnd << "]";
    }
}

// A plain division would give 3 / 0 for the value 5 and 0 / 0, not a number, for 2.
TEST(Helpers, ConvertRangeOfAnEmptyRangeGivesTheNewStartNotInfinity) {
    EXPECT_EQ(Helpers::ConvertRange(5, 2, 2, 7, 9), 7.0f);
    EXPECT_EQ(Helpers::ConvertRange(2, 2, 2, 7, 9), 7.0f);
}

}  // namespace
