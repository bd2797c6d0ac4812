#pragma once
// UIButton: a pressable element. A click raises OnClick, a finger going down OnEnter and the finger
// lifting OnExit, each only while IsEnable. The press animation (the UIButtonTransition on the same
// node) is handed every pointer-down and pointer-up by the button itself, enabled or not, so it plays
// however the input system picks the handler on the node. Screen assets subscribe views' handlers
// to OnClick by name. A component on the button's node, owned by that node.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace Engine::UI {
class RectTransform;
}

namespace Halvex::FrameworkUI {

class UIButtonTransition;
class UIFieldReader;

class UIButton : public Engine::Component,
                 public Engine::UI::IPointerClickHandler,
                 public Engine::UI::IPointerDownHandler,
                 public Engine::UI::IPointerUpHandler {
public:
    static void BindFields(UIButton& self, UIFieldReader& field);

    Engine::Event<> OnClick;
    Engine::Event<> OnEnter;
    Engine::Event<> OnExit;

    // Finds the press animation and the rect; does nothing the second time. Runs on creation (the
    // screen loader) or on the first frame, so a button is ready whether or not a manager ran it.
    void Initialize();
    bool IsInitialized() const { return _isInit; }
    void OnCreated();

    bool IsEnable() const { return _isEnable; }
    void SetEnable(bool enable) { _isEnable = enable; }

    Engine::UI::RectTransform* RectTr() const;
    UIButtonTransition* ButtonTransition() const;

    void HandlePointerClick(Engine::UI::PointerEventData& eventData) override;
    void HandlePointerDown(Engine::UI::PointerEventData& eventData) override;
    void HandlePointerUp(Engine::UI::PointerEventData& eventData) override;
    void Start() override;

private:
    bool _isInit = false;
    bool _isEnable = true;
    Engine::Ref<Engine::UI::RectTransform> _rectTr;
    Engine::Ref<UIButtonTransition> _buttonTransition;
};

}  // namespace Halvex::FrameworkUI
