#pragma once
// Eases: pure functions of t in [0, 1], every Penner ease by its usual name. The default is OutQuad.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The eased value of t (t is clamped to [0, 1]; the ends map to 0 and 1).
float Evaluate(Ease ease, float t);
const char* ToString(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace Engine
