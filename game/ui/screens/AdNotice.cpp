/*
 * Puts a message on a label and arms a timer that hides it again, with the label and timer handle
 * supplied by the caller.
 */
#include "game/ui/screens/AdNotice.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace Halvex::FrameworkUI::HyperCasual {

void AdNotice::Show(Engine::UI::Text* label, const char* message, Engine::TimerHandle& hide,
                    Engine::Object& owner) {
    // Cancelled before anything else: a timer left from a notice shown 2 s ago would hide the new
    // one after only 0.5 s.
    hide.Cancel();
    if (!label) return;
    label->SetText(message);
    label->GetNode().SetActive(true);
    // The callback holds a weak handle, as the label may be gone when the timer fires.
    Engine::Ref<Engine::UI::Text> ref(label);
    // Real time: the notice goes also while the game is paused.
    hide = label->GetWorld().Timers().Register(ShownSeconds,
                                               [ref] {
                                                   if (ref) ref->GetNode().SetActive(false);
                                               },
                                               {false, Engine::TimeKind::Real, &owner, nullptr});
}

void AdNotice::Hide(Engine::UI::Text* label, Engine::TimerHandle& hide) {
    hide.Cancel();
    if (label) label->GetNode().SetActive(false);
}

}  // namespace Halvex::FrameworkUI::HyperCasual
