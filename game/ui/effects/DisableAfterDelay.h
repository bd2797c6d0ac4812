#pragma once
// DisableAfterDelay: hides its node Delay seconds (game time) after the node's first frame; a hint
// or a burst that should not stay. Deactivated before then, it stops waiting and does not hide the
// node again later. A component, owned by its node.

#include "engine/core/Component.h"

namespace Halvex::FrameworkUI {
class UIFieldReader;
}

namespace Halvex::Tools {

class DisableAfterDelay : public Engine::Component {
public:
    static void BindFields(DisableAfterDelay& self, FrameworkUI::UIFieldReader& field);

    float Delay = 0;  // seconds

    void Start() override;
};

}  // namespace Halvex::Tools
