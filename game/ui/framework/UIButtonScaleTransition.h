#pragma once
// UIButtonScaleTransition: pressing shrinks `scaleRectTr` by `scaleOffset`; releasing restores the
// scale it had when initialised. A component on the button's node, owned by that node.

#include <glm/glm.hpp>

#include "game/ui/framework/UIButtonTransition.h"

namespace Engine::UI {
class RectTransform;
}

namespace Halvex::FrameworkUI {

class UIButtonScaleTransition : public UIButtonTransition {
public:
    static void BindFields(UIButtonScaleTransition& self, UIFieldReader& field);

    void Initialize(UIButton& button) override;
    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;

private:
    void ScaleTo(glm::vec3 scale);

    Engine::Ref<Engine::UI::RectTransform> _scaleRectTr;
    glm::vec3 _scaleOffset{-0.06f, -0.06f, -0.06f};
    float _scaleDuration = 0.1f;
    glm::vec3 _scaleDefault{1};
};

}  // namespace Halvex::FrameworkUI
