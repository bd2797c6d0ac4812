/*
 * Keeps the button and the current press tweens for the derived transitions, which start an
 * animation by handing their tweens to Replace.
 */
#include "game/ui/framework/UIButtonTransition.h"

#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI {

void UIButtonTransition::BindFields(UIButtonTransition&, UIFieldReader&) {}

void UIButtonTransition::Initialize(UIButton& button) {
    _button = &button;
}

bool UIButtonTransition::IsAnimating() const {
    for (auto& tween : _animInstance)
        if (tween.IsActive()) return true;
    return false;
}

void UIButtonTransition::Replace(std::vector<Engine::TweenHandle> tweens) {
    // Finished tweens stay in the list until the next Replace, so each handle is checked before it
    // is killed.
    for (auto& tween : _animInstance)
        if (tween.IsActive()) tween.Kill();
    _animInstance = std::move(tweens);
}

UIButton* UIButtonTransition::Button() const {
    return _button.Get();
}

}  // namespace Halvex::FrameworkUI
