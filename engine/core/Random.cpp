/*
 * Turns the generator's raw output into uniform integers and floats within the caller's bounds; an
 * empty range returns its minimum without advancing the generator.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace Engine {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends: Range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(_engine);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // uniform_real_distribution is half-open; nextafter makes the maximum reachable.
    std::uniform_real_distribution<float> d(minInclusive, std::nextafter(maxInclusive, INFINITY));
    float v = d(_engine);
    return v > maxInclusive ? maxInclusive : v;
}

}  // namespace Engine
