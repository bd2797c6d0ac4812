#pragma once
// Random: seeded uniform numbers. Integer ranges exclude the maximum, float ranges include it.
// Owned by the World (one per game); tests make their own with a fixed seed.

#include <cstdint>
#include <random>

namespace Engine {

class Random {
public:
    explicit Random(uint64_t seed = 5489u) : _engine(seed) {}

    void Seed(uint64_t seed) { _engine.seed(seed); }

    // An integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

    std::mt19937_64& Engine() { return _engine; }

private:
    std::mt19937_64 _engine;
};

}  // namespace Engine
