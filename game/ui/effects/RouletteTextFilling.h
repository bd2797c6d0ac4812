#pragma once
// RouletteTextFilling: the roulette count of a label: after `delay` seconds the label counts from
// startValue to endValue over `duration` seconds, one value per frame, written with `format` ("+{0}"
// gives "+25"; values are floored to whole numbers), ends exactly on endValue and then calls
// `callback`. The count is a routine of the label itself: it stops, callback and all, when the
// label's node goes inactive or dies. Used for coin payouts and the revive move counter.

#include <functional>
#include <string>

#include "engine/routine/Routine.h"

namespace Engine::UI {
class Text;
}

namespace Halvex::FrameworkUI {

// Starts the count on `text` and returns the running routine. A format the formatter refuses is
// reported once in the log and the plain number is shown instead.
Engine::RoutineHandle RouletteTextFilling(Engine::UI::Text& text, float startValue, float endValue,
                                          float duration, float delay = 0,
                                          std::function<void()> callback = nullptr,
                                          std::string format = "{0}");

}  // namespace Halvex::FrameworkUI
