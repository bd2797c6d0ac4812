#include "game/ui/effects/RouletteTextFilling.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace Halvex::FrameworkUI {

namespace {

std::string Show(const std::string& format, float value) {
    return fmt::format(fmt::runtime(format), static_cast<long long>(std::floor(value)));
}

// Contract: nothing changes during the delay; then the start value, then each frame (while the
// elapsed e is below the duration) start + (end - start) * e / duration, then the end value and the
// callback. A duration of 0 shows the start and the end value in the same frame.
Engine::Routine Count(Engine::UI::Text& text, float startValue, float endValue, float duration, float delay,
                      std::function<void()> callback, std::string format) {
    if (delay > 0) co_await Engine::WaitSeconds(delay);
    text.SetText(Show(format, startValue));
    const Engine::Time& time = text.GetWorld().GetTime();
    for (float e = 0; e < duration; e += time.DeltaTime) {
        text.SetText(
            Show(format, startValue + (endValue - startValue) * std::clamp(e / duration, 0.0f, 1.0f)));
        co_await Engine::NextFrame{};
    }
    text.SetText(Show(format, endValue));
    if (callback) callback();
}

}  // namespace

Engine::RoutineHandle RouletteTextFilling(Engine::UI::Text& text, float startValue, float endValue,
                                          float duration, float delay, std::function<void()> callback,
                                          std::string format) {
    try {
        (void)Show(format, startValue);
    } catch (const fmt::format_error& e) {
        Engine::Log::Errorf(
            "RouletteTextFilling on '{}': the format \"{}\" cannot show a number ({}); "
            "write it like \"+{{0}}\"",
            text.GetNode().Name(), format, e.what());
        format = "{0}";
    }
    return text.StartRoutine(
        Count(text, startValue, endValue, duration, delay, std::move(callback), std::move(format)));
}

}  // namespace Halvex::FrameworkUI
