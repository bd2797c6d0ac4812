#pragma once
// UITutorial: marks the node that holds the tutorial screen. It has no behaviour. A component,
// owned by its node.

#include "engine/core/Component.h"

namespace Halvex::FrameworkUI::HyperCasual {

class UITutorial : public Engine::Component {};

}  // namespace Halvex::FrameworkUI::HyperCasual
