#pragma once
// UIPopupSimpleScaling: a popup transition that scales the card between its hidden and shown scale, with the
// veil and card fades every popup transition has. A component on the popup's node, owned by that node.

#include <glm/glm.hpp>

#include "game/ui/framework/detail/UIPopupTransition.h"

namespace Halvex::FrameworkUI {

class UIPopupSimpleScaling : public detail::UIPopupTransition {
public:
    static void BindFields(UIPopupSimpleScaling& self, UIFieldReader& field);

protected:
    void PoseContent(bool shown) override;
    Engine::TweenHandle TweenContent(bool shown) override;

private:
    glm::vec3 _shownScale{1, 1, 1};
    glm::vec3 _hiddenScale{0.3f, 0.3f, 0.3f};
};

}  // namespace Halvex::FrameworkUI
