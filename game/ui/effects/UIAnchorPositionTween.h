#pragma once
// UIAnchorPositionTween: moves its rect's anchored position from where it stands to _anchorPositionTo and on,
// forever (a hand pointing, a bobbing arrow). A component, owned by its node.

#include <glm/glm.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/effects/UIDecorationTween.h"

namespace Halvex::FrameworkUI {

class UIFieldReader;

class UIAnchorPositionTween : public UIDecorationTween {
public:
    static void BindFields(UIAnchorPositionTween& self, UIFieldReader& field);

protected:
    void CaptureDefaults() override;
    Engine::TweenHandle Play(Engine::TweenService& tweens) override;
    void RestoreDefaults() override;

private:
    glm::vec3 _anchorPositionTo{0};
    float _duration = 0.5f;
    Engine::Ease _ease = Engine::Ease::Linear;
    Engine::LoopType _loopType = Engine::LoopType::Restart;
    glm::vec2 _defaultAnchorPosition{0};
};

}  // namespace Halvex::FrameworkUI
