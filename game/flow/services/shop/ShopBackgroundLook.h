#pragma once
// ShopBackgroundLook: how the renderer draws one shop background behind the building: a vertical
// gradient from the top colour to the bottom colour, with an optional pattern drawn over it in its
// own colour. Plain values held by the background's ShopElement; the ShopSettings owns them.

#include <glm/vec3.hpp>

#include <optional>
#include <string_view>

namespace Halvex::Core {

// The patterns the renderer knows how to draw over the gradient.
enum class BackgroundPattern { None, Dots, Stripes, Clouds, Hills, Stars, Waves };

const char* ToString(BackgroundPattern pattern);
std::optional<BackgroundPattern> BackgroundPatternFromName(std::string_view name);

struct ShopBackgroundLook {
    glm::vec3 Top{1.0f};     // colour at the top of the screen, 0 … 1 per channel
    glm::vec3 Bottom{1.0f};  // colour at the bottom
    BackgroundPattern Pattern = BackgroundPattern::None;
    glm::vec3 PatternColour{1.0f};  // unused without a pattern

    friend bool operator==(const ShopBackgroundLook&, const ShopBackgroundLook&) = default;
};

}  // namespace Halvex::Core
