#pragma once
// UISwitchToggle: the sliding look of an on/off toggle. The handle's off position is where it stands
// in the asset and its on position mirrors it through the centre; turning the toggle slides the
// handle (0.4 s, InOutBack) and tints the background (0.6 s) and the handle (0.4 s) to their on or
// off colours. A component on the toggle's node, owned by that node; it refers to the toggle, the
// handle and the images by weak handles.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace Engine::UI {
class Image;
class RectTransform;
class Toggle;
}  // namespace Engine::UI

namespace Halvex::FrameworkUI {

class UIFieldReader;

class UISwitchToggle : public Engine::Component {
public:
    static void BindFields(UISwitchToggle& self, UIFieldReader& field);

    static constexpr float HandleDuration = 0.4f;
    static constexpr float BackgroundDuration = 0.6f;

    // Takes the toggle, the off position and colours and listens to the toggle; runs once (the
    // screen loader calls it when the asset is built, otherwise it runs on the first frame).
    void OnCreated();
    void OnSwitch(bool on);

    glm::vec2 HandlePosition() const { return _handlePosition; }

    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::RectTransform> _uiHandleRectTransform;
    glm::vec4 _backgroundActiveColor{0.3f, 0.8f, 0.4f, 1};
    glm::vec4 _handleActiveColor{1, 1, 1, 1};
    Engine::Ref<Engine::UI::Image> _backgroundImage;
    Engine::Ref<Engine::UI::Image> _handleImage;
    glm::vec4 _backgroundDefaultColor{1};
    glm::vec4 _handleDefaultColor{1};
    Engine::Ref<Engine::UI::Toggle> _toggle;
    glm::vec2 _handlePosition{0};
    Engine::Subscription _toggleSubscription;
    Engine::TweenHandle _handleTween, _backgroundTween, _handleColorTween;
    bool _created = false;
};

}  // namespace Halvex::FrameworkUI
