#pragma once
// UILevelProgressBarElement: one marker of the level progress bar, with a look for a passed, the
// active and a closed level. SetState switches looks at once; SetStateWithAnimation fades the old look
// out and pops the new one in (the passed look 0.6 s after the call, the active look 3 s after it, so
// they land during and at the end of the camera's flight to the next level). A component on the
// marker's node, owned by that node.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/screens/LevelProgressBarElementState.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Halvex::FrameworkUI {
class UIFieldReader;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UILevelProgressBarElement : public Engine::Component {
public:
    static constexpr float kPassedDelay = 0.6f;
    static constexpr float kActiveDelay = 3.0f;

    static void BindFields(UILevelProgressBarElement& self, UIFieldReader& field);

    void SetState(LevelProgressBarElementState state);
    void SetStateWithAnimation(LevelProgressBarElementState state);
    LevelProgressBarElementState State() const { return _state; }

private:
    // The new look fades in and pops while the old one fades out and switches off.
    void Animate(float delay, Engine::UI::RectTransform& from, Engine::UI::CanvasGroup& fromGroup,
                 Engine::UI::RectTransform& to, Engine::UI::CanvasGroup& toGroup);

    Engine::Ref<Engine::UI::RectTransform> _passedState;
    Engine::Ref<Engine::UI::RectTransform> _activeState;
    Engine::Ref<Engine::UI::RectTransform> _closedState;
    Engine::Ref<Engine::UI::CanvasGroup> _passedStateCanvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> _activeStateCanvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> _closedStateCanvasGroup;
    LevelProgressBarElementState _state = LevelProgressBarElementState::Closed;
    Engine::SequenceHandle _animation;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
