#pragma once
// UITutorialArgs: one step of a tutorial as the tutorial screen shows it: the caption, an optional
// second caption, the pointing hand, the dimming overlay and the OK button. Positions are anchored
// positions on the tutorial screen (its centre is (0, 0)). What a step leaves unset is off, empty or
// zero. A plain value; OverlayUnderThisObject is a weak handle to a node of another screen.

#include <glm/glm.hpp>

#include <functional>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "game/ui/screens/UITutorialHandTweenType.h"

namespace Halvex::FrameworkUI::HyperCasual {

struct UITutorialArgs {
    bool IsActiveDescription = false;
    std::string DescriptionText;
    glm::vec2 DescriptionTextPosition{0};
    bool IsActiveHand = false;
    glm::vec2 HandPosition{0};
    glm::vec3 HandRotation{0};  // Euler angles, degrees
    glm::vec3 HandScale{0};
    UITutorialHandTweenType HandTweenType = UITutorialHandTweenType::BounceRotate;
    bool IsActiveOverlay = false;
    // The overlay is placed directly beneath this node, so it and what is drawn after it stand out.
    Engine::Ref<Engine::Node> OverlayUnderThisObject;
    bool IsShowOkButton = false;
    std::function<void()> OkButtonHandler;
    bool IsActiveAdditionalDescription = false;
    std::string AdditionalDescriptionText;
    glm::vec2 AdditionalDescriptionTextPosition{0};
};

}  // namespace Halvex::FrameworkUI::HyperCasual
