/*
 * Drives the look of a two-state switch from the Toggle on the same node. OnCreated records the
 * built pose and colours as the off look, then subscribes, and from there every change goes
 * through OnSwitch, which replaces the three running tweens with new ones. The off values must be
 * read before the first tween starts, since tweens overwrite the properties they come from.
 */
#include "game/ui/framework/UISwitchToggle.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/framework/detail/UITweens.h"

namespace Halvex::FrameworkUI {

void UISwitchToggle::BindFields(UISwitchToggle& self, UIFieldReader& field) {
    field.RequireOnNode<Engine::UI::Toggle>("a switch is the look of the Toggle on its node");
    field("uiHandleRectTransform", self._uiHandleRectTransform);
    field("backgroundActiveColor", self._backgroundActiveColor);
    field("handleActiveColor", self._handleActiveColor);
}

void UISwitchToggle::OnCreated() {
    // Start calls this again after the loader has; a second pass would connect twice and could
    // record a half-slid handle as the off position.
    if (_created) return;
    _created = true;
    _toggle = GetNode().GetComponent<Engine::UI::Toggle>();
    if (Engine::UI::RectTransform* handle = _uiHandleRectTransform.Get()) {
        _handlePosition = handle->AnchoredPosition();
        _handleImage = handle->GetNode().GetComponent<Engine::UI::Image>();
        // The background is the Image on the handle's parent node, so the asset's nesting decides
        // what is tinted.
        if (Engine::Node* parent = handle->GetNode().Parent())
            _backgroundImage = parent->GetComponent<Engine::UI::Image>();
    }
    if (_backgroundImage) _backgroundDefaultColor = _backgroundImage->Color();
    if (_handleImage) _handleDefaultColor = _handleImage->Color();
    if (Engine::UI::Toggle* toggle = _toggle.Get()) {
        _toggleSubscription = toggle->OnValueChanged.Connect([this](bool on) { OnSwitch(on); });
        // A toggle that is already on sends no change, so its on look is started by hand.
        if (toggle->IsOn()) OnSwitch(true);
    }
}

void UISwitchToggle::Start() {
    OnCreated();
}

void UISwitchToggle::OnSwitch(bool on) {
    // Quick flips would otherwise leave two tweens writing the same property.
    for (Engine::TweenHandle* tween : {&_handleTween, &_backgroundTween, &_handleColorTween})
        if (tween->IsActive()) tween->Kill();
    // With an off position of (-30, 0), on slides to (30, 0); off returns to the recorded value.
    if (Engine::UI::RectTransform* handle = _uiHandleRectTransform.Get())
        _handleTween =
            detail::TweenAnchoredPosition(*handle, on ? -_handlePosition : _handlePosition, HandleDuration)
                .SetEase(Engine::Ease::InOutBack);
    if (Engine::UI::Image* background = _backgroundImage.Get())
        _backgroundTween = detail::TweenColor(
            *background, on ? _backgroundActiveColor : _backgroundDefaultColor, BackgroundDuration);
    if (Engine::UI::Image* handleImage = _handleImage.Get())
        _handleColorTween =
            detail::TweenColor(*handleImage, on ? _handleActiveColor : _handleDefaultColor, HandleDuration);
}

void UISwitchToggle::OnDestroy() {
    // The connected lambda holds this, so it must not outlive the component.
    _toggleSubscription.Reset();
}

}  // namespace Halvex::FrameworkUI
