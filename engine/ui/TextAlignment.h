#pragma once
// TextAlignment: where text (or a layout group's children) sits in its rect, nine ways.

#include <cstdint>

namespace Engine::UI {

enum class TextAlignment : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 left, 0.5 centre, 1 right.
inline float HorizontalFraction(TextAlignment a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
// 1 upper, 0.5 middle, 0 lower.
inline float VerticalFraction(TextAlignment a) {
    return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace Engine::UI
