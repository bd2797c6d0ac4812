/*
 * Maps each Ease to its name and curve function through one constant table, which serves
 * evaluation, naming and parsing alike. Evaluate and ToString index it by the enum's value, while
 * EaseFromName scans it by name. The indexing relies on the rows following the enum's order, which
 * is verified while compiling.
 */
#include "engine/tween/Ease.h"

#include <array>

#include "engine/tween/detail/EaseFunctions.h"

namespace Engine {

namespace {

namespace e = detail::ease;

struct EaseEntry {
    Ease Id;
    const char* Name;
    float (*Function)(float);
};

// In the order of the enum, so an Ease indexes it directly (checked below).
constexpr std::array<EaseEntry, kEaseCount> kEases{{
    {Ease::Linear, "Linear", e::Linear},
    {Ease::InSine, "InSine", e::InSine},
    {Ease::OutSine, "OutSine", e::OutSine},
    {Ease::InOutSine, "InOutSine", e::InOutSine},
    {Ease::InQuad, "InQuad", e::InPow<2>},
    {Ease::OutQuad, "OutQuad", e::OutPow<2>},
    {Ease::InOutQuad, "InOutQuad", e::InOutPow<2>},
    {Ease::InCubic, "InCubic", e::InPow<3>},
    {Ease::OutCubic, "OutCubic", e::OutPow<3>},
    {Ease::InOutCubic, "InOutCubic", e::InOutPow<3>},
    {Ease::InQuart, "InQuart", e::InPow<4>},
    {Ease::OutQuart, "OutQuart", e::OutPow<4>},
    {Ease::InOutQuart, "InOutQuart", e::InOutPow<4>},
    {Ease::InQuint, "InQuint", e::InPow<5>},
    {Ease::OutQuint, "OutQuint", e::OutPow<5>},
    {Ease::InOutQuint, "InOutQuint", e::InOutPow<5>},
    {Ease::InExpo, "InExpo", e::InExpo},
    {Ease::OutExpo, "OutExpo", e::OutExpo},
    {Ease::InOutExpo, "InOutExpo", e::InOutExpo},
    {Ease::InCirc, "InCirc", e::InCirc},
    {Ease::OutCirc, "OutCirc", e::OutCirc},
    {Ease::InOutCirc, "InOutCirc", e::InOutCirc},
    {Ease::InElastic, "InElastic", e::InElastic},
    {Ease::OutElastic, "OutElastic", e::OutElastic},
    {Ease::InOutElastic, "InOutElastic", e::InOutElastic},
    {Ease::InBack, "InBack", e::InBack},
    {Ease::OutBack, "OutBack", e::OutBack},
    {Ease::InOutBack, "InOutBack", e::InOutBack},
    {Ease::InBounce, "InBounce", e::InBounce},
    {Ease::OutBounce, "OutBounce", e::OutBounce},
    {Ease::InOutBounce, "InOutBounce", e::InOutBounce},
}};

// Also catches a row missing at the end: the array fills the gap with a zero Id, which does not
// match its index.
constexpr bool InEnumOrder() {
    for (int i = 0; i < kEaseCount; ++i)
        if (static_cast<int>(kEases[static_cast<size_t>(i)].Id) != i) return false;
    return true;
}
static_assert(InEnumOrder(), "kEases must list the eases in the order of enum Ease");

const EaseEntry* Find(Ease ease) {
    // A negative value becomes a huge unsigned one, so the single upper bound check rejects it as
    // well.
    const auto i = static_cast<size_t>(ease);
    return i < kEases.size() ? &kEases[i] : nullptr;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are pinned here as well: Back and Bounce land within a rounding error of 1, and a
    // tween's final value must be its target exactly.
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    if (t >= 1.0f) return 1.0f;
    const EaseEntry* entry = Find(ease);
    // An Ease outside the table falls back to t itself, giving a straight line; for example 0.25
    // stays 0.25.
    return entry ? entry->Function(t) : t;
}

const char* ToString(Ease ease) {
    const EaseEntry* entry = Find(ease);
    // The returned text is a string literal, so callers need not copy or free it.
    return entry ? entry->Name : "Unknown";
}

// The match is exact and case-sensitive: "OutQuad" is found, but "outquad" and an empty name give
// nullopt. "Unknown" from ToString is not in the table either, so it does not convert back.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (const EaseEntry& entry : kEases)
        if (name == entry.Name) return entry.Id;
    return std::nullopt;
}

}  // namespace Engine
