#pragma once
// Sprite: what an Image shows, described as data the renderer draws with a distance-field shape
// shader (sharp at every size) or as an icon glyph. A plain value.

#include <cstdint>

#include <glm/glm.hpp>

namespace Engine::UI {

enum class ShapeKind : uint8_t {
    Rect,         // plain filled rectangle (the default)
    RoundedRect,  // CornerRadius, optional border
    Circle,       // the largest circle in the rect (an ellipse when the rect is not square)
    Ring,         // a circle with a hole: Thickness
    Star,         // Points, InnerRatio
    Pill,         // rounded rect with radius half the short side
    Shadow,       // a soft rounded rect: CornerRadius, Softness
    Icon,         // a glyph of the icon font: IconCodePoint, fitted into the rect
};

struct Sprite {
    ShapeKind Shape = ShapeKind::Rect;
    float CornerRadius = 0;  // reference pixels
    float BorderWidth = 0;   // reference pixels, inside the edge; 0: none
    glm::vec4 BorderColor{0, 0, 0, 1};
    float Thickness = 0;      // ring width in reference pixels
    int Points = 5;           // star
    float InnerRatio = 0.5f;  // star: inner radius / outer radius
    float Softness = 0;       // shadow blur in reference pixels
    uint32_t IconCodePoint = 0;

    bool operator==(const Sprite&) const = default;
};

}  // namespace Engine::UI
