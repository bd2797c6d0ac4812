/*
 * Turns pointer notifications into the button's events and passes presses and releases on to the
 * transition on its node. OnCreated and Start both lead to Initialize, which does its work once
 * and finds that transition; until it has run, presses reach no transition.
 */
#include "game/ui/framework/UIButton.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIButtonTransition.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI {

void UIButton::BindFields(UIButton& self, UIFieldReader& field) {
    field("IsEnable", self._isEnable);
    field.Event("onClick", self.OnClick);
    field.Event("onEnter", self.OnEnter);
    field.Event("onExit", self.OnExit);
}

void UIButton::OnCreated() {
    Initialize();
}

void UIButton::Initialize() {
    if (_isInit) return;
    _buttonTransition = GetNode().GetComponent<UIButtonTransition>();
    if (UIButtonTransition* transition = _buttonTransition.Get()) transition->Initialize(*this);
    _rectTr = &Engine::UI::RectTransform::Ensure(GetNode());
    _isInit = true;
}

void UIButton::Start() {
    Initialize();
}

void UIButton::HandlePointerClick(Engine::UI::PointerEventData& eventData) {
    // A disabled button returns before setting Used, so it does not mark the click as handled.
    if (!_isEnable) return;
    eventData.Used = true;
    OnClick.Raise();
}

void UIButton::HandlePointerDown(Engine::UI::PointerEventData& eventData) {
    if (UIButtonTransition* transition = _buttonTransition.Get()) transition->OnPointerDown(eventData);
    if (_isEnable) OnEnter.Raise();
}

void UIButton::HandlePointerUp(Engine::UI::PointerEventData& eventData) {
    // Outside the enable test, so a button disabled in the middle of a press still gets its
    // release animation, though OnExit is not raised.
    if (UIButtonTransition* transition = _buttonTransition.Get()) transition->OnPointerUp(eventData);
    if (_isEnable) OnExit.Raise();
}

Engine::UI::RectTransform* UIButton::RectTr() const {
    return _rectTr.Get();
}

UIButtonTransition* UIButton::ButtonTransition() const {
    return _buttonTransition.Get();
}

}  // namespace Halvex::FrameworkUI
