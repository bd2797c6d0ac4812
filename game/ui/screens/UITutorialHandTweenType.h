#pragma once
// UITutorialHandTweenType: how the tutorial's pointing hand moves while it shows a step.

namespace Halvex::FrameworkUI::HyperCasual {

enum class UITutorialHandTweenType {
    BounceRotate = 0,  // the hand rocks in place
    Move = 1,          // the hand moves back and forth
};

}  // namespace Halvex::FrameworkUI::HyperCasual
