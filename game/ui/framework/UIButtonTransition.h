#pragma once
// UIButtonTransition: a button's press animation. The base keeps its button and animates nothing;
// the variants tween on pointer-down and back on pointer-up, with the default ease, killing the
// previous press tween first. Its button hands it the pointer notifications. A component on the
// button's node, owned by that node.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/PointerEventData.h"

namespace Halvex::FrameworkUI {

class UIButton;
class UIFieldReader;

class UIButtonTransition : public Engine::Component {
public:
    static void BindFields(UIButtonTransition& self, UIFieldReader& field);

    virtual void Initialize(UIButton& button);
    virtual void OnPointerDown(Engine::UI::PointerEventData&) {}
    virtual void OnPointerUp(Engine::UI::PointerEventData&) {}

    UIButton* Button() const;
    // True while a press or release tween runs.
    bool IsAnimating() const;

protected:
    // Stops the running press tweens and keeps these instead.
    void Replace(std::vector<Engine::TweenHandle> tweens);

private:
    Engine::Ref<UIButton> _button;
    std::vector<Engine::TweenHandle> _animInstance;
};

}  // namespace Halvex::FrameworkUI
