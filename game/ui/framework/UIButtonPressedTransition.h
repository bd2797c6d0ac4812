#pragma once
// UIButtonPressedTransition: pressing moves the button's face (`forward`) down by `offset` onto its
// lip; releasing moves it back to where it stood when initialised. A component on the button's
// node, owned by that node.

#include <glm/glm.hpp>

#include "game/ui/framework/UIButtonTransition.h"

namespace Engine::UI {
class RectTransform;
}

namespace Halvex::FrameworkUI {

class UIButtonPressedTransition : public UIButtonTransition {
public:
    static void BindFields(UIButtonPressedTransition& self, UIFieldReader& field);

    void Initialize(UIButton& button) override;
    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;

private:
    void MoveTo(glm::vec2 position);

    Engine::Ref<Engine::UI::RectTransform> _forward;
    glm::vec2 _offset{0, 10};
    float _duration = 0.08f;
    glm::vec2 _anchoredPositionDefault{0};
};

}  // namespace Halvex::FrameworkUI
