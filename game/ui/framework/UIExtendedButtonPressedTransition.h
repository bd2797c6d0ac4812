#pragma once
// UIExtendedButtonPressedTransition: the raised button of three layers: pressing lowers the face
// (`_foreground`) by `_foregroundOffset` and the light shadow by `_lightShadowOffset`, and shrinks
// the outline with them (its upper-right edge by the face's offset, its lower-left by the shadow's);
// releasing brings all four values back to where they stood when initialised. A component on the
// button's node, owned by that node.

#include <glm/glm.hpp>

#include "game/ui/framework/UIButtonTransition.h"

namespace Engine::UI {
class RectTransform;
}

namespace Halvex::FrameworkUI {

class UIExtendedButtonPressedTransition : public UIButtonTransition {
public:
    static void BindFields(UIExtendedButtonPressedTransition& self, UIFieldReader& field);

    void Initialize(UIButton& button) override;
    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;

private:
    void Animate(bool pressed);

    Engine::Ref<Engine::UI::RectTransform> _outline;
    Engine::Ref<Engine::UI::RectTransform> _lightShadow;
    Engine::Ref<Engine::UI::RectTransform> _foreground;
    glm::vec2 _foregroundOffset{0, 64};
    glm::vec2 _lightShadowOffset{0, 32};
    float _duration = 0.08f;
    glm::vec2 _outlineOffsetMaxDefault{0};
    glm::vec2 _outlineOffsetMinDefault{0};
    glm::vec2 _lightShadowDefault{0};
    glm::vec2 _foregroundDefault{0};
};

}  // namespace Halvex::FrameworkUI
