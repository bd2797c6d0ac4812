#pragma once
// UIPopupSimpleMoving: a popup transition that slides the card between its hidden and shown anchored
// positions, with the veil and card fades every popup transition has. A component on the popup's node, owned
// by that node.

#include <glm/glm.hpp>

#include "game/ui/framework/detail/UIPopupTransition.h"

namespace Halvex::FrameworkUI {

class UIPopupSimpleMoving : public detail::UIPopupTransition {
public:
    static void BindFields(UIPopupSimpleMoving& self, UIFieldReader& field);

protected:
    void PoseContent(bool shown) override;
    Engine::TweenHandle TweenContent(bool shown) override;

private:
    glm::vec2 _shownAnchoredPosition{0, 1200};
    glm::vec2 _hidenAnchoredPosition{0, 0};
};

}  // namespace Halvex::FrameworkUI
