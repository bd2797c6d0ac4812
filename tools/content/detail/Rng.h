#pragma once
// Rng: the generator's random numbers, SplitMix64 with its own bounded draw, so a seed gives the
// same levels with every compiler and standard library. A plain value.

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace Halvex::ContentTool::detail {

class Rng {
public:
    explicit Rng(uint64_t seed) : _state(seed) {}
    // A seed of its own for each name (a recipe), from one base seed.
    static uint64_t Derive(uint64_t seed, std::string_view name) {
        uint64_t h = seed ^ 0x9e3779b97f4a7c15ull;
        for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
        return Rng(h).Next();
    }

    uint64_t Next() {
        uint64_t z = (_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // A whole number in [0, n); n > 0.
    int Below(int n) {
        const auto bound = static_cast<uint64_t>(n);
        const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
        uint64_t x;
        do x = Next();
        while (x >= limit);
        return static_cast<int>(x % bound);
    }
    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[static_cast<size_t>(Below(static_cast<int>(i)))]);
    }
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[static_cast<size_t>(Below(static_cast<int>(items.size())))];
    }

private:
    uint64_t _state;
};

}  // namespace Halvex::ContentTool::detail
