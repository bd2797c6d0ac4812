#pragma once
// AdNotice: the short line a screen shows when a rewarded advertisement gave no reward (none was
// ready, or the player closed it before the end), so the player knows why nothing happened and
// carries on with the other buttons. It shows on the screen's notice label for a few seconds of
// real time, then hides. Plain functions; the label and the timer belong to the screen.

#include "engine/time/TimerService.h"

namespace Engine {
class Object;
namespace UI {
class Text;
}
}  // namespace Engine

namespace Halvex::FrameworkUI::HyperCasual {

struct AdNotice {
    static constexpr const char* NotAvailable = "NO VIDEO RIGHT NOW - TRY AGAIN LATER";
    static constexpr const char* NotWatched = "VIDEO NOT FINISHED - NO REWARD";
    static constexpr double ShownSeconds = 2.5;

    // The message for an advertisement that gave no reward: whether one was ready when asked.
    static const char* MessageFor(bool wasAvailable) { return wasAvailable ? NotWatched : NotAvailable; }

    // Shows `message` on `label` (when there is one) and hides it after ShownSeconds; `hide` is the
    // screen's timer, restarted here, and `owner` the screen, whose end cancels it.
    static void Show(Engine::UI::Text* label, const char* message, Engine::TimerHandle& hide,
                     Engine::Object& owner);
    static void Hide(Engine::UI::Text* label, Engine::TimerHandle& hide);
};

}  // namespace Halvex::FrameworkUI::HyperCasual
